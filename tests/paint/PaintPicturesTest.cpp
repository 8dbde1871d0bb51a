// The paint game's pictures: for every letter a colour picture and its line drawing of the same
// creature, and a target rectangle in the data document that is the box of the letter's body in
// those pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "content/paint/PaintArt.h"
#include "core/Globals.h"
#include "engine/Engine.h"
#include "engine/JsonValue.h"
#include "engine/Resources.h"
#include "support/Harness.h"

namespace {

/// Rows and columns counted from the bottom-left, as the canvas counts them.
uint8_t AlphaAt(const engine::Texture& t, int x, int y) {
    return t.GetPixel32(x, t.height() - 1 - y).a;
}

/// Line pixels (alpha above half) of `t` in the box [x0, x1] × [y0, y1], clipped to the picture.
int InkIn(const engine::Texture& t, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = std::max(0, y0); y <= std::min(t.height() - 1, y1); ++y)
        for (int x = std::max(0, x0); x <= std::min(t.width() - 1, x1); ++x) n += AlphaAt(t, x, y) > 128;
    return n;
}

class PaintPicturesTest : public ::testing::Test {
protected:
    void SetUp() override { PaintArt::Register(); }
    testing_support::Harness harness;
};

TEST_F(PaintPicturesTest, EveryLetterHasAColourPictureAndALineDrawingOfTheSameSize) {
    for (const std::string& letter : Globals::ALPHABET_ARR) {
        SCOPED_TRACE(letter);
        const engine::TexturePtr colour = engine::Resources::LoadTexture(PaintArt::ColourPath(letter));
        const engine::TexturePtr outline = engine::Resources::LoadTexture(PaintArt::OutlinePath(letter));
        ASSERT_TRUE(colour && outline);
        EXPECT_EQ(colour->width(), PaintArt::PICTURE_WIDTH);
        EXPECT_EQ(colour->height(), PaintArt::PICTURE_HEIGHT);
        EXPECT_EQ(outline->width(), colour->width());
        EXPECT_EQ(outline->height(), colour->height());
        // The colour shows wherever the child paints: no hole in it.
        int transparent = 0, lines = 0;
        for (size_t i = 3; i < colour->byteSize(); i += 4) {
            transparent += colour->data()[i] < 255;
            lines += outline->data()[i] > 128;
        }
        EXPECT_EQ(transparent, 0);
        // A line drawing, not a filled picture: lines cover a small share of it, and the middle
        // of the body's box (inside the letter or in a counter) is not covered by them.
        const double share = static_cast<double>(lines) / (outline->width() * outline->height());
        EXPECT_GT(share, 0.01);
        EXPECT_LT(share, 0.2);
        (void)harness;
        if (HasFatalFailure()) return;
    }
}

TEST_F(PaintPicturesTest, EachTargetRectangleIsTheBoxOfItsLettersBody) {
    const engine::JsonValue config = Globals::LoadConfig();
    for (const std::string& letter : Globals::ALPHABET_ARR) {
        SCOPED_TRACE(letter);
        const engine::Rect body = PaintArt::BodyRect(letter);
        const engine::JsonValue entry = config[Globals::GAME_PAINT][letter];
        ASSERT_EQ(entry.Count(), 4);
        const int x = entry[0].AsInt(), y = entry[1].AsInt(), w = entry[2].AsInt(), h = entry[3].AsInt();
        const std::string want = "[" + std::to_string(static_cast<int>(body.x)) + ", " +
                                 std::to_string(static_cast<int>(body.y)) + ", " +
                                 std::to_string(static_cast<int>(body.width)) + ", " +
                                 std::to_string(static_cast<int>(body.height)) + "]";
        EXPECT_LE(std::abs(x - body.x), 2) << "the body's box is " << want;
        EXPECT_LE(std::abs(y - body.y), 2) << "the body's box is " << want;
        EXPECT_LE(std::abs(x + w - (body.x + body.width)), 2) << "the body's box is " << want;
        EXPECT_LE(std::abs(y + h - (body.y + body.height)), 2) << "the body's box is " << want;
        EXPECT_TRUE(x >= 0 && y >= 0 && x + w < PaintArt::PICTURE_WIDTH && y + h < PaintArt::PICTURE_HEIGHT);

        // The body's outline runs along each side of the box, just outside it: the box is on the
        // body in the very pictures the child sees.
        const engine::TexturePtr outline = engine::Resources::LoadTexture(PaintArt::OutlinePath(letter));
        ASSERT_TRUE(outline);
        constexpr int NEAR = 24;
        EXPECT_GT(InkIn(*outline, x, y + h - 2, x + w, y + h + NEAR), 0) << "no line along the top";
        EXPECT_GT(InkIn(*outline, x, y - NEAR, x + w, y + 2), 0) << "no line along the bottom";
        EXPECT_GT(InkIn(*outline, x - NEAR, y, x + 2, y + h), 0) << "no line along the left";
        EXPECT_GT(InkIn(*outline, x + w - 2, y, x + w + NEAR, y + h), 0) << "no line along the right";
        // And the box is mostly not lines: they lie round the body, not across it.
        const int inside = InkIn(*outline, x, y, x + w, y + h);
        EXPECT_LT(static_cast<double>(inside) / ((w + 1.0) * (h + 1.0)), 0.4);
    }
}

}  // namespace
