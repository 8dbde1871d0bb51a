/*
 * These tests draw on small canvases, convert them with ToTexture and probe single pixels whose
 * values follow from the geometry. They cover colour conversion, gradients, transforms, layers,
 * blending, shadows, text and PNG output. Misuse such as unbalanced calls, bad sizes or broken
 * text must log a warning and leave the canvas usable. Coordinates start at the top left with y
 * growing downwards, and ToTexture can be called again after more drawing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "ArtTestSupport.h"
#include "art/Canvas.h"
#include "art/Png.h"
#include "engine/Mathf.h"
#include "support/Recorders.h"
#include "support/TempDir.h"

using art::Canvas;
using art::Path;
using engine::Color;
using engine::Color32;
using namespace art_test;

TEST(Canvas, FilledRedCircleIsRedInsideAndTransparentInTheCorners) {
    Canvas c(64, 64);
    c.FillCircle(32, 32, 24, Color{1, 0, 0, 1});
    auto t = c.ToTexture("circle");
    ASSERT_EQ(t->width(), 64);
    ASSERT_EQ(t->height(), 64);
    EXPECT_EQ(t->name(), "circle");
    EXPECT_EQ(t->GetPixel32(32, 32), (Color32{255, 0, 0, 255}));
    // 22 pixels from the centre is inside the radius of 24, while the last probe in the loop
    // below, at 26, is outside it.
    EXPECT_EQ(t->GetPixel32(32 + 22, 32), (Color32{255, 0, 0, 255}));
    for (auto [x, y] : {std::pair{0, 0}, {63, 0}, {0, 63}, {63, 63}, {32 + 26, 32}}) {
        EXPECT_EQ(t->GetPixel32(x, y).a, 0) << x << "," << y;
    }
    // The anti-aliased rim is partly covered yet still pure red once unpremultiplied.
    EXPECT_GT(CountPixels(*t, [](Color32 p) { return p.a > 0 && p.a < 255; }), 40);
    // A half-covered rim pixel holds red 128 at alpha 128, and dividing gives 128 * 255 / 128 =
    // 255 again. Skipping that division would leave a dark fringe.
    EXPECT_EQ(CountPixels(*t, [](Color32 p) { return p.a > 0 && !(p.r == 255 && p.g == 0 && p.b == 0); }), 0);
}

TEST(Canvas, PremultipliedPixelsComeOutAsStraightAlphaWithinOne) {
    // Each case names the premultiplied bytes the surface will hold (alpha byte, then colour
    // bytes), so the expected straight value is exact: round(byte × 255 / alpha).
    struct Case {
        int a, r, g, b;
    };
    // No colour byte exceeds its alpha, as premultiplied data requires. The last case has alpha 1,
    // where a single stored step spans the whole straight range.
    const Case cases[] = {{128, 102, 51, 26},  {128, 25, 76, 128}, {128, 1, 127, 128}, {64, 13, 38, 64},
                          {230, 11, 207, 115}, {255, 77, 0, 255},  {1, 1, 0, 1}};
    for (const auto& k : cases) {
        float a = k.a / 255.0f;
        // Works backwards from the bytes: dividing by alpha here cancels the multiplication on
        // drawing. For the first case, red is 102 / 128 = 0.797, and the expected straight value
        // is round(102 * 255 / 128) = 203.
        Color color{k.r / 255.0f / a, k.g / 255.0f / a, k.b / 255.0f / a, a};
        Canvas c(4, 4);
        c.Clear(color);
        Color32 got = c.ToTexture()->GetPixel32(1, 2);
        auto straight = [&](int v) {
            // lround returns long, so the cap is written 255L to give std::min two arguments of
            // one type.
            return static_cast<uint8_t>(std::min(255L, std::lround(v * 255.0 / k.a)));
        };
        Color32 want{straight(k.r), straight(k.g), straight(k.b), static_cast<uint8_t>(k.a)};
        EXPECT_TRUE(Near(got, want, 1)) << "alpha " << k.a << ": got " << int(got.r) << "," << int(got.g)
                                        << "," << int(got.b) << "," << int(got.a);
    }
    // The plain half-transparent colour a caller would write comes back within 1 as well.
    Canvas half(2, 2);
    half.Clear({0.8f, 0.4f, 0.2f, 0.5f});
    EXPECT_TRUE(Near(half.ToTexture()->GetPixel32(0, 0), Color32{204, 102, 51, 128}, 1));
    Canvas empty(2, 2);
    // Alpha 0 leaves nothing to divide by, so an untouched pixel must come out as all zeros.
    EXPECT_EQ(empty.ToTexture()->GetPixel32(0, 0), (Color32{0, 0, 0, 0}));
}

TEST(Canvas, TexturesRoundTripThroughDrawTextureAndKeepRowZeroAtTheTop) {
    engine::Texture src(8, 8);
    src.SetPixel32(1, 0, {200, 100, 50, 128});  // top row
    src.SetPixel32(6, 7, {10, 220, 90, 255});   // bottom row
    src.SetPixel32(3, 4, {0, 0, 255, 64});
    Canvas c(8, 8);
    c.DrawTexture(src, 0, 0);
    auto out = c.ToTexture();
    for (auto [x, y] : {std::pair{1, 0}, {6, 7}, {3, 4}, {0, 0}, {7, 7}}) {
        // The trip through premultiplied bytes loses a little: red 200 at alpha 128 is stored as
        // 100 and read back as 199.
        EXPECT_TRUE(Near(out->GetPixel32(x, y), src.GetPixel32(x, y), 2)) << x << "," << y;
    }
}

TEST(Canvas, GradientsRunFromStartToEnd) {
    Canvas c(100, 10);
    c.FillAll(art::Gradient::Linear({0, 0}, {100, 0}, Color{1, 0, 0, 1}, Color{0, 0, 1, 1}));
    auto t = c.ToTexture();
    Color32 left = t->GetPixel32(1, 5), right = t->GetPixel32(98, 5), mid = t->GetPixel32(50, 5);
    EXPECT_GT(left.r, 240);
    EXPECT_LT(left.b, 15);
    EXPECT_GT(right.b, 240);
    EXPECT_LT(right.r, 15);
    // The centre of pixel 50 is at 50.5, so red is about 126 and blue about 129, both within 4 of
    // 127.
    EXPECT_NEAR(mid.r, 127, 4);
    EXPECT_NEAR(mid.b, 127, 4);

    Canvas r(41, 41);
    // Both stops are white and only alpha falls, so the fade does not darken on its way out.
    r.FillAll(art::Gradient::Radial({20, 20}, 20, {{0, Color{1, 1, 1, 1}}, {1, Color{1, 1, 1, 0}}}));
    auto rt = r.ToTexture();
    EXPECT_GT(rt->GetPixel32(20, 20).a, 245);
    EXPECT_LT(rt->GetPixel32(20, 0).a, 10);
    EXPECT_GT(rt->GetPixel32(20, 10).a, rt->GetPixel32(20, 3).a);
}

TEST(Canvas, TransformsApplyUntilRestore) {
    Canvas c(100, 100);
    c.Save();
    c.Translate(60, 40);
    // Scaling comes after the move, so the move itself is not doubled. In the other order the
    // centre would land at (120, 80), off the canvas.
    c.Scale(2, 2);
    c.FillCircle(0, 0, 5, Color::black());  // a circle of radius 10 around (60, 40)
    c.Restore();
    c.FillCircle(10, 10, 3, Color::black());  // back in plain pixels
    auto t = c.ToTexture();
    EXPECT_EQ(t->GetPixel32(60, 40).a, 255);
    // 8 pixels from the centre is covered only if the radius of 5 was doubled.
    EXPECT_EQ(t->GetPixel32(68, 40).a, 255);
    EXPECT_EQ(t->GetPixel32(72, 40).a, 0);
    // Had the transform survived Restore, this circle would sit at (80, 60) instead.
    EXPECT_EQ(t->GetPixel32(10, 10).a, 255);
    EXPECT_EQ(t->GetPixel32(0, 0).a, 0);

    Canvas rotated(60, 60);
    rotated.Translate(30, 30);
    rotated.Rotate(engine::Mathf::PI / 2);  // clockwise on screen: +x becomes +y
    // The bar spans x 10 to 25 and y -2 to 2. After the quarter turn it covers x 28 to 32 and y 40
    // to 55 on the canvas, which holds the first probe but not the second.
    rotated.FillPath(Path::RoundedRect(10, -2, 15, 4, 0), Color::black());
    auto rt = rotated.ToTexture();
    EXPECT_EQ(rt->GetPixel32(30, 48).a, 255);
    EXPECT_EQ(rt->GetPixel32(48, 30).a, 0);
}

TEST(Canvas, UnbalancedStateCallsWarnAndLeaveTheCanvasWorking) {
    testing_support::LogRecorder log;
    Canvas c(20, 20);
    c.Restore();
    c.EndLayer();
    c.Scale(0, 1);
    // One warning for each of the three calls above. The zero scale is refused, so the circle
    // below still lands in plain pixels.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "[Canvas] "), 3u);
    c.FillCircle(10, 10, 5, Color::black());
    EXPECT_EQ(c.ToTexture()->GetPixel32(10, 10).a, 255);

    // Each bad dimension is raised to 1, with a single warning for the pair.
    Canvas tiny(0, -3);
    EXPECT_EQ(tiny.width(), 1);
    EXPECT_EQ(tiny.height(), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "[Canvas] Invalid size"), 1u);
}

TEST(Canvas, StrokeFillRulesLayersAndErase) {
    Canvas c(120, 40);
    // A 4 px outline around a square, nothing inside.
    c.StrokePath(Path::RoundedRect(4, 4, 32, 32, 0), Color::black(),
                 {.width = 4, .join = art::LineJoin::Miter});
    // Even-odd: the inner circle becomes a hole.
    Path ring = Path::Circle(60, 20, 16);
    // Both circles must be in the same path for even-odd to work: the middle is enclosed twice and
    // stays empty, while 12 pixels out it is enclosed once and filled.
    ring.Append(Path::Circle(60, 20, 8));
    c.FillPath(ring, Color::black(), art::FillRule::EvenOdd);
    // Two overlapping discs on a half-opaque layer: the overlap is not darker.
    c.BeginLayer();
    c.FillCircle(95, 20, 10, Color::black());
    c.FillCircle(105, 20, 10, Color::black());
    // The discs merge at full strength and fade together, giving 0.5 * 255, or 128. Drawn
    // separately at half strength, the overlap would reach 0.75, about 191.
    c.EndLayer(0.5f);
    auto t = c.ToTexture();
    EXPECT_EQ(t->GetPixel32(4, 20).a, 255);
    EXPECT_EQ(t->GetPixel32(20, 20).a, 0);
    EXPECT_EQ(t->GetPixel32(60, 20).a, 0);
    EXPECT_EQ(t->GetPixel32(60 + 12, 20).a, 255);
    EXPECT_NEAR(t->GetPixel32(100, 20).a, 128, 1);
    EXPECT_EQ(t->GetPixel32(100, 20).a, t->GetPixel32(90, 20).a);

    c.SetBlendMode(art::BlendMode::Erase);
    c.FillCircle(60, 20, 20, Color::white());
    EXPECT_EQ(c.ToTexture()->GetPixel32(60 + 12, 20).a, 0);
}

TEST(Canvas, ShadowFallsBeneathAndOffsetWhileTheShapeStaysOnTop) {
    Canvas c(100, 100);
    c.DrawWithShadow({.offsetX = 0, .offsetY = 12, .blur = 6, .spread = 0, .color = Color{0, 0, 0, 0.5f}},
                     [](Canvas& k) {
                         k.FillCircle(50, 40, 20, Color{0, 1, 0, 1});
                     });
    auto t = c.ToTexture();
    EXPECT_EQ(t->GetPixel32(50, 40), (Color32{0, 255, 0, 255}));
    // The disc spans y 20 to 60 and its shadow, moved down by 12, spans 32 to 72 before blurring.
    // Row 66 therefore shows shadow alone, and row 14 is clear of both.
    Color32 below = t->GetPixel32(50, 66), above = t->GetPixel32(50, 14);
    EXPECT_GT(below.a, 40);
    EXPECT_LT(below.g, 30);  // the shadow's colour, not the shape's
    EXPECT_LT(above.a, below.a / 4);
    EXPECT_EQ(t->GetPixel32(2, 2).a, 0);
}

TEST(Canvas, TextIsDrawnWhereItIsMeasuredAndGlyphOutlinesMatch) {
    art::Font font = art::Font::Letters(80);
    Canvas c(160, 140);
    art::TextExtents e = c.MeasureText("a", font);
    ASSERT_FALSE(e.ink.empty());
    // "a" sits on the baseline: its ink is above it and inside the line box.
    EXPECT_LT(e.ink.y, 0);
    // Extents are relative to the pen position on the baseline, so ink above it has negative y.
    EXPECT_NEAR(e.ink.bottom(), 0, 2.5f);
    EXPECT_GT(e.ink.height, 80 * 0.35f);
    EXPECT_LT(e.ink.height, 80 * 0.7f);
    EXPECT_GE(e.ink.y, e.logical.y);
    EXPECT_GT(c.MeasureText("g", font).ink.bottom(), 80 * 0.15f);  // descender

    c.DrawText("a", font, 30, 100, Color::black());
    art::Box drawn = c.InkBounds();
    // The measured box moved by the pen position (30, 100) must match the ink found on the canvas,
    // give or take soft edge pixels.
    EXPECT_NEAR(drawn.x, 30 + e.ink.x, 1.5f);
    EXPECT_NEAR(drawn.y, 100 + e.ink.y, 1.5f);
    EXPECT_NEAR(drawn.width, e.ink.width, 2.5f);
    EXPECT_NEAR(drawn.height, e.ink.height, 2.5f);

    Canvas outline(160, 140);
    outline.AppendGlyphPath("a", font, 30, 100);
    art::Box path = outline.PathExtents();
    EXPECT_NEAR(path.x, drawn.x, 1.5f);
    EXPECT_NEAR(path.bottom(), drawn.bottom(), 1.5f);
    art::Path copied = outline.CopyPath();
    EXPECT_FALSE(copied.empty());
    outline.NewPath();
    EXPECT_TRUE(outline.PathExtents().empty());
}

TEST(Canvas, InvalidUtf8IsRefusedWithAWarning) {
    testing_support::LogRecorder log;
    Canvas c(50, 50);
    c.DrawText("\xff\xfe", art::Font::Letters(30), 5, 40, Color::black());
    // The string begins with a valid "a" but ends in the middle of a two-byte sequence. The whole
    // string is refused, not just its tail.
    EXPECT_TRUE(c.MeasureText("a\xc3", art::Font::Letters(30)).ink.empty());
    EXPECT_TRUE(c.InkBounds().empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "[Canvas] Text is not valid UTF-8"), 2u);
}

TEST(Canvas, WritesPngFilesAndReportsFailure) {
    testing_support::TempDir dir;
    Canvas c(10, 10);
    c.FillCircle(5, 5, 4, Color{0, 0, 1, 1});
    std::string file = (dir.path() / "c.png").string();
    ASSERT_TRUE(c.WritePng(file));
    std::ifstream in(file, std::ios::binary);
    char sig[8] = {};
    in.read(sig, 8);
    // A PNG signature starts with a non-letter byte followed by "PNG", hence the offset of 1. The
    // zeroed buffer makes a short read fail here.
    EXPECT_EQ(std::string(sig + 1, 3), "PNG");
    EXPECT_TRUE(art::WritePng(*c.ToTexture(), (dir.path() / "t.png").string()));

    testing_support::LogRecorder log;
    // The parent folder does not exist, so the file cannot be opened; the call returns false and
    // logs one warning.
    EXPECT_FALSE(c.WritePng((dir.path() / "missing" / "x.png").string()));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "[Canvas] Could not write PNG"), 1u);
}
