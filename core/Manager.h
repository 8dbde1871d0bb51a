#pragma once
// Manager: the application manager, the centre of the running game. It loads the configuration
// at start-up, owns the saved data and the game state, answers the UI's events (the mode chosen
// on the title screen, home and back on the game screen, a character's game button, the end of
// song mode), and runs the road of a mini-game: load its scene additively behind the loading
// wheel, hand it to the transition manager, save its completion, take it down again.
//
// Reached from everywhere as Manager::Instance(). Other parts reach the saved data, the
// character manager, the camera controller, the rising letter and the templates through it.
//
// Game state: None at launch → Interactive or Song (title screen) → Menus (home, end of song
// mode) → ...; Interactive → SubGame (a game button) → Interactive (the mini-game closes).
#include <memory>
#include <string>

#include "core/Enums.h"
#include "core/Singleton.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

class CameraController;
class CustomAssetsLoadedFromResources;
class GameRoot;
class GameTransitionManager;
class NewCharacterManager;
class RisingLetter;
class SaveGameData;

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class Manager : public Singleton<Manager> {
public:
    Manager();
    ~Manager() override;

    // --- Events --------------------------------------------------------------------------------
    /// The title screen is to be shown again.
    engine::Event<> HomeEvent;
    /// A mini-game has fully come in and started.
    engine::Event<> MiniGameStartedEvent;
    /// A mini-game is being closed (completed or quit).
    engine::Event<> MiniGameClosedEvent;

    // --- Scene values --------------------------------------------------------------------------
    engine::Ref<::CameraController> CameraController;
    engine::Ref<NewCharacterManager> CharacterManager;
    engine::Ref<::RisingLetter> RisingLetter;
    engine::Ref<CustomAssetsLoadedFromResources> AssetsLoadedFromResources;
    /// Parent of the signpost shown in song mode.
    engine::Ref<engine::Transform> signpostHolder;
    /// Store links of the product-family app and of the sibling product.
    std::string appUrlGlimmerkinIOS;
    std::string appUrlGlimmerkinAndroid;
    std::string appUrlTallywickIOS;
    std::string appUrlTallywickAndroid;
    /// When set, the title screen skips its animations and delays. Cleared at creation.
    bool DevMode = false;

    /// Guard of the FIRST_CLICK report; false at launch and nothing here sets it.
    static inline bool IsFirstClick = false;

    // --- State ---------------------------------------------------------------------------------
    /// Root of the loaded mini-game.
    engine::Ref<GameRoot> currentGameRoot;
    /// The transition manager on this object; taken at creation.
    engine::Ref<GameTransitionManager> gameTransitionManager;
    /// Name of the loaded mini-game scene; empty when none.
    std::string loadedGameScene;
    /// The signpost instance, if any.
    engine::Ref<engine::GameObject> signPostGo;

    // --- Properties ----------------------------------------------------------------------------
    /// The saved progress and settings; made at creation (null before).
    SaveGameData* SavedData() const { return savedData_.get(); }
    Enums::GameState GameState() const { return gameState_; }
    void SetGameState(Enums::GameState state) { gameState_ = state; }
    /// Id (a row of MiniGameTable) of the mini-game chosen last; 0 before the first.
    int GameId() const { return gameId_; }

    /// The letter being played: the character manager's current letter, or, without one (or
    /// between song-mode performers), the letter of the last mini-game chosen ("a" before any).
    std::string CurrentLetter() const;

    // --- Operations ----------------------------------------------------------------------------
    /// Starts a mini-game for the letter; `delay` is not used, loading starts at once.
    void MiniGameSelected(const std::string& characterLetter, int gameId, float delay);
    /// The loaded mini-game is ready to come in.
    void MiniGameReady(GameRoot* gameRoot);
    /// Saves the mini-game as finished for the current letter.
    void MiniGameSaveCompleteStatus(GameRoot* gameRoot);
    /// OnMiniGameScreenClosed(true).
    void MiniGameComplete();
    /// Closes the mini-game (won when `isComplete`).
    void OnMiniGameScreenClosed(bool isComplete);
    /// Leaves song or interactive mode for the title screen.
    void OnGameScreenHomeClick();
    /// Starts interactive mode (true) or song mode (false).
    void OnGameModeSelected(bool isInteractiveMode);
    /// Song mode ran to its end; `duration` is its closing duration in seconds.
    void OnSongModeComplete(float duration);
    /// Back to the title screen; the camera's return starts at once whatever `delay` says.
    void BackToMenu(float delay);
    /// Autoplay after a song: one character to the right.
    void AutoMoveToNextCharacter();
    /// The main camera back down to the ground, without data or callback.
    void GameBack();
    void ShowSignpost(bool visible);
    /// Raises HomeEvent.
    void TellUIManagerToShowHome();
    void OnMiniGameTransitionInComplete();
    void OnMiniGameTransitionOutComplete();

    /// The routine that loads the mini-game scene of GameId additively for `letter`. A load that
    /// fails logs the error, hides the wheel, raises nothing and gives the row back (state
    /// Interactive, the character selected again).
    engine::Routine LoadGame(std::string letter);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    /// The analytics label of MiniGameTable's row for GameId ("Bubbles", "Paint", ...); empty for
    /// an id the table does not hold.
    std::string GameLabel() const;

    std::unique_ptr<SaveGameData> savedData_;
    Enums::GameState gameState_ = Enums::GameState::None;
    int gameId_ = 0;
    std::string selectedLetter_ = "a";
    bool subscribedToUI_ = false;
    bool registeredSavedData_ = false;
    /// Between OnMiniGameScreenClosed and the end of the slide out.
    bool closingGame_ = false;
};
