// The main camera's moves: along the row, home, up and down, and what an interrupting move does.
#include <gtest/gtest.h>

#include "core/CameraController.h"
#include "core/GameTransitionData.h"
#include "engine/Ease.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/render/Camera.h"
#include "support/Harness.h"

using testing_support::Harness;

namespace {

// One frame at 60 per second, used to stop just before or just after the moment a move should end.
constexpr double FRAME = 1.0 / 60;

// Builds a camera with its controller at (2, 1, -10) for each test, and reads the pan cue's times
// from the harness's record of cues.
class CameraControllerTest : public ::testing::Test {
protected:
    CameraControllerTest() {
        cameraGo = engine::GameObject::Create("Main Camera");
        // Placed before the controller is added, because the controller takes its starting
        // position at creation.
        cameraGo->transform()->SetPosition({2, 1, -10});
        camera = cameraGo->AddComponent<engine::Camera>();
        controller = cameraGo->AddComponent<CameraController>();
        controller->characterStartPos = {2, 1, -10};
        controller->soundPan = "whoosh";
    }
    engine::Vector3 Position() const { return cameraGo->transform()->position(); }
    /// Virtual times at which the pan cue started.
    std::vector<double> PanTimes() const {
        std::vector<double> out;
        // A cue's start is the time it was played plus its own delay: played at 0.5 with a delay
        // of 0.25, it counts as 0.75.
        for (const auto& e : h.CueEvents())
            if (e.kind == engine::CueEvent::Kind::Played && e.cue == "whoosh")
                out.push_back(e.time + e.delay);
        return out;
    }

    // As a member it is constructed before the constructor body runs, which already creates game
    // objects.
    Harness h;
    engine::GameObject* cameraGo = nullptr;
    engine::Camera* camera = nullptr;
    CameraController* controller = nullptr;
};

TEST_F(CameraControllerTest, CreationTakesTheCameraAndItsPlacement) {
    EXPECT_EQ(controller->MainCamera(), camera);
    EXPECT_EQ(controller->startingPosition, (engine::Vector3{2, 1, -10}));
}

TEST_F(CameraControllerTest, MovesToACharacterAlongTheRowThenCallsBack) {
    int arrived = 0;
    controller->MoveHorizontalToCharacter(3, 0, 0, [&] { ++arrived; });
    EXPECT_TRUE(controller->isMoving);
    // Stopping two frames short and then running them brackets the default duration of one second:
    // the callback must not come early or late.
    h.RunFor(1.0 - 2 * FRAME);
    EXPECT_EQ(arrived, 0);
    h.RunFor(2 * FRAME);
    EXPECT_EQ(arrived, 1);
    EXPECT_FALSE(controller->isMoving);
    // Without a character loader the row spacing is 7.
    EXPECT_NEAR(Position().x, 2 + 7 * 3, 1e-4);
    EXPECT_EQ(Position().y, 1);
    EXPECT_EQ(Position().z, -10);

    controller->MoveHorizontalToCharacter(0, 0.5f, 2, {});  // override duration, with a delay
    h.RunFor(0.5);
    EXPECT_NEAR(Position().x, 23, 1e-4) << "a move from rest waits its delay";
    // Together with the half second above this makes 2.5 s, the delay of 2 plus the duration of
    // 0.5.
    h.RunFor(2);
    EXPECT_NEAR(Position().x, 2, 1e-4);
}

TEST_F(CameraControllerTest, HomeDuringASidewaysMoveCancelsItAndStartsAtOnceWithEaseOutQuad) {
    bool sidewaysDone = false;
    controller->MoveHorizontalToCharacter(10, 0, 0, [&] { sidewaysDone = true; });
    h.RunFor(0.5);
    const float from = Position().x;

    controller->MoveHorizontalBackToHome(1, 0.75f);  // the delay does not apply: a move was running
    h.RunFor(0.25);
    // EaseOutQuad at a quarter of the time is 1 - 0.75 * 0.75 = 0.4375, so 0.5625 of the distance
    // to x = 0 is left. Had the 0.75 s delay applied, the camera would still be at its old place.
    const float expected = from + (0 - from) * engine::Ease::Evaluate(engine::EaseType::EaseOutQuad, 0.25f);
    EXPECT_NEAR(Position().x, expected, 0.05f);
    h.RunFor(1);
    EXPECT_NEAR(Position().x, 0, 1e-4);
    EXPECT_FALSE(sidewaysDone) << "the interrupted move's callback never runs";
}

TEST_F(CameraControllerTest, MoveFromRestUsesItsOwnEase) {
    controller->MoveHorizontalBackToHome(1, 0);
    h.RunFor(0.25);
    // EaseInOutSine at 0.25 is about 0.146, so the camera should be near 1.71 on its way from 2 to
    // 0.
    const float expected = 2 * (1 - engine::Ease::Evaluate(engine::EaseType::EaseInOutSine, 0.25f));
    EXPECT_NEAR(Position().x, expected, 0.02f);
}

TEST_F(CameraControllerTest, AMoveCancelledFromOutsideDoesNotCountAsRunning) {
    controller->MoveHorizontalToCharacter(2, 0, 0, {});
    h.RunFor(0.2);
    // Cancels the tween without telling the controller. The next move must look at the tween
    // itself, or it would count the old move as running and skip its delay.
    engine::Tween::Cancel(cameraGo);  // as song mode's own camera tweens do
    const float from = Position().x;
    controller->MoveHorizontalBackToHome(1, 0.5f);
    h.RunFor(0.4);
    EXPECT_FLOAT_EQ(Position().x, from) << "the home move waits its delay";
}

TEST_F(CameraControllerTest, VerticalMovesUseTheDataAndPlayThePanCue) {
    GameTransitionData data;
    data.CameraVerticalOffset = 15;
    data.DelayUp = 0.5f;
    data.DurationUp = 1;
    data.panSoundUpDelay = 0.25f;
    bool up = false;
    const double t0 = h.Now();
    controller->MoveVertical(data, [&] { up = true; });
    // The delay of 0.5 plus the duration of 1, and a frame to spare.
    h.RunFor(1.5 + FRAME);
    EXPECT_TRUE(up);
    // The offset is the height reached, not an addition to the starting height: 15 and not 1 + 15
    // = 16.
    EXPECT_NEAR(Position().y, 15, 1e-4);
    ASSERT_EQ(PanTimes().size(), 1u);
    // The sound delay counts from the start of the motion, so the cue is due at 0.5 + 0.25 = 0.75.
    // On the way down it is 0.2 + 0.1 = 0.3.
    EXPECT_NEAR(PanTimes()[0] - t0, 0.75, 1.5 * FRAME);

    data.DelayDown = 0.2f;
    data.DurationDown = 0.5f;
    data.panSoundDownDelay = 0.1f;
    const double t1 = h.Now();
    controller->MoveVerticalBackToGround(&data, {});
    h.RunFor(0.7 + FRAME);
    EXPECT_NEAR(Position().y, 1, 1e-4) << "back to the starting height";
    ASSERT_EQ(PanTimes().size(), 2u);
    EXPECT_NEAR(PanTimes()[1] - t1, 0.3, 1.5 * FRAME);
}

TEST_F(CameraControllerTest, BackToGroundWithoutDataTakesTwoSeconds) {
    cameraGo->transform()->SetPosition({2, 30, -10});
    bool down = false;
    controller->MoveVerticalBackToGround(nullptr, [&] { down = true; });
    h.RunFor(2 - 2 * FRAME);
    EXPECT_FALSE(down);
    EXPECT_GT(Position().y, 1);
    h.RunFor(2 * FRAME);
    EXPECT_TRUE(down);
    EXPECT_NEAR(Position().y, 1, 1e-4);
}

TEST_F(CameraControllerTest, CloudsMoveIsRelativeToTheCurrentHeight) {
    cameraGo->transform()->SetPosition({2, 4, -10});
    controller->MoveVerticalCloudsGame(-3, 0.5f, 0);
    h.RunFor(0.5 + FRAME);
    EXPECT_NEAR(Position().y, 1, 1e-4);
}

TEST_F(CameraControllerTest, ANewMoveCancelsAPendingPanCue) {
    GameTransitionData data;
    data.panSoundUpDelay = 0.5f;
    controller->MoveVertical(data, {});
    h.RunFor(0.2);
    controller->MoveHorizontalBackToHome(1, 0);
    h.RunFor(1);
    EXPECT_TRUE(PanTimes().empty());
}

}  // namespace
