// The library's texture utilities: both flood fills on small patterns, and the colour and
// geometry helpers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "paint/PaintTestSupport.h"
#include "paint/PaintUtilities.h"
#include "paint/TextureExtensions.h"
#include "support/Harness.h"

using engine::Color;
using engine::Color32;
using namespace paint_test;

namespace {

/// A texture from rows of characters, the first row the top: '.' white, '#' black, 'r' red.
engine::TexturePtr Pattern(const std::vector<std::string>& rows) {
    // The first row sets the width for all, so there must be at least one row and none may be
    // shorter than it.
    const int h = static_cast<int>(rows.size()), w = static_cast<int>(rows[0].size());
    auto t = Canvas(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const char c = rows[static_cast<size_t>(y)][static_cast<size_t>(x)];
            // Row 0 of both the list and the texture is the top, so no flip is needed here, unlike
            // the fills' seeds, which count y from the bottom.
            t->SetPixel32(x, y,
                          c == '#'   ? Color32{0, 0, 0, 255}
                          : c == 'r' ? Color32{255, 0, 0, 255}
                                     : Color32{255, 255, 255, 255});
        }
    return t;
}

// Turns a texture back into rows for comparison, top row first, with 'b' for the fill colour.
// Colours it does not know become '.', so a '.' alone does not prove a pixel white.
std::vector<std::string> Rows(const engine::Texture& t) {
    std::vector<std::string> out;
    for (int y = 0; y < t.height(); ++y) {
        std::string row;
        for (int x = 0; x < t.width(); ++x) {
            const Color32 c = t.GetPixel32(x, y);
            row += c == Color32{0, 0, 0, 255}     ? '#'
                   : c == Color32{255, 0, 0, 255} ? 'r'
                   : c == Color32{0, 0, 255, 255} ? 'b'
                                                  : '.';
        }
        out.push_back(row);
    }
    return out;
}

const Color BLUE{0, 0, 1, 1};

TEST(TextureExtensionsTest, FloodFillAreaFillsTheSeedsConnectedColourOnly) {
    auto t = Pattern({".....#..", ".###.#..", ".#.#.#..", ".###.###", "........"});
    // (2, 2) from the bottom-left is the pocket inside the ring.
    TextureExtensions::FloodFillArea(*t, 2, 2, BLUE);
    EXPECT_EQ(Rows(*t),
              (std::vector<std::string>{".....#..", ".###.#..", ".#b#.#..", ".###.###", "........"}));
    // The outside, reached round the bottom, but not the corner walled off at the top right.
    TextureExtensions::FloodFillArea(*t, 0, 0, BLUE);
    EXPECT_EQ(Rows(*t),
              (std::vector<std::string>{"bbbbb#..", "b###b#..", "b#b#b#..", "b###b###", "bbbbbbbb"}));
    // The seed already has the fill colour, so a walk that knew visited pixels only by their
    // changed colour would never finish. The pixels stay as they are, yet the version must still
    // rise.
    const uint64_t version = t->version();
    TextureExtensions::FloodFillArea(*t, 0, 0, BLUE);  // already the fill colour: nothing to do
    EXPECT_EQ(Rows(*t)[0], "bbbbb#..");
    EXPECT_GT(t->version(), version) << "written back, so the renderer sees it";
}

TEST(TextureExtensionsTest, FloodFillBorderFillsUpToTheBorderColourOverAnyOtherColour) {
    // Red pixels lie both inside and outside the box: an area fill from a white seed would go
    // round them, a border fill must cover them.
    auto t = Pattern({"..r..#..", ".#####..", ".#r..#..", ".#####..", "........"});
    // Inside the black box, over white and red alike.
    TextureExtensions::FloodFillBorder(*t, 3, 2, BLUE, Color::black());
    EXPECT_EQ(Rows(*t),
              (std::vector<std::string>{"..r..#..", ".#####..", ".#bbb#..", ".#####..", "........"}));
    // Outside it, the red is filled too; the border stops the walk.
    TextureExtensions::FloodFillBorder(*t, 0, 0, BLUE, Color::black());
    EXPECT_EQ(Rows(*t),
              (std::vector<std::string>{"bbbbb#bb", "b#####bb", "b#bbb#bb", "b#####bb", "bbbbbbbb"}));
}

TEST(TextureExtensionsTest, ASeedOutsideTheTextureIsRefused) {
    // Needed for the log: each refused fill leaves one warning, 2 in all.
    testing_support::Harness h;
    auto t = Pattern({"..", ".."});
    TextureExtensions::FloodFillArea(*t, 5, 0, BLUE);
    TextureExtensions::FloodFillBorder(*t, 0, -1, BLUE, Color::black());
    EXPECT_EQ(Rows(*t), (std::vector<std::string>{"..", ".."}));
    EXPECT_EQ(h.LogCount(engine::LogLevel::Warning, "[TextureExtensions]"), 2u);
    // Coordinates are kept in 16 bits, so 70000 wraps to 70000 − 65536 = 4464 instead of being
    // refused.
    const TextureExtensions::Point p(70000, -70000);
    EXPECT_EQ(p.x, static_cast<int16_t>(70000 & 0xFFFF)) << "the low 16 bits";
}

TEST(PaintUtilitiesTest, GeometryAndColourHelpers) {
    EXPECT_FLOAT_EQ(PaintUtilities::GetDistanceBetween({1, 1}, {4, 5}), 5);
    struct Case {
        engine::Vector3 start, end, point, expected;
    };
    // The foot of the perpendicular, held to the segment: x = 3 is kept, −5 becomes 0 and 15
    // becomes 10. The last segment has no length to divide by, and its start is returned.
    for (const Case& c : std::vector<Case>{{{0, 0, 0}, {10, 0, 0}, {3, 4, 0}, {3, 0, 0}},
                                           {{0, 0, 0}, {10, 0, 0}, {-5, 2, 0}, {0, 0, 0}},
                                           {{0, 0, 0}, {10, 0, 0}, {15, -2, 0}, {10, 0, 0}},
                                           {{2, 2, 0}, {2, 2, 0}, {9, 9, 0}, {2, 2, 0}}}) {
        const engine::Vector3 got = PaintUtilities::NearestPointStrict(c.start, c.end, c.point);
        EXPECT_NEAR(got.x, c.expected.x, 1e-5);
        EXPECT_NEAR(got.y, c.expected.y, 1e-5);
    }
    EXPECT_EQ(PaintUtilities::ColorDifference({0.5f, 0.5f, 0.5f, 1}, {0.5f, 0.5f, 0.5f, 0.2f}), 0.0)
        << "alpha aside";
    // Channels are scaled by 256, not 255: 0.5 gives 128 and 0.25 gives 64, so the sum of squares
    // is 16384 + 4096 = 20480.
    EXPECT_NEAR(PaintUtilities::ColorDifference({0, 0, 0, 1}, {0.5f, 0.25f, 0, 1}), 128.0 * 128 + 64.0 * 64,
                1e-6);
    EXPECT_EQ(PaintUtilities::ColorDifference({0.1f, 0, 0, 1}, {0.1f, 0, 0, 1}), 0.0);
    const Color random = PaintUtilities::GetRandomColour();
    // The random colour is fully transparent; a caller that wants to see it must set alpha.
    EXPECT_EQ(random.a, 0);
    for (float v : {random.r, random.g, random.b}) {
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 1);
    }
}

}  // namespace
