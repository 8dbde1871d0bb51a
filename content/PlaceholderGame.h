#pragma once
// PlaceholderGame: a PLACEHOLDER for a mini-game whose own scene has not been built yet. It
// plays nothing: it says so on screen, and offers one big tick button that finishes the game,
// so the whole road of a mini-game (load, slide in, start, save, close, slide out, the star on
// the character's button) can be walked before the real game exists.
//
// Life: Init (letter) writes the label and reports ready at once; StartGame shows the panel
// and pops the tick in; a press on the tick (once per start) saves the game as won
// (SaveGameCompleteStatus) and then completes it (GameComplete); StopGame takes the panel
// away. Content::RegisterAll gives every mini-game scene that no real builder registered a
// scene with this game (PlaceholderGameScene).
#include <string>

#include "core/Game.h"
#include "engine/Ref.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class PlaceholderGame : public Game {
public:
    // --- Scene values --------------------------------------------------------------------------
    /// The tick that finishes the game.
    engine::Ref<engine::Button> doneButton;
    /// Holds the label card and the tick; shown while the game runs.
    engine::Ref<engine::GameObject> panel;
    /// The honest label ("Placeholder: ...").
    engine::Ref<engine::Text> label;
    /// Seconds of the panel's fade and the tick's pop in and out.
    float showDuration = 0.4f;

    // --- State ---------------------------------------------------------------------------------
    /// Between StartGame and StopGame, until the tick has been pressed.
    bool IsPlaying() const { return playing_; }

    /// The label's text for a game id ("Placeholder: the Paint game is not built yet.").
    static std::string LabelText(int gameId);

    void Init(const std::string& letter) override;
    void StartGame() override;
    void StopGame() override;
    /// Bound to the tick's click: saves, then completes; ignored unless playing.
    void OnDoneClick();

    void Awake() override;
    void OnDestroy() override;

private:
    void ShowPanel(bool visible);

    bool playing_ = false;
};
