#pragma once
// GameSelectUI: the four game buttons that pop up beside the selected character, one per
// mini-game, each with a star lit when that game of the letter is finished. A Body instantiates
// it as its child, initialises it with the letter, shows it, hides it and listens to it; the
// first Hide destroys it 1 s later.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"

class GameButton;

class GameSelectUI : public engine::Component {
public:
    /// Seconds after a press at which the display's object is destroyed.
    static constexpr float DESTROY_DELAY = 1.0f;
    /// The delay passed with GameSelectedEvent, seconds.
    static constexpr float SELECTED_DELAY = 0.4f;

    /// A game button was pressed: (letter, game id, delay in seconds).
    engine::Event<const std::string&, int, float> GameSelectedEvent;

    // --- Scene values --------------------------------------------------------------------------
    /// The buttons of games 1, 2, 3, 4 in that order.
    std::vector<engine::Ref<GameButton>> gameButtons;
    /// Seconds between the buttons when they pop in.
    float showDelay = 0.2f;
    /// Seconds between the buttons when they pop out.
    float hideDelay = 0.1f;
    /// Seconds after showing before the check for newly finished games.
    float showCompleteDelay = 1;
    /// Button press cue.
    std::string soundPop;
    /// Cue of each button popping in.
    std::string soundAppear;

    // --- State ---------------------------------------------------------------------------------
    std::string characterLetter;
    /// Finished state per button, as shown.
    std::vector<bool> gamesCompleteList;

    /// Every game of the letter is finished (as last read).
    bool AllGamesComplete() const { return allGamesComplete_; }

    /// Stores the letter and reads the finished states.
    void Init(const std::string& letter);
    /// Pops the buttons in.
    void Show();
    /// Pops the buttons out (the pressed one at once, −1 for none) and destroys the display 1 s later.
    void Hide(int gameId);
    /// Bound to each button's press with that button's game id.
    void OnButtonClicked(int gameId);

    /// Reads the saved finished state of each button's game.
    void CheckGamesCompleteStatus();
    /// Lights the first button whose saved state differs from the one shown.
    void ShowGameComplete();

    void OnDestroy() override;

private:
    void OnButtonOutComplete(GameButton* button);

    bool allGamesComplete_ = false;
    int buttonsOut_ = 0;
};
