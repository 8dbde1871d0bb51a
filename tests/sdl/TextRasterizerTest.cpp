// The text hook: texts become textures of their box, laid out as asked, drawn once per request.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "platform/sdl/TextRasterizer.h"
#include "support/Harness.h"

using namespace engine;

namespace {

// Renders short texts into 400 by 200 textures and judges them by the bounding box of their solid
// pixels, so the checks do not depend on exact glyph shapes. Request fills in a standard request,
// a test changes what it is about, and InkOf measures the texture that Render returns. The caching
// test looks instead at texture identity and at the rasteriser's counters.
struct Ink {
    int left = -1, right = -1, top = -1, bottom = -1;
    bool any() const { return left >= 0; }
};

Ink InkOf(const Texture& t) {
    Ink ink;
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x) {
            // Pixels below half alpha are the soft edges of glyphs; skipping them keeps a faint
            // fringe from widening the box.
            if (t.GetPixel32(x, y).a < 128) continue;
            if (!ink.any()) {
                // The first solid pixel sets all four edges, because the starting -1 would win
                // every later min.
                ink = {x, x, y, y};
                continue;
            }
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ink.top = std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y);
        }
    return ink;
}

TextRequest Request(std::string text, TextAnchor alignment = TextAnchor::UpperLeft) {
    TextRequest r;
    r.text = std::move(text);
    r.fontFamily = "Andika";
    r.fontSize = 32;
    r.color = Color::Hex(0x3366CC);
    r.alignment = alignment;
    r.width = 400;
    r.height = 200;
    return r;
}

TEST(TextRasterizerTest, TextFillsItsBoxWhereTheAnchorSays) {
    sdl::TextRasterizer text;
    struct Case {
        TextAnchor anchor;
        bool nearLeft, nearRight, nearTop, nearBottom;
    };
    const Case cases[] = {
        {TextAnchor::UpperLeft, true, false, true, false},
        {TextAnchor::MiddleCenter, false, false, false, false},
        {TextAnchor::LowerRight, false, true, false, true},
    };
    for (const Case& c : cases) {
        TexturePtr t = text.Render(Request("Hello", c.anchor));
        ASSERT_TRUE(t);
        EXPECT_EQ(t->width(), 400);
        EXPECT_EQ(t->height(), 200);
        Ink ink = InkOf(*t);
        ASSERT_TRUE(ink.any());
        EXPECT_EQ(ink.left < 20, c.nearLeft) << ink.left;
        EXPECT_EQ(ink.right > 380, c.nearRight) << ink.right;
        EXPECT_EQ(ink.top < 20, c.nearTop) << ink.top;
        EXPECT_EQ(ink.bottom > 180, c.nearBottom) << ink.bottom;
        if (c.anchor == TextAnchor::MiddleCenter) {
            // Integer middles and uneven glyph shapes make exact centring impossible, hence the
            // tolerances.
            EXPECT_NEAR((ink.left + ink.right) / 2, 200, 6);
            EXPECT_NEAR((ink.top + ink.bottom) / 2, 100, 10);
        }
    }
    // Glyphs carry the requested colour.
    TexturePtr t = text.Render(Request("H"));
    Ink ink = InkOf(*t);
    // Two pixels in from the left edge, at mid-height, lies inside the stem of the H, clear of its
    // blended edge.
    Color32 mid = t->GetPixel32(ink.left + 2, (ink.top + ink.bottom) / 2);
    EXPECT_NEAR(mid.r, 0x33, 3);
    EXPECT_NEAR(mid.g, 0x66, 3);
    EXPECT_NEAR(mid.b, 0xCC, 3);
}

TEST(TextRasterizerTest, LongLinesWrapAtTheBoxWidthOnlyWhenAsked) {
    sdl::TextRasterizer text;
    // Request leaves wrap alone, so this case also relies on wrapping being the default.
    TextRequest wrapped = Request("one two three four five six seven eight");
    TextRequest single = wrapped;
    single.wrap = false;
    Ink a = InkOf(*text.Render(wrapped)), b = InkOf(*text.Render(single));
    EXPECT_GT(a.bottom - a.top, 2 * (b.bottom - b.top)) << "wrapped onto several lines";
    EXPECT_LE(a.right, 400);
    // Column 399 is the last of the box, so ink there means the line was cut off at the edge.
    EXPECT_EQ(b.right, 399) << "an unwrapped line runs past the box";
    TextRequest lines = Request("a\nb\nc");
    Ink c = InkOf(*text.Render(lines));
    // Three lines span two line steps plus a letter's height, hence more than 64 pixels at size
    // 32.
    EXPECT_GT(c.bottom - c.top, 2 * 32);
}

TEST(TextRasterizerTest, EachRequestIsRasterisedOnce) {
    testing_support::Harness h;
    sdl::TextRasterizer text(2);
    text.Install();
    ASSERT_TRUE(Text::HasRenderHook());
    TexturePtr first = text.Render(Request("Hi"));
    EXPECT_EQ(text.Render(Request("Hi")), first);
    EXPECT_EQ(text.renderCount(), 1u);
    TextRequest bigger = Request("Hi");
    bigger.fontSize = 40;
    // The font size is part of what identifies a request; holding first also keeps its address
    // from being reused.
    EXPECT_NE(text.Render(bigger), first);
    text.Render(Request("Other"));
    EXPECT_EQ(text.cachedCount(), 2u) << "the least recently used request is dropped";
    text.Render(Request("Hi"));
    // Renders so far: Hi at 32, Hi at 40, Other, which pushed out Hi at 32, and now that one
    // again.
    EXPECT_EQ(text.renderCount(), 4u);
    TextRequest empty = Request("");
    EXPECT_EQ(text.Render(empty), nullptr);
}

}  // namespace
