/*
 * Runs a tabbed pop-up from opening to closing. Awake makes the screen invisible and fills two
 * lists, panels and selected looks, that share one order; IndexOf turns a panel into a position in
 * both. OnEnable shows the first panel and starts the opening tweens, so it relies on Awake having
 * filled the lists. The tab handlers go through ChangePanel, which also updates the tabs, and then
 * report to analytics. A home press starts the closing tweens, and the end of the shrinking one
 * raises HomeClickEvent.
 */
#include "parents/ParentsScreen.h"

#include "core/AnalyticsHelper.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace {

using Panel = ParentsScreen::CurrentPanelEnum;
using Events = AnalyticsHelper::EventValues;

// Skips a reference that is not set, so a scene that lacks one of the tabs or panels does not
// crash here.
void SetActive(const engine::Ref<engine::RectTransform>& rect, bool active) {
    if (engine::RectTransform* r = rect.get()) r->gameObject()->SetActive(active);
}

}  // namespace

// The enum's numbers are not list positions: Tallywick is 2 in the enum but sits at index 3, and
// Settings is 3 but sits at index 1. A cast would therefore open the wrong panel. A new panel
// needs a case here and an entry at the same place in both lists.
int ParentsScreen::IndexOf(CurrentPanelEnum panel) {
    switch (panel) {
        case Panel::About:
            return 0;
        case Panel::Settings:
            return 1;
        case Panel::Glimmerkin:
            return 2;
        case Panel::Tallywick:
            return 3;
        case Panel::Zorbly:
            return 4;
        case Panel::None:
            break;
    }
    return -1;
}

void ParentsScreen::Awake() {
    rectTransform = GetComponent<engine::RectTransform>();
    canvasGroup = GetComponent<engine::CanvasGroup>();
    // Both fades and the input lock work through this group, so one is added when the object has
    // none.
    if (!canvasGroup) canvasGroup = gameObject()->AddComponent<engine::CanvasGroup>();
    if (engine::CanvasGroup* group = canvasGroup.get()) group->alpha = 0;
    transform()->SetLocalScale({0, 0, 1});

    // The order here must match IndexOf, and the two lists must match each other, or a tab would
    // light up beside another tab's panel.
    panels = {panelAbout, panelSettings, panelGlimmerkin, panelTallywick, panelZorbly};
    tabsOn = {tabAboutOn, tabSettingsOn, tabGlimmerkinOn, tabTallywickOn, tabZorblyOn};

    SetActive(tabZorbly, false);
    for (const auto& panel : panels) SetActive(panel, false);
    for (const auto& look : tabsOn) SetActive(look, false);
    if (engine::RectTransform* block = modalBlock.get())
        if (auto* target = block->gameObject()->GetComponent<engine::Graphic>()) target->SetAlpha(0);
}

void ParentsScreen::OnEnable() {
    // Undoes what AnimateOut left behind, so a screen that is enabled again accepts touches and a
    // new home press.
    closing_ = false;
    if (engine::CanvasGroup* group = canvasGroup.get()) group->interactable = true;
    ChangePanel(firstPanel);
    AnimateIn();
}

void ParentsScreen::Start() {
    AnalyticsHelper::TrackCustomEvent(Events::PARENTS_SECTION);
}

void ParentsScreen::ChangePanel(CurrentPanelEnum panel) {
    ChangeTabs(panel);
    for (const auto& p : panels) SetActive(p, false);
    // None gives -1, which fails the range check and leaves the panels hidden. The upper bound
    // also covers a list that is still empty. For example, Settings gives 1, which is
    // panelSettings.
    const int index = IndexOf(panel);
    if (index >= 0 && index < static_cast<int>(panels.size()))
        SetActive(panels[static_cast<size_t>(index)], true);
    current_ = panel;
}

void ParentsScreen::ChangeTabs(CurrentPanelEnum panel) {
    for (const auto& look : tabsOn) SetActive(look, false);
    const int index = IndexOf(panel);
    if (index >= 0 && index < static_cast<int>(tabsOn.size()))
        SetActive(tabsOn[static_cast<size_t>(index)], true);
}

void ParentsScreen::OnAboutClick() {
    ChangePanel(Panel::About);
    AnalyticsHelper::TrackCustomEvent(Events::PARENTS_TAB_ABOUT);
}

void ParentsScreen::OnSettingsClick() {
    ChangePanel(Panel::Settings);
    AnalyticsHelper::TrackCustomEvent(Events::PARENTS_TAB_SETTINGS);
}

void ParentsScreen::OnGlimmerkinClick() {
    ChangePanel(Panel::Glimmerkin);
    AnalyticsHelper::TrackCustomEvent(Events::PARENTS_TAB_GLIMMERKIN);
}

void ParentsScreen::OnTallywickClick() {
    ChangePanel(Panel::Tallywick);
    AnalyticsHelper::TrackCustomEvent(Events::PARENTS_TAB_TALLYWICK);
}

void ParentsScreen::OnZorblyClick() {
    ChangePanel(Panel::Zorbly);
    AnalyticsHelper::TrackCustomEvent(Events::PARENTS_TAB_ZORBLY);
}

void ParentsScreen::AnimateIn() {
    if (engine::RectTransform* block = modalBlock.get())
        engine::Tween::Alpha(block->gameObject(), 0.4f, 0.3f);
    // Sets the starting size outright, because Awake leaves the scale at 0 and an earlier close
    // leaves it at 0.3.
    transform()->SetLocalScale({0.7f, 0.7f, 1});
    engine::Tween::Scale(gameObject(), {1, 1, 1}, transitionDurationIn)
        .SetEase(engine::EaseType::EaseOutBack);
    engine::Ref<engine::CanvasGroup> group = canvasGroup;
    // With the default 0.5 s the fade takes 0.4 s, so the screen is fully opaque before it stops
    // growing. The lambda captures a Ref and looks the group up on each step instead of keeping a
    // raw pointer.
    engine::Tween::Value(gameObject(), 0.0f, 1.0f, 0.8f * transitionDurationIn, [group](float a) {
        if (engine::CanvasGroup* g = group.get()) g->alpha = a;
    });
}

void ParentsScreen::OnHomeClick() {
    // Without this check a second press would cancel the closing tweens already running and start
    // them over, delaying HomeClickEvent.
    if (closing_) return;
    AnimateOut();
}

void ParentsScreen::AnimateOut() {
    closing_ = true;
    // Whatever was going on inside (a gate, the reset question) is over: nothing more is entered.
    if (engine::CanvasGroup* group = canvasGroup.get()) group->interactable = false;
    // Home may be pressed while the screen is still opening. The opening tweens drive the same
    // scale and alpha, so they must go before the closing ones are added to this object;
    // cancelling later would remove those too.
    engine::Tween::Cancel(gameObject());
    if (engine::RectTransform* block = modalBlock.get())
        engine::Tween::Alpha(block->gameObject(), 0.0f, 0.2f);
    engine::Ref<engine::CanvasGroup> group = canvasGroup;
    // Fades from the present alpha, so a close begun halfway through the opening, say at 0.5, does
    // not flash to full first.
    const float from = group ? group.get()->alpha : 1.0f;
    engine::Tween::Value(gameObject(), from, 0.0f, 0.8f * transitionDurationOut, [group](float a) {
        if (engine::CanvasGroup* g = group.get()) g->alpha = a;
    }).SetEase(engine::EaseType::EaseInQuad);
    engine::Ref<ParentsScreen> self(this);
    // The event hangs on this tween because it lasts longest: with the default 0.4 s the fade is
    // over after 0.32 s and the blocker's after 0.2 s.
    engine::Tween::Scale(gameObject(), {0.3f, 0.3f, 1}, transitionDurationOut)
        .SetEase(engine::EaseType::EaseInQuad)
        .SetOnComplete([self] {
            if (ParentsScreen* screen = self.get()) screen->HomeClickEvent.Raise();
        });
}
