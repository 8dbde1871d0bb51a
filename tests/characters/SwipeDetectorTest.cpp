// Swipes: distance threshold, direction rules, touch versus primary pointer.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "characters/SwipeDetector.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "support/Harness.h"
#include "support/PointerWorld.h"

using engine::InputFeed;
using engine::Vector2;
using Dir = SwipeDetector::SwipeDirection;

namespace {

// Records what the detector reports: the direction of each swipe in order, and how many matched
// the required one.
class SwipeDetectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The listeners are attached before the first frame runs, so no report can be missed.
        detector = engine::GameObject::Create("Swipes")->AddComponent<SwipeDetector>();
        detector->SwipeDirectionEvent.Add([this](Dir d) { reported.push_back(d); });
        detector->SwipeSuccessEvent.Add([this] { ++successes; });
        h.RunFrames(1);
    }
    /// Press at `from`, release at `to` one frame later, with pointer `id`.
    void Drag(int id, Vector2 from, Vector2 to) {
        // The extra frame after the drag gives the detector time to see the release before the
        // caller looks at `reported`.
        input.Drag(from, to, 1, id);
        h.RunFrames(1);
    }

    testing_support::Harness h;
    testing_support::PointerWorld input{h, testing_support::PointerWorld::InputOnly()};
    SwipeDetector* detector = nullptr;
    std::vector<Dir> reported;
    int successes = 0;
};

struct SwipeCase {
    const char* label;
    Vector2 delta;
    std::optional<Dir> expected;  // nullopt: no swipe
};

TEST_F(SwipeDetectorTest, DistanceAndDirectionRules) {
    // The distance is the length of the drag and the limit itself counts: (−10, 0) is exactly 10
    // and swipes, while (6, 7) is about 9.2 and does not. The larger extent decides the axis, and
    // a tie goes to vertical, so (10, 10) is Up.
    const SwipeCase cases[] = {
        {"9 px left is no swipe", {-9, 0}, std::nullopt},
        {"10 px left", {-10, 0}, Dir::Left},
        {"right", {60, 5}, Dir::Right},
        {"up (screen y grows upward)", {3, 40}, Dir::Up},
        {"down", {-3, -40}, Dir::Down},
        {"equal extents up-right count as vertical", {10, 10}, Dir::Up},
        {"equal extents down-left count as vertical", {-10, -10}, Dir::Down},
        {"a diagonal just under the threshold", {6, 7}, std::nullopt},
    };
    const Vector2 start{400, 300};
    // Every case runs as a touch and again as the mouse, since the detector reads the two in
    // different ways.
    for (int pointer : {0, InputFeed::MOUSE_ID}) {
        for (const auto& c : cases) {
            reported.clear();
            Drag(pointer, start, start + c.delta);
            SCOPED_TRACE(std::string(c.label) + (pointer == 0 ? " (touch)" : " (mouse)"));
            if (c.expected) {
                ASSERT_EQ(reported.size(), 1u);
                EXPECT_EQ(reported[0], *c.expected);
            } else {
                EXPECT_TRUE(reported.empty());
            }
            // Checked after swipes and non-swipes alike: the direction is passed on through the
            // event and does not stay in the field.
            EXPECT_EQ(detector->swipeDirection, Dir::None);
        }
    }
}

TEST_F(SwipeDetectorTest, SuccessOnlyForTheRequiredDirection) {
    detector->requiredSwipeDirection = Dir::Right;
    // A swipe in another direction is still reported; it just does not count as a success.
    Drag(0, {100, 100}, {80, 100});
    EXPECT_EQ(successes, 0);
    Drag(0, {100, 100}, {180, 100});
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(reported, (std::vector<Dir>{Dir::Left, Dir::Right}));
}

TEST_F(SwipeDetectorTest, ReadsThePrimaryPointerWhenTheFingerCountDiffers) {
    // With simulation on, the single finger would also act as the mouse, and the first drag would
    // be read as the primary pointer's.
    engine::Input::SetSimulateMouseWithTouches(false);
    detector->requiredTouchCount = 2;
    Drag(0, {100, 100}, {300, 100});  // one finger, two required: not read
    EXPECT_TRUE(reported.empty());
    // No fingers are down, which again differs from the required two, so the mouse is read
    // instead.
    Drag(InputFeed::MOUSE_ID, {300, 100}, {100, 100});
    EXPECT_EQ(reported, std::vector<Dir>{Dir::Left});
}

TEST_F(SwipeDetectorTest, DisabledDetectorReportsNothing) {
    // The drag is well over the distance limit, so being disabled is the only reason for silence.
    detector->SetEnabled(false);
    Drag(0, {100, 100}, {300, 100});
    EXPECT_TRUE(reported.empty());
}

}  // namespace
