/*
 * Connects the title screen, the characters, the saved data and the mini-games by reacting to
 * their events. A mini-game passes through a chain of calls: MiniGameSelected checks the request
 * and starts LoadGame, MiniGameReady receives the scene's root and starts the slide in,
 * OnMiniGameScreenClosed stops the game and starts the slide out, and
 * OnMiniGameTransitionOutComplete destroys the root and unloads the scene. Between these steps the
 * state lives in gameId_, loadedGameScene, currentGameRoot and closingGame_, which also decide
 * whether a new start or close is accepted. Scene references are tested before use, so a missing
 * one skips its step.
 */
#include "core/Manager.h"

#include <array>

#include "characters/Body.h"
#include "characters/CustomAssetsLoadedFromResources.h"
#include "characters/NewCharacterManager.h"
#include "core/AnalyticsHelper.h"
#include "core/CameraController.h"
#include "core/Debug.h"
#include "core/Game.h"
#include "core/GameRoot.h"
#include "core/GameTransitionManager.h"
#include "core/Globals.h"
#include "core/MiniGameTable.h"
#include "core/SaveGameData.h"
#include "engine/AsyncOperation.h"
#include "engine/GC.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "ui/UIManager.h"

namespace {

using Event = AnalyticsHelper::EventValues;

/// Seconds of the camera's return to the home position.
constexpr float HOME_MOVE_DURATION = 1;
/// Seconds after the camera's return starts until the title screen is shown.
constexpr float SHOW_HOME_DELAY = 0.5f;
/// Progress at which a load with held-back activation stops.
constexpr float HELD_PROGRESS = 0.9f;

/// The character animation started when a mini-game has loaded, by game id.
Enums::CharacterAnimations AnimationForGame(int gameId) {
    // An id without a row gives None instead of failing.
    const MiniGameTable::Row* row = MiniGameTable::Find(gameId);
    return row ? row->characterAnimation : Enums::CharacterAnimations::None;
}

}  // namespace

Manager::Manager() = default;
Manager::~Manager() = default;

// ---- Creation and scene start -----------------------------------------------------------------

void Manager::Awake() {
    // The configuration and copy come first because the store links below are read out of
    // Globals::Copy.
    Globals::LoadConfig();
    Globals::LoadCopy();
    Globals::storeGlimmerkinAndroid = Globals::Copy["parents"]["appstore_android"].AsString();
    Globals::storeGlimmerkinIos = Globals::Copy["parents"]["appstore_ios"].AsString();

    savedData_ = std::make_unique<SaveGameData>();
    savedData_->Init();
    // The letter cues read the letter-mode setting through this source while the manager exists.
    engine::Ref<Manager> self = this;
    // The source holds a Ref and looks the manager up on each call, so it yields null instead of a
    // dangling pointer if the manager has gone.
    Globals::SetSavedDataSource([self]() -> SaveGameData* {
        Manager* manager = self.get();
        return manager ? manager->SavedData() : nullptr;
    });
    registeredSavedData_ = true;

    gameTransitionManager = GetComponent<GameTransitionManager>();
    if (GameTransitionManager* transitions = gameTransitionManager.get()) {
        transitions->TransitionInCompleteEvent.Add(this, &Manager::OnMiniGameTransitionInComplete);
        transitions->TransitionOutCompleteEvent.Add(this, &Manager::OnMiniGameTransitionOutComplete);
        transitions->cameraController = CameraController;
    } else {
        Debug::LogWarning(
            "[Manager] No GameTransitionManager on the manager's object; mini-games cannot come in.");
    }

    if (NewCharacterManager* characters = CharacterManager.get())
        characters->ActionSongModeComplete.Add(this, &Manager::OnSongModeComplete);

    DevMode = false;
}

void Manager::Start() {
    if (UIManager* ui = UIManager::Instance()) {
        ui->GameScreenBackClickedEvent.Add(this, &Manager::OnMiniGameScreenClosed);
        ui->GameScreenHomeClickedEvent.Add(this, &Manager::OnGameScreenHomeClick);
        ui->GameModeSelectedEvent.Add(this, &Manager::OnGameModeSelected);
        subscribedToUI_ = true;
    }
    AnalyticsHelper::TrackCustomEvent(Event::LOADED);
}

void Manager::OnDestroy() {
    if (subscribedToUI_) {
        // The UI manager may already be gone at shutdown, in which case there is nothing left to
        // unsubscribe from.
        if (UIManager* ui = UIManager::Existing()) {
            ui->GameScreenBackClickedEvent.Remove(this, &Manager::OnMiniGameScreenClosed);
            ui->GameScreenHomeClickedEvent.Remove(this, &Manager::OnGameScreenHomeClick);
            ui->GameModeSelectedEvent.Remove(this, &Manager::OnGameModeSelected);
        }
        subscribedToUI_ = false;
    }
    if (GameTransitionManager* transitions = gameTransitionManager.get()) {
        transitions->TransitionInCompleteEvent.Remove(this, &Manager::OnMiniGameTransitionInComplete);
        transitions->TransitionOutCompleteEvent.Remove(this, &Manager::OnMiniGameTransitionOutComplete);
    }
    if (NewCharacterManager* characters = CharacterManager.get())
        characters->ActionSongModeComplete.Remove(this, &Manager::OnSongModeComplete);
    if (registeredSavedData_) {
        // Clears the source this object registered in Awake; the flag keeps an instance that never
        // registered one from clearing it.
        Globals::SetSavedDataSource({});
        registeredSavedData_ = false;
    }
    Singleton<Manager>::OnDestroy();
}

// ---- Letters and labels -----------------------------------------------------------------------

std::string Manager::CurrentLetter() const {
    // The current id serves as an index into the alphabet, so id 2 gives its third entry. An id
    // outside the array, such as -1, falls through to the letter of the last mini-game chosen.
    if (NewCharacterManager* characters = CharacterManager.get()) {
        const int id = characters->CurrentId();
        if (id >= 0 && id < static_cast<int>(Globals::ALPHABET_ARR.size()))
            return Globals::ALPHABET_ARR[static_cast<size_t>(id)];
    }
    return selectedLetter_;
}

std::string Manager::GameLabel() const {
    const MiniGameTable::Row* row = MiniGameTable::Find(gameId_);
    return row ? row->Label() : std::string();
}

// ---- Modes, home and the title screen ---------------------------------------------------------

void Manager::OnGameModeSelected(bool isInteractiveMode) {
    if (isInteractiveMode) {
        gameState_ = Enums::GameState::Interactive;
        ShowSignpost(false);
        AnalyticsHelper::TrackCustomEvent(Event::GAME_MODE_STARTED);
    } else {
        gameState_ = Enums::GameState::Song;
        ShowSignpost(true);
        AnalyticsHelper::TrackCustomEvent(Event::SONG_MODE_STARTED);
    }
    if (NewCharacterManager* characters = CharacterManager.get())
        characters->ModeSelectedFromTitleScreen(isInteractiveMode);
}

void Manager::ShowSignpost(bool visible) {
    // An existing signpost is removed whichever value is passed, so showing it twice replaces it
    // and never leaves two.
    if (engine::GameObject* signpost = signPostGo.get()) {
        // At once, so the unload below can free the signpost's pictures.
        engine::Object::DestroyImmediate(signpost);
        engine::Resources::UnloadUnusedAssets();
        engine::GC::Collect();
    }
    signPostGo.Reset();
    if (!visible) return;

    CustomAssetsLoadedFromResources* assets = AssetsLoadedFromResources.get();
    engine::TemplatePtr signpostTemplate = assets ? assets->GetSignpostPrefab() : nullptr;
    if (!signpostTemplate) {
        Debug::LogWarning("[Manager] No signpost template; song mode runs without the signpost.");
        return;
    }
    engine::GameObject* signpost = signpostTemplate->Instantiate(nullptr);
    if (!signpost) return;
    signpost->transform()->SetPosition(engine::Vector3::zero());
    signpost->transform()->SetRotation(engine::Quaternion::identity());
    signPostGo = signpost;
    // Without a holder the signpost stays unparented at the origin.
    if (engine::Transform* holder = signpostHolder.get()) signpost->transform()->SetParent(holder, false);
}

void Manager::OnGameScreenHomeClick() {
    // The state has to be read before BackToMenu, which overwrites it with Menus; afterwards it
    // would no longer tell which mode was quit. Any other state reports nothing.
    if (gameState_ == Enums::GameState::Song)
        AnalyticsHelper::TrackCustomEvent(Event::SONG_MODE_QUIT);
    else if (gameState_ == Enums::GameState::Interactive)
        AnalyticsHelper::TrackCustomEvent(Event::GAME_MODE_QUIT);
    BackToMenu(0);
}

void Manager::BackToMenu(float /*delay*/) {
    gameState_ = Enums::GameState::Menus;
    if (NewCharacterManager* characters = CharacterManager.get()) characters->BackToTitleScreen();
    ShowSignpost(false);
    if (::CameraController* camera = CameraController.get())
        camera->MoveHorizontalBackToHome(HOME_MOVE_DURATION, 0);
    engine::Ref<Manager> self = this;
    // The title screen is asked for 0.5 s into the camera's one-second return, so the two overlap.
    // The Ref makes the delayed call do nothing if the manager has been destroyed in the meantime.
    engine::Tween::DelayedCall(gameObject(), SHOW_HOME_DELAY, [self] {
        if (Manager* manager = self.get()) manager->TellUIManagerToShowHome();
    });
}

void Manager::TellUIManagerToShowHome() {
    HomeEvent.Raise();
}

void Manager::OnSongModeComplete(float duration) {
    // Goes straight to BackToMenu and not through OnGameScreenHomeClick, so a song that ran to its
    // end is reported as complete and not also as quit. The duration is passed on but does not
    // change the timing.
    BackToMenu(duration);
    AnalyticsHelper::TrackCustomEvent(Event::SONG_COMPLETE);
}

void Manager::AutoMoveToNextCharacter() {
    if (NewCharacterManager* characters = CharacterManager.get())
        characters->UserInteraction(Enums::Direction::Right);
}

void Manager::GameBack() {
    if (::CameraController* camera = CameraController.get()) camera->MoveVerticalBackToGround(nullptr, {});
}

// ---- The road of a mini-game ------------------------------------------------------------------

void Manager::MiniGameSelected(const std::string& characterLetter, int gameId, float /*delay*/) {
    const MiniGameTable::Row* row = MiniGameTable::Find(gameId);
    if (!row) {
        Debug::LogError("[Manager] No mini-game has the id " + std::to_string(gameId) + ".");
        return;
    }
    // The scene name doubles as the busy flag: LoadGame sets it, and it is cleared after a failed
    // load or when the slide out ends. Until then another request is turned away before any state
    // changes.
    if (!loadedGameScene.empty()) {
        Debug::LogWarning("[Manager] A mini-game is already running; '" + row->sceneName +
                          "' is not started.");
        return;
    }
    if (NewCharacterManager* characters = CharacterManager.get())
        characters->SubGameSelected(characterLetter);
    // Reclaims unused assets before the load begins, so that they and the new scene's assets need
    // not be in memory together.
    engine::Resources::UnloadUnusedAssets();
    engine::GC::Collect();
    gameState_ = Enums::GameState::SubGame;
    // The id and letter are stored before the routine starts because LoadGame reads gameId_ to
    // find its scene, its label and its animation.
    gameId_ = gameId;
    selectedLetter_ = characterLetter;
    StartCoroutine(LoadGame(characterLetter));
}

// The letter is taken by value because the routine outlives the call that starts it; a reference
// could dangle after the first wait.
engine::Routine Manager::LoadGame(std::string letter) {
    if (UIManager* ui = UIManager::Instance()) ui->ShowLoadingWheel(true);
    const MiniGameTable::Row* row = MiniGameTable::Find(gameId_);
    const std::string scene = row ? row->sceneName : std::string();
    loadedGameScene = scene;

    std::shared_ptr<engine::AsyncOperation> load =
        engine::SceneManager::LoadSceneAsync(scene, engine::LoadSceneMode::Additive);
    // With activation held back the load stops at 0.9, which is the point the loop below waits for
    // while the wheel is still showing.
    load->SetAllowSceneActivation(false);
    // A failed load reports progress 1 when it completes, so this never waits forever.
    while (load->progress() < HELD_PROGRESS) co_await engine::NextFrame{};

    // Activation is allowed on the failure path too. The routine does not wait for the scene to
    // finish coming in; the game goes on when MiniGameReady is called with its root.
    load->SetAllowSceneActivation(true);
    if (UIManager* ui = UIManager::Instance()) ui->ShowLoadingWheel(false);

    if (load->failed()) {
        // Nothing came in: the child is given the row back, with the character selected and
        // every button working, instead of a game that never starts.
        Debug::LogError("[Manager] The mini-game '" + scene + "' could not be loaded: " + load->error());
        // Emptying the name lets MiniGameSelected accept the next request. The id and letter of
        // the failed game are kept, so GameId still returns that id.
        loadedGameScene.clear();
        gameState_ = Enums::GameState::Interactive;
        if (NewCharacterManager* characters = CharacterManager.get()) {
            // Idle ends the character's wait for its game, so a tap on it is taken again.
            if (engine::GameObject* character = characters->CurrentCharacterGO())
                if (Body* body = character->GetComponent<Body>())
                    body->PlayAnimation(Enums::CharacterAnimations::Idle);
            characters->SubGameRemoved();
        }
        co_return;
    }

    AnalyticsHelper::TrackCustomEvent(Event::MINIGAME_STARTED, {{"letter", letter}, {"game", GameLabel()}});

    if (NewCharacterManager* characters = CharacterManager.get())
        if (engine::GameObject* character = characters->CurrentCharacterGO())
            if (Body* body = character->GetComponent<Body>()) body->PlayAnimation(AnimationForGame(gameId_));
}

void Manager::MiniGameReady(GameRoot* gameRoot) {
    // The root is stored before the slide in starts, because the handler for its completion finds
    // the game to start through currentGameRoot.
    currentGameRoot = gameRoot;
    if (GameTransitionManager* transitions = gameTransitionManager.get())
        transitions->TransitionIn(gameId_, gameRoot);
}

void Manager::OnMiniGameTransitionInComplete() {
    // The game is started before the event is raised, so listeners find it already running.
    if (GameRoot* root = currentGameRoot.get()) root->StartGame();
    MiniGameStartedEvent.Raise();
}

void Manager::MiniGameSaveCompleteStatus(GameRoot* gameRoot) {
    if (!gameRoot || !savedData_) return;
    // The game id comes from the root that was passed in, not from gameId_, while the letter is
    // whatever CurrentLetter returns at this moment. Completion is therefore to be saved while
    // that character is still current.
    savedData_->SaveGameComplete(CurrentLetter(), gameRoot->GameId());
}

void Manager::MiniGameComplete() {
    OnMiniGameScreenClosed(true);
}

void Manager::OnMiniGameScreenClosed(bool isComplete) {
    GameRoot* root = currentGameRoot.get();
    if (!root || closingGame_) {
        // A second close (back pressed as the game completes) must not slide the game out twice.
        Debug::LogWarning("[Manager] No mini-game to close.");
        return;
    }
    // Set before the game is stopped and the slide out begins, so a close request made from inside
    // either call is refused. The root alone could not do this, as it stays set until the slide
    // out has ended.
    closingGame_ = true;
    gameState_ = Enums::GameState::Interactive;
    root->StopGame();
    if (GameTransitionManager* transitions = gameTransitionManager.get())
        transitions->TransitionOut(gameId_, root);
    MiniGameClosedEvent.Raise();
    // The isComplete flag only picks the event that is reported. Saving the result is a separate
    // call, MiniGameSaveCompleteStatus.
    AnalyticsHelper::TrackCustomEvent(isComplete ? Event::MINIGAME_COMPLETE : Event::MINIGAME_QUIT,
                                      {{"letter", CurrentLetter()}, {"game", GameLabel()}});
}

void Manager::OnMiniGameTransitionOutComplete() {
    // The root is destroyed only now because it has to stay on screen during the slide out.
    // Resetting the reference and the flag afterwards makes the close logic ready for the next
    // game.
    if (GameRoot* root = currentGameRoot.get()) engine::Object::Destroy(root->gameObject());
    currentGameRoot.Reset();
    closingGame_ = false;

    if (!loadedGameScene.empty()) {
        std::shared_ptr<engine::AsyncOperation> unload =
            engine::SceneManager::UnloadSceneAsync(loadedGameScene);
        // The scene's objects go when the unload completes: only then is there memory to reclaim.
        unload->completed.Add([](engine::AsyncOperation&) {
            engine::Resources::UnloadUnusedAssets();
            engine::GC::Collect();
        });
        // The name is needed for the unload request above, so it is cleared after it. From here a
        // new mini-game can be chosen, even if the unload is still in progress.
        loadedGameScene.clear();
    }
    engine::Resources::UnloadUnusedAssets();
    engine::GC::Collect();

    // The characters are told last, once the root, the flags and the scene name have been cleared,
    // so a new game chosen in response is not refused as already running.
    if (NewCharacterManager* characters = CharacterManager.get()) characters->SubGameRemoved();
}
