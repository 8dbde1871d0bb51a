/*
 * Connects one mini-game to the manager in both directions. Awake subscribes to the game's
 * reports, loads the letter's sounds and calls Init; from then on the manager's start, stop and
 * transition calls go down to the game, and the game's events come back up through the three On...
 * handlers. Both references are looked up again at each use, so a call after either has gone does
 * nothing or takes the path without a manager.
 */
#include "core/GameRoot.h"

#include "core/Debug.h"
#include "core/Game.h"
#include "core/GameTransitionData.h"
#include "core/Manager.h"
#include "engine/GC.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"

int GameRoot::GameId() const {
    const ::Game* g = game.get();
    return g ? g->Id() : 0;
}

void GameRoot::StartGame() {
    if (::Game* g = game.get()) g->StartGame();
}

void GameRoot::StopGame() {
    if (::Game* g = game.get()) g->StopGame();
}

void GameRoot::TransitionIn(const GameTransitionData& data) {
    if (::Game* g = game.get()) g->TransitionIn(data);
}

void GameRoot::TransitionOut(const GameTransitionData& data) {
    if (::Game* g = game.get()) g->TransitionOut(data);
}

void GameRoot::Awake() {
    ::Game* g = game.get();
    if (!g) {
        Debug::LogError("[GameRoot] No game is set on the root of '" + gameObject()->name() + "'.");
        return;
    }
    // The handlers are added before Init because a derived game may call GameReady from inside it,
    // and a report raised earlier would find no listener.
    g->GameCompleteStatusEvent.Add(this, &GameRoot::OnGameCompleteStatus);
    g->GameCompleteEvent.Add(this, &GameRoot::OnGameComplete);
    g->GameReadyEvent.Add(this, &GameRoot::OnGameReady);

    // Set before Init too, since OnGameReady reads it to choose between reporting to the manager
    // and starting the game directly.
    manager = Manager::Instance();
    if (Manager* m = manager.get()) {
        const std::string letter = m->CurrentLetter();
        // Loaded ahead of Init, so the sound groups are in place if the game becomes ready during
        // that call.
        LoadSoundGroups(letter);
        g->Init(letter);
    }
}

// With the default path and prefix, letter "b" loads
// "Prefabs/SoundGroups/DynamicSoundGroupCreator_b". The instance is created under this root's
// transform.
void GameRoot::LoadSoundGroups(const std::string& letter) {
    // Resources logs a path that holds no template; the game then plays without its letter cues.
    engine::TemplatePtr soundGroups =
        engine::Resources::LoadTemplate(soundGameObjectPath + soundGamePrefix + letter);
    if (!soundGroups) return;
    soundGroupGO = soundGroups->Instantiate(transform());
}

void GameRoot::OnGameReady() {
    if (Manager* m = manager.get())
        m->MiniGameReady(this);
    else
        StartGame();
}

void GameRoot::OnGameComplete() {
    if (Manager* m = manager.get()) m->OnMiniGameScreenClosed(true);
}

void GameRoot::OnGameCompleteStatus() {
    if (Manager* m = manager.get()) m->MiniGameSaveCompleteStatus(this);
}

// Reads the game reference, so OnDestroy has to call it before resetting that reference.
void GameRoot::Unsubscribe() {
    if (::Game* g = game.get()) {
        g->GameCompleteStatusEvent.Remove(this, &GameRoot::OnGameCompleteStatus);
        g->GameCompleteEvent.Remove(this, &GameRoot::OnGameComplete);
        g->GameReadyEvent.Remove(this, &GameRoot::OnGameReady);
    }
}

void GameRoot::OnDestroy() {
    Unsubscribe();
    game.Reset();
    manager.Reset();
    // At once, so the unload below can free what only the sound groups held.
    if (engine::GameObject* groups = soundGroupGO.get()) engine::Object::DestroyImmediate(groups);
    soundGroupGO.Reset();
    engine::Resources::UnloadUnusedAssets();
    engine::GC::Collect();
}
