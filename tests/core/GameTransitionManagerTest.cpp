// The two-part way into and out of a mini-game: when each way counts as complete.
#include <gtest/gtest.h>

#include "core/CameraController.h"
#include "core/FlowScene.h"
#include "core/GameRoot.h"
#include "core/GameTransitionManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "support/Harness.h"

using flow_test::ProbeGame;
using testing_support::Harness;

namespace {

constexpr double FRAME = 1.0 / 60;

// Joins a transition manager, a main camera and one game by hand, without an application manager,
// and records when each way completes.
class GameTransitionManagerTest : public ::testing::Test {
protected:
    GameTransitionManagerTest() {
        engine::GameObject* cameraGo = engine::GameObject::Create("Main Camera");
        cameraGo->AddComponent<engine::Camera>();
        mainCamera = cameraGo->AddComponent<CameraController>();

        transitions = engine::GameObject::Create("Manager")->AddComponent<GameTransitionManager>();
        transitions->cameraController = mainCamera;
        // Counted as well as timed, because a way in that is reported twice could still leave a
        // plausible time.
        transitions->TransitionInCompleteEvent.Add([this] {
            ++inCount;
            inAt = h.Now();
        });
        transitions->TransitionOutCompleteEvent.Add([this] { outAt = h.Now(); });

        // The root stays inactive, so it never looks for an application manager: the transition
        // manager only asks it for its game and forwards the slides.
        game = engine::GameObject::Create("Game")->AddComponent<ProbeGame>();
        game->readyOnInit = false;
        engine::GameObject* gameCamera = engine::GameObject::Create("GameCamera", game->transform());
        game->gameCamera = gameCamera->AddComponent<engine::Camera>();
        engine::GameObject* rootGo = engine::GameObject::Create("GameRoot");
        // This has to come before AddComponent: on an active object the root would wake at once,
        // with no game set yet.
        rootGo->SetActive(false);
        root = rootGo->AddComponent<GameRoot>();
        root->game = game;
    }
    float MainCameraY() const { return mainCamera->transform()->position().y; }

    Harness h;
    CameraController* mainCamera = nullptr;
    GameTransitionManager* transitions = nullptr;
    ProbeGame* game = nullptr;
    GameRoot* root = nullptr;
    int inCount = 0;
    double inAt = -1, outAt = -1;
};

TEST_F(GameTransitionManagerTest, WayInWithDefaultsCompletesAfterTheGamesSlide) {
    // Entries are stored at game id minus one, so index 1 belongs to the id 2 passed below.
    transitions->gameTransitionDatas[1].CameraVerticalOffset = 8;
    const double t0 = h.Now();
    transitions->TransitionIn(2, root);
    EXPECT_EQ(transitions->currentGameRoot.get(), root);
    // About 1.017 s have passed: the camera's move of 1 s is over, but the game's report is not
    // due until 1.1 s. This gap is what lets the test see one half finished without the other.
    h.RunFor(1.0 + FRAME);
    EXPECT_NEAR(MainCameraY(), 8, 1e-4);
    EXPECT_TRUE(transitions->cameraIn);
    EXPECT_EQ(inCount, 0) << "the camera alone does not complete the way in";
    h.RunFor(0.1);
    EXPECT_EQ(inCount, 1);
    EXPECT_NEAR(inAt - t0, 1.1, FRAME);
    // The camera's flag is cleared on completion, so it cannot count towards the next way in.
    EXPECT_FALSE(transitions->cameraIn);
    EXPECT_TRUE(transitions->gameIn) << "stays set until the way out";
}

TEST_F(GameTransitionManagerTest, SkippedCameraWaysInOnTheGamesSlideAlone) {
    GameTransitionData& data = transitions->gameTransitionDatas[3];
    data.SkipCameraAnimation = true;
    // Without the skip this offset would move the main camera to 8, so the height of 0 checked at
    // the end proves that the skip works.
    data.CameraVerticalOffset = 8;
    data.DurationUp = 0.5f;
    const double t0 = h.Now();
    transitions->TransitionIn(4, root);
    // The slide of 0.5 s plus its margin of 0.1 s makes the report due at 0.6 s.
    h.RunFor(0.6 + FRAME);
    EXPECT_EQ(inCount, 1);
    EXPECT_NEAR(inAt - t0, 0.6, FRAME);
    EXPECT_EQ(MainCameraY(), 0) << "the main camera does not move";
}

TEST_F(GameTransitionManagerTest, WayOutCompletesWithTheGamesSlideAndStopsListening) {
    // A reference and not a copy, so that the changes here, and the one made between the two ways,
    // reach the manager's own entry.
    GameTransitionData& data = transitions->gameTransitionDatas[0];
    data.CameraVerticalOffset = 8;
    data.DelayDown = 0.5f;
    data.DurationDown = 2;
    transitions->TransitionIn(1, root);
    // The way in needs 1.1 s by default. The fatal check that follows stops the test if it has not
    // completed, since the way out could not be judged then.
    h.RunFor(1.2);
    ASSERT_EQ(inCount, 1);

    // The game's slide takes DelayDown + DurationDown + 0.2 s; the camera's move down runs as long.
    data.GameStartOffsetY = 6;
    const double t0 = h.Now();
    transitions->TransitionOut(1, root);
    // Delay and slide take 0.5 + 2 = 2.5 s, so the main camera is back at 0 while the report, due
    // at 2.7 s, is still missing.
    h.RunFor(2.5 + FRAME);
    EXPECT_LT(outAt, 0);
    EXPECT_NEAR(MainCameraY(), 0, 1e-4);
    h.RunFor(0.2);
    EXPECT_NEAR(outAt - t0, 2.7, FRAME);
    EXPECT_FALSE(transitions->gameIn);

    // Both events are raised by hand with no transition under way, and the count has to stay at 1.
    game->TransitionInComplete();
    game->TransitionOutComplete();
    EXPECT_EQ(inCount, 1) << "the game's events no longer reach the transition manager";
}

TEST_F(GameTransitionManagerTest, EveryWayInIsReportedOnce) {
    transitions->TransitionIn(1, root);
    h.RunFor(1.2);
    transitions->TransitionOut(1, root);
    // Long enough for the default slide of 1 s and the 0.2 s margin, so the way out is over before
    // the next way in begins.
    h.RunFor(1.3);
    transitions->TransitionIn(1, root);
    h.RunFor(1.2);
    // Two ways in must give exactly two reports; a listener left over from the first could make
    // the second count twice.
    EXPECT_EQ(inCount, 2);
}

TEST_F(GameTransitionManagerTest, UnknownGameIdUsesDefaultTimingsWithAWarning) {
    // An id without an entry must not be used as an index. The caller gets default timings it can
    // still run with, and the warning names the id.
    const GameTransitionData data = transitions->GetCTransitionData(7);
    EXPECT_TRUE(
        h.HasLog(engine::LogLevel::Warning, "[GameTransitionManager] No transition data for game id 7"));
    EXPECT_EQ(data.DurationUp, 1);
    EXPECT_EQ(data.DurationDown, 1);
    EXPECT_FALSE(data.SkipCameraAnimation);
}

}  // namespace
