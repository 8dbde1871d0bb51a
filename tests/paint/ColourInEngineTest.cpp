// The colouring engine on small hand-made canvases: where stamps land, how they are spaced along
// a line, how they clip and blend, and what they mark as changed.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "paint/ColourInEngine.h"
#include "paint/PaintTestSupport.h"

using engine::Color;
using engine::Color32;
using engine::Vector3;
using Marrowind::Paint::ColourInEngine;
using namespace paint_test;

namespace {

// A tap is a line whose two ends are the same point. The 3 × 3 brush makes one stamp cover 9
// pixels.
TEST(ColourInEngineTest, ATapStampsOnceUnlessWithinSpacingOfTheLastStamp) {
    ColourInEngine engine(Canvas(40, 40), SolidBrush(3));
    const Vector3 tap{20.7f, 10.2f, 0};
    engine.DrawLineBrush(tap, tap, Color::black(), 5, 1);
    EXPECT_EQ(engine.stampCount(), 1u);
    EXPECT_EQ(engine.lastDrawPoint(), (engine::Vector2{20, 10})) << "truncated to the pixel";
    EXPECT_EQ(At(*engine.texture, 20, 10).a, 255);
    EXPECT_EQ(Covered(*engine.texture), 9);

    // A second tap within spacing of it, even in a new stroke, adds nothing; farther on it does.
    engine.DrawLineBrush({24, 13, 0}, {24, 13, 0}, Color::black(), 5, 1);
    // The gap is 4 across and 3 up from the last stamp at (20, 10), exactly 5. The last stamp is
    // remembered across separate calls, so a new stroke does not start afresh.
    EXPECT_EQ(engine.stampCount(), 1u) << "5 away: not strictly farther than the spacing";
    engine.DrawLineBrush({30, 10, 0}, {30, 10, 0}, Color::black(), 5, 1);
    EXPECT_EQ(engine.stampCount(), 2u);
}

TEST(ColourInEngineTest, SpacingNeedsAStrictlyGreaterDistanceAlongTheLine) {
    ColourInEngine engine(Canvas(40, 40), SolidBrush(1));
    engine.DrawLineBrush({10, 10, 0}, {10, 10, 0}, Color::black(), 5, 1);
    engine.DrawLineBrush({10, 10, 0}, {15, 10, 0}, Color::black(), 5, 1);
    EXPECT_EQ(engine.stampCount(), 1u) << "5 across is not more than 5";
    EXPECT_EQ(At(*engine.texture, 15, 10).a, 0);
    // Distance counts from the last stamp at (10, 10), not from the end of the previous line.
    // Measured from (15, 10), this one-pixel line would never stamp.
    engine.DrawLineBrush({15, 10, 0}, {15, 11, 0}, Color::black(), 5, 1);
    EXPECT_EQ(engine.stampCount(), 2u) << "5 across and 1 up is about 5.1";
    EXPECT_EQ(At(*engine.texture, 15, 11).a, 255);

    // A long line stamps every sixth pixel with spacing 5, in either direction.
    ColourInEngine line(Canvas(100, 10), SolidBrush(1));
    line.DrawLineBrush({90, 5, 0}, {0, 5, 0}, Color::black(), 5, 1);
    // From 90 down to 0 in steps of 6, both ends included, makes 90 / 6 + 1 = 16 stamps.
    EXPECT_EQ(line.stampCount(), 16u);
    for (int x = 90; x >= 0; x -= 6) EXPECT_EQ(At(*line.texture, x, 5).a, 255) << x;
}

TEST(ColourInEngineTest, StampsAreClippedToTheCanvasAndWhollyOutsideOnesSkipped) {
    // The covered counts follow from clipping the block on each axis: at (19, 19) it spans 15 to
    // 22 and keeps 15 to 19, so 5 × 5 = 25. At (1, 10) it keeps x 0 to 4 over 8 full rows, which
    // is 40.
    struct Case {
        const char* what;
        int x, y;
        int covered;
    };
    // An 8 × 8 brush on a 20 × 20 canvas covers the block from x − 4 to x + 3.
    for (const Case& c : std::vector<Case>{{"inside", 10, 10, 64},
                                           {"centred on the bottom-left corner: a quarter", 0, 0, 16},
                                           {"centred on the top-right corner", 19, 19, 25},
                                           {"half off the left edge", 1, 10, 40},
                                           {"just beyond the right edge", 24, 10, 0},
                                           {"far away", -500, 900, 0}}) {
        // A fresh canvas for each case keeps the coverage of one from adding to the next.
        ColourInEngine engine(Canvas(20, 20), SolidBrush(8));
        engine.BrushPaint(c.x, c.y, Color::black(), 1);
        EXPECT_EQ(Covered(*engine.texture), c.covered) << c.what;
        // A stamp wholly outside is not counted as a stamp either.
        EXPECT_EQ(engine.stampCount(), c.covered > 0 ? 1u : 0u) << c.what;
    }
    // The count of 16 alone would not tell which part of the brush was kept; these pixels pin it
    // to x and y from 0 to 3.
    ColourInEngine corner(Canvas(20, 20), SolidBrush(8));
    corner.BrushPaint(0, 0, Color::black(), 1);
    EXPECT_EQ(At(*corner.texture, 3, 3).a, 255);
    EXPECT_EQ(At(*corner.texture, 4, 0).a, 0);
    EXPECT_EQ(At(*corner.texture, 0, 4).a, 0);

    // A brush bigger than the canvas covers it all and nothing beyond.
    ColourInEngine small(Canvas(5, 3), SolidBrush(16));
    small.BrushPaint(2, 1, Color::black(), 1);
    EXPECT_EQ(Covered(*small.texture), 15);
}

// Each stamp adds 64 to the alpha, so the fourth would reach 256 and stops at 255. Red closes
// about a quarter of its remaining gap each time, which after six stamps is roughly 0.82 of full,
// just above the 200 asked for.
TEST(ColourInEngineTest, AlphaAccumulatesToFullAndColourMovesTowardsTheBrushColour) {
    ColourInEngine engine(Canvas(4, 4), SolidBrush(1, 64));
    const Color red{1, 0, 0, 1};
    std::vector<int> alphas;
    for (int i = 0; i < 6; ++i) {
        engine.BrushPaint(1, 1, red, 1);
        alphas.push_back(At(*engine.texture, 1, 1).a);
    }
    EXPECT_EQ(alphas, (std::vector<int>{64, 128, 192, 255, 255, 255})) << "saturates at opaque";
    EXPECT_GT(At(*engine.texture, 1, 1).r, 200);
    EXPECT_EQ(At(*engine.texture, 1, 1).g, 0);

    // Opacity scales the coverage; a colour's alpha plays no part.
    ColourInEngine half(Canvas(4, 4), SolidBrush(1));
    half.BrushPaint(0, 0, red, 0.5f);
    // Half of 255 is 127.5, which rounds up to 128.
    EXPECT_EQ(At(*half.texture, 0, 0), (Color32{128, 0, 0, 128}));
    ColourInEngine seeThrough(Canvas(4, 4), SolidBrush(1));
    seeThrough.BrushPaint(0, 0, {1, 0, 0, 0}, 0.5f);
    EXPECT_EQ(At(*seeThrough.texture, 0, 0), (Color32{128, 0, 0, 128}));
}

TEST(ColourInEngineTest, BytesMatchTheFloatFormulaForAnyCanvasBrushColourAndOpacity) {
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(7);
    auto byte = [&] { return static_cast<uint8_t>(random() % 256); };
    // Two of the opacities lie outside 0 to 1 on purpose: 1.7 overshoots the brush colour and -0.2
    // moves away from it, and the engine must still agree with the formula.
    for (const auto& [colour, opacity] : std::vector<std::pair<Color, float>>{{{0.3f, 0.6f, 0.9f, 0}, 1.0f},
                                                                              {{1, 1, 1, 1}, 0.37f},
                                                                              {{0, 0.5f, 0.25f, 1}, 1.7f},
                                                                              {{0.1f, 0, 1, 1}, -0.2f}}) {
        auto canvas = Canvas(9, 7);
        auto brush = SolidBrush(5);
        for (size_t i = 0; i < canvas->byteSize(); ++i) canvas->mutableData()[i] = byte();
        // Some pixels already hold the colour at full coverage, where strokes end up.
        const Color32 reached = Color32::From({colour.r, colour.g, colour.b, 1});
        for (int x = 0; x < 9; x += 2) canvas->SetPixel32(x, 3, reached);
        // Starting at byte 3 and stepping by 4 touches only the brush's alpha, the one channel the
        // formula below reads from it.
        for (size_t i = 3; i < brush->byteSize(); i += 4) brush->mutableData()[i] = byte();
        // BrushPaint changes the canvas in place, so the old bytes have to be copied first to work
        // out the expected ones.
        std::vector<uint8_t> before(canvas->data(), canvas->data() + canvas->byteSize());
        ColourInEngine engine(canvas, brush);
        engine.BrushPaint(4, 3, colour, opacity);
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 9; ++x) {
                // Maps a canvas pixel to the brush pixel over it. The 5-wide brush is centred on
                // (4, 3), so canvas x 2 to 6 and y 1 to 5 map to 0 to 4.
                const int bx = x - 4 + 2, by = y - 3 + 2;
                // Rows are stored from the top down while y counts from the bottom, hence 6 - y.
                // Pixel (2, 6) is in the first stored row, at byte 8.
                const size_t p = (static_cast<size_t>(6 - y) * 9 + static_cast<size_t>(x)) * 4;
                Color c{before[p] / 255.0f, before[p + 1] / 255.0f, before[p + 2] / 255.0f,
                        before[p + 3] / 255.0f};
                // Pixels outside the brush keep their old value in c, so the comparison also
                // proves that they were left untouched.
                if (bx >= 0 && bx < 5 && by >= 0 && by < 5) {
                    const float t = At(*brush, bx, by).a / 255.0f * opacity;
                    c.r += t * (colour.r - c.r);
                    c.g += t * (colour.g - c.g);
                    c.b += t * (colour.b - c.b);
                    c.a += t;
                }
                EXPECT_EQ(At(*canvas, x, y), Color32::From(c)) << x << "," << y << " opacity " << opacity;
            }
    }
}

TEST(ColourInEngineTest, OneLineIsOneChangeOfTheRectangleItsStampsTouched) {
    ColourInEngine engine(Canvas(100, 50), SolidBrush(4));
    // Whoever follows the texture asks what changed since a version it knows. The line below makes
    // six stamps and must still raise the version only once.
    const uint64_t start = engine.texture->version();
    engine.DrawLineBrush({10, 10, 0}, {40, 10, 0}, Color::black(), 5, 1);
    EXPECT_EQ(engine.texture->version(), start + 1);
    // Stamps at x 10, 16, …, 40 on row 10 cover x 8..41 and rows 8..11 (texture rows 38..41).
    EXPECT_EQ(engine.texture->ChangedSince(start), (engine::PixelRect{8, 38, 34, 4}));
    // A line that stamps nothing changes nothing.
    const uint64_t after = engine.texture->version();
    // The end is about 1.4 from the last stamp at (40, 10), well within the spacing.
    engine.DrawLineBrush({40, 10, 0}, {41, 11, 0}, Color::black(), 5, 1);
    EXPECT_EQ(engine.texture->version(), after);
    // The point is truncated to pixel (40, 10), which black covered fully. A bare pixel and a
    // point off the canvas both read as 0.
    EXPECT_FLOAT_EQ(engine.GetCurrentSection({40.9f, 10.5f, 0}), 1.0f);
    EXPECT_FLOAT_EQ(engine.GetCurrentSection({60, 30, 0}), 0.0f);
    EXPECT_FLOAT_EQ(engine.GetCurrentSection({-3, 900, 0}), 0.0f);

    // Destroy lets go of the texture, and a line drawn afterwards must return quietly rather than
    // touch it.
    engine.Destroy();
    engine.DrawLineBrush({10, 10, 0}, {40, 40, 0}, Color::black(), 5, 1);  // nothing left to paint
    EXPECT_EQ(engine.texture, nullptr);
}

}  // namespace
