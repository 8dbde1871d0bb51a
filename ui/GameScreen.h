#pragma once
// GameScreen: the screen over the character row in song mode, in interactive mode and while a
// mini-game runs. Five buttons — home, back, random, previous and next arrow — pop in and out
// with small animations as the character manager and the application manager report, and their
// presses go to the UI manager as events.
//
// Buttons by mode: song mode shows home only (0.4 s after the screen is enabled); interactive
// mode shows the arrows (by position in the row), home and random whenever the camera has
// arrived at a character; a mini-game shows back only. A button counts as shown while its
// object is active; a button being hidden ignores presses from the moment the hide starts, and a
// button popping in reacts only once its pop is complete. The random button, shown again when
// all characters are loaded, waits while the row's buttons are away (until the camera arrives).
// All times in seconds.
#include <cstdint>
#include <string>
#include <unordered_set>

#include "core/Enums.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "ui/UIScreen.h"

class NewCharacterManager;

namespace engine {
class Button;
}

class GameScreen : public UIScreen {
public:
    /// An arrow was pressed: Right for next, Left for previous.
    engine::Event<Enums::Direction> ArrowClickEvent;
    /// Home or back was pressed.
    engine::Event<> HomeClickEvent;

    // --- Scene values --------------------------------------------------------------------------
    engine::Ref<engine::Button> homeButton;
    engine::Ref<engine::Button> backButton;
    engine::Ref<engine::Button> randomButton;
    engine::Ref<engine::Button> arrowPreviousButton;
    engine::Ref<engine::Button> arrowNextButton;
    /// Duration of an arrow's pop in and pop out.
    float showDuration = 0.5f;
    float hideDuration = 0.3f;
    /// Button press cue; arrow whoosh cue.
    std::string soundPop;
    std::string soundSwoosh;

    // --- State ---------------------------------------------------------------------------------
    /// The character manager's CurrentId as read by the last arrow check.
    int currentId = 0;
    /// Number of characters in the row.
    int totalIds = 26;
    /// From the application manager, when enabled.
    engine::Ref<NewCharacterManager> characterManager;
    /// Whether the random button may be shown.
    bool isRandomVisible = true;

    // --- Bound to the buttons in the scene -----------------------------------------------------
    void OnArrowClickNext();
    void OnArrowClickPrevious();
    void OnHomeClick();
    void OnBackClick();
    void OnRandomClick();

    // --- Operations ----------------------------------------------------------------------------
    /// true: arrows by position, home and random; false with disableArrows: hides arrows, home
    /// and random; false without: nothing.
    void ShowButtons(bool value, bool disableArrows);
    /// Back pops in over 0.5 s, or out over 0.3 s.
    void ShowBackButton(bool isVisible);

    // --- Character manager handlers ------------------------------------------------------------
    void OnActionCharacterReady();
    void OnAllCharacterLoaded();

    // --- Steps ---------------------------------------------------------------------------------
    /// Arrows by the character manager's CurrentId.
    void CheckArrowButtons();
    /// Activates, pops in over `duration` after 0.05 s, reacts to presses once the pop is done.
    void ShowButton(engine::Button* button, float duration);
    /// Stops reacting at once, pops out over `duration`, deactivates once the pop is done.
    void HideButton(engine::Button* button, float duration);

    void OnEnable() override;

private:
    /// ShowButton unless the button is shown already.
    void ShowIfHidden(engine::Button* button, float duration);

    /// Instance ids of the buttons whose hide is running.
    std::unordered_set<uint64_t> hiding_;
    /// The row's buttons (arrows, home, random) are away: from the screen's enabling, a hide of
    /// them all or a home press until the camera has arrived at a character or they are shown.
    bool rowButtonsAway_ = true;
};
