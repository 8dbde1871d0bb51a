#pragma once
// TitleScreen: the first screen — a logo, the interactive and song play buttons, the parents
// button (held down to open the parents area) and the trailer button.
//
// Each enabling animates the elements in one after another (logo at 0.5 s, then the buttons
// 0.4, 0.6, 0.8 and 1.0 s after it), makes the buttons touchable once the last one is in, and
// pulses the two play buttons every 6 s. A play press animates everything out and raises
// PlayClickEvent only after the whole out-animation (durationOut + durationOutRandom). Buttons
// stop being touchable at the first play press, so a second press cannot dispatch twice.
// A hold of the parents button still pending ends when a mode is chosen or the screen is
// disabled. All times in seconds.
#include <string>
#include <vector>

#include "core/Enums.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"
#include "ui/UIScreen.h"

class TrailerButton;

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

class TitleScreen : public UIScreen {
public:
    /// A mode was chosen: Interactive or Song.
    engine::Event<Enums::GameState> PlayClickEvent;
    /// The parents button was held long enough.
    engine::Event<> ParentsClickEvent;

    // --- Scene values --------------------------------------------------------------------------
    /// How long the parents button must be held.
    float parentsHoldDuration = 2;
    /// Duration of each element's animation in.
    float durationIn = 0.5f;
    /// Duration of each element's animation out.
    float durationOut = 0.4f;
    /// Spread of the random start delays of the animation out.
    float durationOutRandom = 0.2f;
    engine::Ref<engine::Button> btnSong;
    engine::Ref<engine::Button> btnGame;
    engine::Ref<engine::Button> btnParents;
    engine::Ref<engine::Button> btnTrailer;
    /// A hidden spare play button.
    engine::Ref<engine::Button> btnPlayV1;
    /// The downloaded trailer button, hidden when the screen animates out.
    engine::Ref<TrailerButton> btnTrailerNew;
    /// Two characters standing on the title screen, and their tap areas.
    engine::Ref<engine::GameObject> characterA;
    engine::Ref<engine::GameObject> characterB;
    engine::Ref<engine::GameObject> buttonCharacterA;
    engine::Ref<engine::GameObject> buttonCharacterB;
    /// Press, interactive-play, song-play, intro and element-shown cues.
    std::string soundPop;
    std::string soundMenuPlayBtn;
    std::string soundMenuSingBtn;
    std::string soundMenuInit;
    std::string soundMenuItemAppear;
    /// Delay of the intro cue after the scene starts.
    float introDelay = 1;
    /// The logo, and the name of its picture below "Textures/".
    engine::Ref<engine::Image> logoDynamic;
    std::string logoZorbly;
    /// Vertical local position of the logo.
    int logoZorblyPosY = 390;
    /// Where characters A and B are put when the screen is enabled.
    engine::Vector3 characterAStartPos{};
    engine::Vector3 characterBStartPos{};

    // --- State ---------------------------------------------------------------------------------
    /// Logo, song, game, parents, trailer and spare button, in that order; built at creation.
    std::vector<engine::Ref<engine::RectTransform>> animatedElements;

    // --- Bound to the controls in the scene ----------------------------------------------------
    void OnClickGame();
    void OnClickSong();
    void OnGrownUpsPress();
    void OnGrownUpsRelease();
    void OnClickCharacterA();
    void OnClickCharacterB();

    // --- Steps ---------------------------------------------------------------------------------
    /// Whether the images of the game, song, parents and trailer buttons receive touches.
    void ToggleButtonEnabled(bool value);
    void AnimateIn();
    void AnimateOut();
    /// One pulse of each play button, the song button 0.3 s after the game button; again in 6 s.
    void PulseButtons();
    /// The parents button was held: the press cue, then ParentsClickEvent.
    void ActivateParents();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    /// PlayClickEvent(mode) after `delay` (at once with DevMode), bound to the screen.
    void DispatchMode(Enums::GameState mode, float delay);
    void PressPlay(const std::string& modeCue, Enums::GameState mode);
    bool DevMode() const;

    /// Selects the lead of the animation in: 0.5 s while set, 0.1 s otherwise. Set at creation
    /// and never cleared, so every animation in uses 0.5 s.
    bool firstTime_ = true;
};
