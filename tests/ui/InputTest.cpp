// Input as game code reads it, frame by frame, from what a backend or script fed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "support/Recorders.h"

using namespace engine;

namespace {

// Feeds raw pointer, key and acceleration data to InputFeed, ticks a bare Engine, and reads the
// result through Input. Pointer and key changes wait in the feed until a tick's input stage takes
// them in, so nearly every test goes feed, Frame, check. Phases and the down and up flags describe
// one tick only, and the number of Frame calls between checks is therefore part of what is tested.
class InputTest : public ::testing::Test {
protected:
    void Frame() { engine.Tick(1.0f / 60); }
    Engine engine;
};

TEST_F(InputTest, TouchPhasesAcrossFrames) {
    InputFeed::PointerDown(3, {100, 100});
    EXPECT_EQ(Input::touchCount(), 0);  // fed input belongs to the next frame
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // GetTouch takes an index into the current touches, not a finger id: finger 3 is the only
    // touch and so has index 0.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    InputFeed::PointerMove(3, {104, 97});
    InputFeed::PointerMove(3, {110, 90});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The two moves merge into one change for the frame: from (100, 100) to (110, 90) gives (10,
    // -10), and the point between them is not seen.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{10, -10}));
    InputFeed::PointerUp(3, {112, 90});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // The release carries its own position, and the ended touch reports that one. The touch stays
    // readable for this frame and is gone in the next.
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{112, 90}));
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, InputFedDuringTheInputStageLandsInThatFrame) {
    int frame = 0;
    // The hook runs inside the tick. In the second frame it feeds a press, which is counted in
    // that same frame and not in the third.
    engine.AddStageHook(FrameStage::Input, [&](float) {
        if (++frame == 2) InputFeed::PointerDown(0, {5, 5});
    });
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    Frame();
    EXPECT_EQ(Input::touchCount(), 1);
}

TEST_F(InputTest, ATapWithinOneFrameIsNotLost) {
    InputFeed::PointerDown(0, {1, 1});
    InputFeed::PointerUp(0, {1, 1});
    InputFeed::PointerDown(InputFeed::MOUSE_ID, {7, 7});
    InputFeed::PointerUp(InputFeed::MOUSE_ID, {7, 7});
    Frame();
    // Both changes were fed before the tick but are spread over two frames, so code that polls
    // once a frame sees the start and then the end. The mouse is treated the same way.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(InputTest, FramesNobodyReadStillAdvance) {
    InputFeed::PointerDown(InputFeed::MOUSE_ID, {10, 10});
    Frame();
    Frame();
    Frame();
    // The press belonged to the first frame only. That it was never read does not keep it for
    // later; only the held state lasts.
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
}

TEST_F(InputTest, MouseButtonZeroFollowsTheMouseAndTheFirstTouch) {
    InputFeed::PointerMove(InputFeed::MOUSE_ID, {50, 60});
    Frame();
    EXPECT_EQ(Input::mousePosition(), (Vector3{50, 60, 0}));
    EXPECT_FALSE(Input::GetMouseButton(0));
    InputFeed::PointerDown(0, {300, 200});
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // While a touch is down it stands in for the mouse, position included.
    EXPECT_EQ(Input::mousePosition(), (Vector3{300, 200, 0}));
    // Takes effect without a frame. The real mouse has kept its own state underneath: not pressed,
    // and still at (50, 60).
    Input::SetSimulateMouseWithTouches(false);
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_EQ(Input::mousePosition(), (Vector3{50, 60, 0}));
}

TEST_F(InputTest, BackKeyAndAccelerometer) {
    EXPECT_EQ(Input::acceleration(), (Vector3{0, -1, 0}));
    InputFeed::SetAcceleration({0.5f, -0.5f, 0});
    // Acceleration is a plain current value and can be read at once, unlike the key below, which
    // needs a frame.
    EXPECT_EQ(Input::acceleration(), (Vector3{0.5f, -0.5f, 0}));
    InputFeed::KeyDown(KeyCode::Escape);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::anyKeyDown());
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::LeftArrow));
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    InputFeed::KeyUp(KeyCode::Escape);
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

TEST_F(InputTest, BadIndexesAndRepeatedPressesAreReportedNotFatal) {
    testing_support::LogRecorder log;
    Touch none = Input::GetTouch(0);
    // With no touch present, the call returns a default Touch and logs a warning, the first of the
    // two counted below.
    EXPECT_EQ(none.fingerId, 0);
    InputFeed::PointerDown(1, {1, 1});
    Frame();
    InputFeed::PointerDown(1, {9, 9});
    Frame();
    // The second press of a finger that is already down is dropped, so the position stays at (1,
    // 1).
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{1, 1}));
    const std::vector<std::string> logged = log.Messages(LogLevel::Warning);
    ASSERT_EQ(logged.size(), 2u);
    // rfind with start 0 can match only at the beginning, so this tests for the prefix and leaves
    // the wording free.
    EXPECT_EQ(logged[0].rfind("[Input] ", 0), 0u);
    EXPECT_EQ(logged[1].rfind("[InputFeed] ", 0), 0u);
}

}  // namespace
