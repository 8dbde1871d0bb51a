/*
 * These tests draw letters, emoji, buttons, shapes, clouds, scenery and a wordmark into textures
 * and judge them by probing pixels. Expected results are mostly ranges, pixel counts and
 * comparisons between two variants, so small rendering differences do not matter. Whole buffers
 * are compared where drawings must be identical or must differ. The blank-text checks create a
 * LogRecorder first and then count the warnings that the call left behind.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <utility>
#include <vector>

#include "ArtTestSupport.h"
#include "art/Buttons.h"
#include "art/Emoji.h"
#include "art/Letters.h"
#include "art/Scenery.h"
#include "art/Shapes.h"
#include "art/Wordmark.h"
#include "support/Recorders.h"

using engine::Color;
using engine::Color32;
using engine::LogLevel;
using namespace art_test;

namespace {

// The sizes are compared first and short-circuit the rest, because memcmp reads a.byteSize() bytes
// from both buffers and would overrun a smaller b.
bool SameBytes(const engine::Texture& a, const engine::Texture& b) {
    return a.width() == b.width() && a.height() == b.height() &&
           std::memcmp(a.data(), b.data(), a.byteSize()) == 0;
}

// Sorts a colour into one of eight 45-degree hue sectors, numbered 0 to 7, or returns -1 when its
// channels lie less than 60 apart and the hue means little. For example, (255, 128, 0) has a hue
// of about 30 and gives 0, while pure blue has 240 and gives 5.
int HueBucket(const Color32& c) {
    int r = c.r, g = c.g, b = c.b;
    int hi = std::max({r, g, b}), lo = std::min({r, g, b});
    if (hi - lo < 60) return -1;
    float h;
    if (hi == r)
        h = 60.0f * (g - b) / (hi - lo);
    else if (hi == g)
        h = 120 + 60.0f * (b - r) / (hi - lo);
    else
        h = 240 + 60.0f * (r - g) / (hi - lo);
    // Reds with more blue than green come out negative: (255, 0, 128) gives about -30, which
    // becomes 330 and lands in sector 7. Without the wrap the cast would truncate to 0 and merge
    // it with the oranges.
    if (h < 0) h += 360;
    return static_cast<int>(h / 45);
}

}  // namespace

// --- Letters -------------------------------------------------------------------------------

TEST(Letters, LetterTextureIsTrimmedToItsInkWithFillAndOutline) {
    const Color fill = Color::Hex(0x3FA2F2), outline = Color::Hex(0x123456);
    // The same colour at top and bottom keeps the letter's face flat, so the fill can be counted
    // below by matching a single colour.
    art::LetterStyle style{
        .text = "a", .size = 200, .fill = fill, .fillBottom = fill, .outline = outline, .padding = 6};
    auto t = art::LetterTexture(style);
    ASSERT_GT(t->width(), 40);
    ASSERT_GT(t->height(), 40);
    EXPECT_LT(t->height(), 200) << "trimmed to the x-height, not the line";
    // One less than the padding of 6, which leaves a pixel of slack for soft edges.
    EXPECT_TRUE(TransparentBorder(*t, 5));
    // Ink comes right up to the padding on every side.
    art::Box ink;
    {
        // The limits start inside out, so the first inked pixel sets all four. With no ink at all,
        // l would stay at the full width and fail the check below.
        int l = t->width(), r = -1, top = t->height(), b = -1;
        for (int y = 0; y < t->height(); ++y)
            for (int x = 0; x < t->width(); ++x)
                if (t->GetPixel32(x, y).a > 0)
                    l = std::min(l, x), r = std::max(r, x), top = std::min(top, y), b = std::max(b, y);
        EXPECT_LE(l, 8);
        EXPECT_LE(top, 8);
        // Mirrors the limit of 8 on the left: the last column is width - 1, and 8 pixels in from
        // it is width - 9.
        EXPECT_GE(r, t->width() - 9);
        EXPECT_GE(b, t->height() - 9);
    }
    // Builds a predicate for CountPixels. The colour is converted once and captured by value, so
    // the returned lambda does not depend on c after this call ends.
    auto is = [](Color c) { return [k = Color32::From(c)](Color32 p) { return Near(p, k, 3); }; };
    EXPECT_GT(CountPixels(*t, is(fill)), t->width() * t->height() / 6);
    EXPECT_GT(CountPixels(*t, is(outline)), 200);

    auto regular =
        art::LetterTexture({.text = "a", .size = 200, .weight = art::FontWeight::Regular, .fill = fill});
    EXPECT_LT(CountPixels(*regular, Opaque), CountPixels(*t, Opaque)) << "bold has heavier strokes";
    // An "l" rises above the x-height, so its trimmed texture must be taller than that of "a" at
    // the same size.
    EXPECT_GT(art::LetterTexture({.text = "l", .size = 200})->height(), t->height());
}

TEST(Letters, GlyphPathSitsOnTheBaselineAndBlankTextFallsBack) {
    art::Font font = art::Font::Letters(100);
    art::Box a = art::GlyphPath("a", font).Bounds();
    art::Box g = art::GlyphPath("g", font, 10, 50).Bounds();
    // Here y grows downwards from a baseline at 0, so the letter's top is negative and its bottom
    // is near 0. The tolerance allows for a round letter dipping slightly past the line.
    EXPECT_NEAR(a.bottom(), 0, 3);
    EXPECT_LT(a.y, -30);
    EXPECT_GT(g.bottom(), 50 + 15) << "g descends below its baseline at y = 50";
    EXPECT_GT(g.x, 10);

    testing_support::LogRecorder log;
    // A space has no ink to trim to, so the width falls back to the requested size and the texture
    // stays clear.
    auto blank = art::LetterTexture({.text = " ", .size = 64});
    EXPECT_EQ(blank->width(), 64);
    EXPECT_EQ(CountPixels(*blank, Inked), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning, "[Letters] No ink"), 1u);
}

// --- Emoji ---------------------------------------------------------------------------------

TEST(Emoji, PictureIsInColourWithAWhiteHaloAndClearCorners) {
    auto t = art::EmojiTexture({.text = "🍎", .size = 160});
    ASSERT_EQ(t->width(), 160);
    // The red count below covers the central 80 by 80 box, which is 6400 pixels, and needs more
    // than 160 * 160 / 20 = 1280 of them, a fifth.
    int s = t->width();
    // The apple is red: colour comes from the emoji font, not from a monochrome fallback.
    EXPECT_GT(CountPixels(*t, s / 4, s / 4, 3 * s / 4, 3 * s / 4,
                          [](Color32 p) { return Saturated(p) && p.r > p.g + 80; }),
              s * s / 20);
    EXPECT_GT(CountPixels(*t, Whitish), s * 4) << "a halo surrounds the picture";
    for (auto [x, y] : {std::pair{0, 0}, {s - 1, 0}, {0, s - 1}, {s - 1, s - 1}})
        EXPECT_EQ(t->GetPixel32(x, y).a, 0);

    // The same picture without a halo serves as the control. It is held to half the count and not
    // to zero, since the picture may have pale pixels of its own.
    auto bare = art::EmojiTexture({.text = "🍎", .size = 160, .halo = 0});
    EXPECT_LT(CountPixels(*bare, Whitish), CountPixels(*t, Whitish) / 2);

    testing_support::LogRecorder log;
    EXPECT_EQ(CountPixels(*art::EmojiTexture({.text = "", .size = 32}), Inked), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning, "[Emoji] "), 1u);
}

// --- Buttons and icons ---------------------------------------------------------------------

TEST(Buttons, EveryIconIsDrawnWhiteOnItsDiscWithShadowBeneath) {
    const Color base = Color::Hex(0x4CC96B);
    // Textures are kept in the order of AllIcons(), so that an index in the pairwise comparison
    // also finds the icon's name.
    std::vector<engine::TexturePtr> all;
    for (art::Icon icon : art::AllIcons()) {
        SCOPED_TRACE(std::string(art::IconName(icon)));
        auto t = art::ButtonTexture({.icon = icon, .diameter = 100, .color = base});
        int side = art::ButtonTextureSide(100);
        ASSERT_EQ(t->width(), side);
        // Probes are offsets from the centre. With a disc radius of 50, c + 36 falls on the face,
        // c + 47 near the lower edge and c + 54 just outside.
        int c = side / 2;
        // The icon: white pixels in the middle of the disc.
        EXPECT_GT(CountPixels(*t, c - 30, c - 30, c + 30, c + 30,
                              [](Color32 p) { return p.a == 255 && p.r > 240 && p.g > 240 && p.b > 240; }),
                  250);
        // The disc's face near its edge keeps the button's hue; the rim below it is darker.
        Color32 face = t->GetPixel32(c + 36, c - 4), rim = t->GetPixel32(c, c + 47);
        EXPECT_EQ(face.a, 255);
        // The base colour has green 201 and red 76, a lead of 125, so a lead of 40 leaves room for
        // shading.
        EXPECT_GT(face.g, face.r + 40);
        EXPECT_LT(rim.g, face.g);
        // Shadow under the disc, nothing above it; corners clear.
        EXPECT_GT(t->GetPixel32(c, c + 54).a, t->GetPixel32(c, c - 54).a + 20);
        EXPECT_EQ(t->GetPixel32(0, 0).a, 0);
        EXPECT_EQ(t->GetPixel32(side - 1, side - 1).a, 0);
        all.push_back(t);
    }
    // Starting j at i + 1 compares each pair once and never a texture with itself.
    for (size_t i = 0; i < all.size(); ++i)
        for (size_t j = i + 1; j < all.size(); ++j)
            EXPECT_FALSE(SameBytes(*all[i], *all[j]))
                << art::IconName(art::AllIcons()[i]) << " and " << art::IconName(art::AllIcons()[j])
                << " look the same";
}

TEST(Buttons, IconNamesRoundTrip) {
    std::set<std::string_view> names;
    for (art::Icon icon : art::AllIcons()) {
        names.insert(art::IconName(icon));
        EXPECT_EQ(art::IconFromName(art::IconName(icon)), icon);
    }
    // A set drops duplicates, so equal sizes prove that no two icons share a name.
    EXPECT_EQ(names.size(), art::AllIcons().size());
    EXPECT_EQ(art::IconFromName("play"), art::Icon::Play);
    EXPECT_EQ(art::IconFromName("parent"), art::Icon::Parent);
    // Lookup is case-sensitive, and a name that matches nothing gives an empty optional.
    EXPECT_EQ(art::IconFromName("Play"), std::nullopt);
}

// --- Shapes --------------------------------------------------------------------------------

TEST(Shapes, StarVariantsDifferWhereTheyShould) {
    auto filled = art::StarTexture(100);
    auto outline = art::StarTexture(100, {.variant = art::StarVariant::Outline});
    auto glow = art::StarTexture(100, {.variant = art::StarVariant::Glow});
    Color32 centre = filled->GetPixel32(50, 55);
    EXPECT_EQ(centre.a, 255);
    EXPECT_GT(centre.r, 230);
    EXPECT_GT(centre.g, 170);
    EXPECT_LT(centre.b, 120);
    EXPECT_LT(outline->GetPixel32(50, 55).a, 160) << "an unearned star is see-through";
    EXPECT_GT(CountPixels(*outline, [](Color32 p) { return p.a > 200; }), 100) << "but has a rim";
    // Only the glow reaches between the tips, far from the star's body.
    EXPECT_EQ(filled->GetPixel32(50, 96).a, 0);
    EXPECT_GT(glow->GetPixel32(50, 92).a, 0);
    EXPECT_GT(CountPixels(*glow, Inked), CountPixels(*filled, Inked));
}

TEST(Shapes, SoftShapesFadeTheRightWay) {
    auto bubble = art::BubbleTexture(100);
    EXPECT_LT(bubble->GetPixel32(50, 50).a, 80) << "see-through in the middle";
    // Comparing with three times the middle's alpha checks the contrast, whatever the bubble's
    // overall strength.
    EXPECT_GT(bubble->GetPixel32(50, 97).a, bubble->GetPixel32(50, 50).a * 3) << "bright at the rim";
    EXPECT_EQ(bubble->GetPixel32(0, 0).a, 0);

    auto particle = art::ParticleTexture(64, Color::white());
    EXPECT_GT(particle->GetPixel32(32, 32).a, 240);
    EXPECT_GT(particle->GetPixel32(32, 16).a, particle->GetPixel32(32, 4).a);
    EXPECT_LT(particle->GetPixel32(32, 0).a, 12);

    const Color shade{0.1f, 0.1f, 0.2f, 0.4f};
    auto blob = art::BlobShadowTexture(120, 40, shade);
    // The centre carries the shade's full alpha: 0.4 * 255 = 102.
    EXPECT_NEAR(blob->GetPixel32(60, 20).a, 102, 3);
    EXPECT_GT(blob->GetPixel32(60, 20).a, blob->GetPixel32(100, 20).a);
    EXPECT_EQ(blob->GetPixel32(0, 0).a, 0);

    auto heart = art::HeartTexture(100);
    EXPECT_TRUE(Saturated(heart->GetPixel32(50, 60)));
    EXPECT_EQ(heart->GetPixel32(50, 98).a, 0);
    EXPECT_EQ(heart->GetPixel32(2, 2).a, 0);

    auto sparkle = art::SparkleTexture(80);
    EXPECT_TRUE(Whitish(sparkle->GetPixel32(40, 40)));
    EXPECT_GT(sparkle->GetPixel32(40, 5).a, sparkle->GetPixel32(10, 10).a)
        << "tips reach further than the diagonals";
}

TEST(Shapes, CloudsAreWhiteAndVaryBySeed) {
    auto a = art::CloudTexture(200, {.seed = 1});
    auto again = art::CloudTexture(200, {.seed = 1});
    auto b = art::CloudTexture(200, {.seed = 2});
    EXPECT_TRUE(SameBytes(*a, *again));
    EXPECT_FALSE(SameBytes(*a, *b));
    EXPECT_GT(CountPixels(*a, Whitish), 200 * 40);
    EXPECT_TRUE(TransparentBorder(*a, 1));
}

// --- Scenery and wordmark ------------------------------------------------------------------

TEST(Scenery, SkyRunsTopToBottomAndHillsTileAndReplay) {
    auto sky = art::SkyTexture(10, 200, Color::Hex(0x78C6F0), Color::Hex(0xD6F5FA));
    // The tolerance covers sampling at pixel centres. Half a row into a linear fade over 200 rows,
    // red has moved by only about 94 * 0.5 / 200 = 0.2.
    EXPECT_TRUE(Near(sky->GetPixel32(5, 0), Color32{0x78, 0xC6, 0xF0, 255}, 2));
    EXPECT_TRUE(Near(sky->GetPixel32(5, 199), Color32{0xD6, 0xF5, 0xFA, 255}, 2));

    art::HillsStyle style{.width = 400, .height = 200, .seed = 5};
    auto hills = art::HillsTexture(style);
    EXPECT_TRUE(SameBytes(*hills, *art::HillsTexture(style)));
    style.seed = 6;
    EXPECT_FALSE(SameBytes(*hills, *art::HillsTexture(style)));
    // A step of 37 samples eleven columns, from 0 to 370.
    for (int x = 0; x < 400; x += 37) {
        EXPECT_EQ(hills->GetPixel32(x, 0).a, 0) << x;
        EXPECT_EQ(hills->GetPixel32(x, 199).a, 255) << x;
    }
    // The left edge continues the right edge: the ridge (first inked row) meets itself.
    auto ridgeTop = [&](int x) {
        // Alpha above 128 skips the faint part of a soft edge. A column without ink gives the
        // height, one past the last row.
        for (int y = 0; y < hills->height(); ++y)
            if (hills->GetPixel32(x, y).a > 128) return y;
        return hills->height();
    };
    // When the picture is tiled, column 399 sits next to column 0, so their ridges may differ only
    // by the slope of one pixel step.
    EXPECT_NEAR(ridgeTop(0), ridgeTop(399), 3);
    EXPECT_TRUE(Near(hills->GetPixel32(0, 190), hills->GetPixel32(399, 190), 3));
}

TEST(Wordmark, TheStickerUnderTheLettersIsOnePieceWithoutSeams) {
    // Nothing see-through may be shut in by the sticker: every pixel that is not opaque is
    // reached from the border through other pixels that are not opaque. (Seams were slivers of
    // sky shut in a counter of "b" and between "l" and "y".)
    for (const char* text : {"Zorbly", "bly"}) {
        SCOPED_TRACE(text);
        auto t = art::WordmarkTexture({.text = text});
        const int w = t->width(), h = t->height();
        // One flag per pixel, row by row. The explicit stack replaces recursion, whose depth would
        // grow with the size of the picture.
        std::vector<char> reached(static_cast<size_t>(w) * h, 0);
        std::vector<std::pair<int, int>> stack;
        auto visit = [&](int x, int y) {
            // Checking the bounds here lets callers pass neighbours of edge pixels without testing
            // them first.
            if (x < 0 || y < 0 || x >= w || y >= h) return;
            char& r = reached[static_cast<size_t>(y) * w + x];
            if (r || t->GetPixel32(x, y).a >= 250) return;
            // Marking before pushing means a pixel enters the stack at most once, which also
            // guarantees that the loop ends.
            r = 1;
            stack.emplace_back(x, y);
        };
        for (int x = 0; x < w; ++x) visit(x, 0), visit(x, h - 1);
        for (int y = 0; y < h; ++y) visit(0, y), visit(w - 1, y);
        while (!stack.empty()) {
            // The coordinates are copied out before the pop, since visit may push and reallocate
            // the stack.
            auto [x, y] = stack.back();
            stack.pop_back();
            // Only the four direct neighbours count, so a gap that touches the outside merely at a
            // corner is still shut in.
            visit(x - 1, y), visit(x + 1, y), visit(x, y - 1), visit(x, y + 1);
        }
        int shutIn = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                shutIn += !reached[static_cast<size_t>(y) * w + x] && t->GetPixel32(x, y).a < 250;
        EXPECT_EQ(shutIn, 0);
    }
}

TEST(Wordmark, LettersComeInSeveralColoursOnAWideBanner) {
    auto t = art::WordmarkTexture({.size = 120});
    EXPECT_GT(t->width(), t->height() * 2);
    EXPECT_TRUE(TransparentBorder(*t, 1));
    std::set<int> hues;
    for (int y = 0; y < t->height(); y += 2)
        for (int x = 0; x < t->width(); x += 2) {
            Color32 p = t->GetPixel32(x, y);
            // Fully opaque pixels only, which leaves out the soft outer edge; greys and whites are
            // dropped by the -1 from HueBucket.
            if (p.a == 255 && HueBucket(p) >= 0) hues.insert(HueBucket(p));
        }
    EXPECT_GE(hues.size(), 4u);

    testing_support::LogRecorder log;
    auto blank = art::WordmarkTexture({.text = "  ", .size = 50});
    EXPECT_EQ(CountPixels(*blank, Inked), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning, "[Wordmark] "), 1u);
}
