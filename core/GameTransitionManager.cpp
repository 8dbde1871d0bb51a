/*
 * Joins two independent movements into one completion report. TransitionIn starts the camera move
 * and the game's slide; each sets its own flag when done, and CheckTransitionInComplete raises the
 * event once both are set. TransitionOut starts both movements again, but its report follows the
 * game's slide. The manager listens to one game at a time, from the way in until that game's way
 * out has ended.
 */
#include "core/GameTransitionManager.h"

#include <string>

#include "core/CameraController.h"
#include "core/Debug.h"
#include "core/Game.h"
#include "core/GameRoot.h"

// Ids start at 1 and the list at 0: with four entries, id 4 reads index 3, while ids 0 and 5 get
// the default timings. The result is a copy, so callers cannot change the stored entry.
GameTransitionData GameTransitionManager::GetCTransitionData(int gameId) const {
    if (gameId >= 1 && gameId <= static_cast<int>(gameTransitionDatas.size()))
        return gameTransitionDatas[static_cast<size_t>(gameId - 1)];
    Debug::LogWarning("[GameTransitionManager] No transition data for game id " + std::to_string(gameId) +
                      "; using the default timings.");
    return {};
}

void GameTransitionManager::TransitionIn(int gameId, GameRoot* gameRoot) {
    const GameTransitionData data = GetCTransitionData(gameId);
    currentGameRoot = gameRoot;
    Game* game = gameRoot ? gameRoot->Game() : nullptr;
    if (!game) {
        Debug::LogWarning("[GameTransitionManager] TransitionIn without a game; nothing to bring in.");
        return;
    }

    if (data.SkipCameraAnimation) {
        cameraIn = true;
    } else if (CameraController* camera = cameraController.get()) {
        // The camera may arrive after this manager is gone; the handle then yields null and the
        // callback does nothing.
        engine::Ref<GameTransitionManager> self = this;
        camera->MoveVertical(data, [self] {
            if (GameTransitionManager* manager = self.get()) manager->OnCameraIn();
        });
    } else {
        // No camera to move: the way in waits for the game's slide only.
        cameraIn = true;
    }

    // Drops the previous subscription first, so a late report from an earlier game cannot set
    // gameIn for this one, and the same game is not subscribed twice.
    UnsubscribeFromGame();
    subscribedGame_ = game;
    game->TransitionInCompleteEvent.Add(this, &GameTransitionManager::OnGameTransitionInComplete);
    game->TransitionOutCompleteEvent.Add(this, &GameTransitionManager::OnGameTransitionOutComplete);
    // Started last, once the handlers are in place to hear the slide's completion.
    gameRoot->TransitionIn(data);
}

void GameTransitionManager::TransitionOut(int gameId, GameRoot* gameRoot) {
    const GameTransitionData data = GetCTransitionData(gameId);
    currentGameRoot = gameRoot;
    // With no camera move to wait for, the flag is cleared here; left set by an unfinished way in,
    // it would hold back the report in OnGameTransitionOutComplete.
    if (data.SkipCameraAnimation)
        cameraIn = false;
    else if (CameraController* camera = cameraController.get())
        camera->MoveVerticalBackToGround(&data, {});
    if (gameRoot) gameRoot->TransitionOut(data);
}

void GameTransitionManager::OnCameraIn() {
    cameraIn = true;
    CheckTransitionInComplete();
}

void GameTransitionManager::OnGameTransitionInComplete() {
    gameIn = true;
    CheckTransitionInComplete();
}

void GameTransitionManager::CheckTransitionInComplete() {
    // Either part may finish first. With DelayUp 0 and DurationUp 1 the game reports at 1.1 s; if
    // the camera arrived at 1.0 s, that first call returns here and the second raises the event.
    if (!cameraIn || !gameIn) return;
    cameraIn = false;  // gameIn stays set until the way out
    TransitionInCompleteEvent.Raise();
}

void GameTransitionManager::OnGameTransitionOutComplete() {
    UnsubscribeFromGame();
    gameIn = false;
    if (!cameraIn) TransitionOutCompleteEvent.Raise();
}

void GameTransitionManager::UnsubscribeFromGame() {
    if (Game* game = subscribedGame_.get()) {
        game->TransitionInCompleteEvent.Remove(this, &GameTransitionManager::OnGameTransitionInComplete);
        game->TransitionOutCompleteEvent.Remove(this, &GameTransitionManager::OnGameTransitionOutComplete);
    }
    subscribedGame_.Reset();
}

void GameTransitionManager::OnDestroy() {
    UnsubscribeFromGame();
}
