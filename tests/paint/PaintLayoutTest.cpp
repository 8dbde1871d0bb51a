// The picture frame laid out for the window: wholly on screen, clear of the back button's corner,
// and as large as those two allow.
#include <gtest/gtest.h>

#include "content/paint/PaintLayout.h"

namespace {

struct Screen {
    int width, height;
};

class PaintLayoutTest : public ::testing::TestWithParam<Screen> {};

TEST_P(PaintLayoutTest, TheFrameIsOnScreenClearOfTheBackButtonAndNoSmallerThanNeeded) {
    const auto [w, h] = GetParam();
    const engine::Vector2 half{5.7f, 4.4f};
    const PaintLayout::Placement p = PaintLayout::Compute(w, h, half);
    const float viewHalfHeight = p.orthographicSize, viewHalfWidth = viewHalfHeight * w / h;
    const float left = p.offset.x - half.x, right = p.offset.x + half.x;
    const float bottom = p.offset.y - half.y, top = p.offset.y + half.y;
    const float m = PaintLayout::EDGE_MARGIN;
    constexpr float EPS = 1e-4f;
    EXPECT_GE(left, -viewHalfWidth + m - EPS);
    EXPECT_LE(right, viewHalfWidth - m + EPS);
    EXPECT_GE(bottom, -viewHalfHeight + m - EPS);
    EXPECT_LE(top, viewHalfHeight - m + EPS);
    // The corner x < keepOut.x, y > keepOut.y is the button's.
    EXPECT_TRUE(left >= p.keepOut.x - EPS || top <= p.keepOut.y + EPS)
        << "frame corner (" << left << ", " << top << ") under the button's corner (" << p.keepOut.x << ", "
        << p.keepOut.y << ")";
    // Tight: one side of the view touches the frame's margin, so no larger frame would fit.
    const bool tight =
        std::abs(right - (viewHalfWidth - m)) < 1e-3f || std::abs(bottom + viewHalfHeight - m) < 1e-3f ||
        std::abs(top - (viewHalfHeight - m)) < 1e-3f || std::abs(left + viewHalfWidth - m) < 1e-3f;
    EXPECT_TRUE(tight);
}

INSTANTIATE_TEST_SUITE_P(Windows, PaintLayoutTest,
                         ::testing::Values(Screen{1280, 800}, Screen{1024, 768}, Screen{800, 1280},
                                           Screen{2560, 1080}, Screen{720, 1600}));

}  // namespace
