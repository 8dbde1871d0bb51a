#pragma once
// GameTransitionManager: runs the two-part way into and out of a mini-game — the main camera's
// move (CameraController) and the game camera's slide (Game) — and reports when the transition
// as a whole has finished. Lives on the application manager's object.
//
// The way in completes when both the camera has arrived (or is not moved) and the game's slide
// has finished; the way out completes when the game's slide has finished (the camera's move down
// may still be running).
#include <vector>

#include "core/GameTransitionData.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"

class CameraController;
class Game;
class GameRoot;

class GameTransitionManager : public engine::Component {
public:
    /// The way in has finished (main camera and game).
    engine::Event<> TransitionInCompleteEvent;
    /// The way out has finished.
    engine::Event<> TransitionOutCompleteEvent;

    /// Scene value: entry g − 1 belongs to game id g.
    std::vector<GameTransitionData> gameTransitionDatas = std::vector<GameTransitionData>(4);
    /// Given by the application manager at its creation.
    engine::Ref<CameraController> cameraController;
    /// The root in transition.
    engine::Ref<GameRoot> currentGameRoot;
    /// The main camera has arrived (or is not moved).
    bool cameraIn = false;
    /// The game's slide in has finished.
    bool gameIn = false;

    void TransitionIn(int gameId, GameRoot* gameRoot);
    void TransitionOut(int gameId, GameRoot* gameRoot);
    /// gameTransitionDatas[gameId − 1]; a default entry (with a warning) for an id without one.
    GameTransitionData GetCTransitionData(int gameId) const;

    void OnDestroy() override;

private:
    void OnCameraIn();
    void OnGameTransitionInComplete();
    void OnGameTransitionOutComplete();
    void CheckTransitionInComplete();
    void UnsubscribeFromGame();

    /// The game whose transition events this manager listens to.
    engine::Ref<Game> subscribedGame_;
};
