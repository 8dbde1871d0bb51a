#pragma once
// ParentsScreen: the grown-ups' pop-up, with five panels chosen by tabs (About, Settings, the
// product family, the sibling series, the letter app). The UI shell creates it from its template,
// shows it as a pop-up and destroys it when HomeClickEvent is raised at the end of the closing
// animation.
//
// At creation the screen is invisible (alpha 0, scale 0), every panel and selected look is off and
// the letter app's tab is hidden (its panel is reachable only as firstPanel). Whenever it is
// enabled it shows firstPanel and animates in: the blocker fades to 0.4 over 0.3 s, the screen
// grows from 0.7 to 1 over transitionDurationIn (ease-out back) while fading in over 0.8 × that.
// Home animates it out: the blocker fades over 0.2 s, the screen fades over 0.8 ×
// transitionDurationOut and shrinks to 0.3 over transitionDurationOut (ease-in quad); then
// HomeClickEvent. A second home press while closing does nothing, and nothing inside takes
// touches once closing has begun.
#include <vector>

#include "engine/Event.h"
#include "engine/Ref.h"
#include "ui/UIScreen.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

class ParentsScreen : public UIScreen {
public:
    enum class CurrentPanelEnum {
        None = 0,
        About = 1,
        Tallywick = 2,
        Settings = 3,
        Zorbly = 4,
        Glimmerkin = 5
    };

    /// Raised when the closing animation has finished.
    engine::Event<> HomeClickEvent;

    // --- Scene values --------------------------------------------------------------------------
    engine::Ref<engine::RectTransform> modalBlock;
    engine::Ref<engine::RectTransform> panelAbout, panelSettings, panelGlimmerkin, panelTallywick,
        panelZorbly;
    engine::Ref<engine::RectTransform> tabAbout, tabGlimmerkin, tabTallywick, tabSettings, tabZorbly;
    engine::Ref<engine::RectTransform> tabAboutOn, tabSettingsOn, tabGlimmerkinOn, tabTallywickOn,
        tabZorblyOn;
    CurrentPanelEnum firstPanel = CurrentPanelEnum::About;
    /// Seconds.
    float transitionDurationIn = 0.5f;
    float transitionDurationOut = 0.4f;

    // --- Built at creation -----------------------------------------------------------------------
    /// About, Settings, Glimmerkin, Tallywick, Zorbly.
    std::vector<engine::Ref<engine::RectTransform>> panels;
    /// The selected looks, in the same order.
    std::vector<engine::Ref<engine::RectTransform>> tabsOn;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::CanvasGroup> canvasGroup;

    // --- Handlers --------------------------------------------------------------------------------
    void OnHomeClick();
    void OnAboutClick();
    void OnSettingsClick();
    void OnGlimmerkinClick();
    void OnTallywickClick();
    void OnZorblyClick();

    void ChangePanel(CurrentPanelEnum panel);
    void ChangeTabs(CurrentPanelEnum panel);
    void AnimateIn();
    void AnimateOut();

    /// The panel shown now (None when none is).
    CurrentPanelEnum CurrentPanel() const { return current_; }
    bool IsClosing() const { return closing_; }

    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    /// Index in `panels` / `tabsOn`, −1 for None.
    static int IndexOf(CurrentPanelEnum panel);

    CurrentPanelEnum current_ = CurrentPanelEnum::None;
    bool closing_ = false;
};
