// The creatures' pictures: faces found where each letter has room, limbs where they belong, and
// part textures that are drawn and have room around them.
#include <gtest/gtest.h>

#include <string>

#include "art/Creature.h"
#include "art/CreatureLayout.h"
#include "content/characters/CharacterArt.h"
#include "support/Harness.h"

namespace {

int Inked(const engine::Texture& t) {
    int n = 0;
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x) n += t.GetPixel32(x, y).a > 0;
    return n;
}

bool ClearBorder(const engine::Texture& t, int border) {
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x) {
            bool edge = x < border || y < border || x >= t.width() - border || y >= t.height() - border;
            if (edge && t.GetPixel32(x, y).a != 0) return false;
        }
    return true;
}

TEST(CharacterArt, FacesSitWhereEachLetterHasRoom) {
    // x is relative to the middle of the ink (em); the eyes' height relative to the top.
    struct Case {
        const char* letter;
        float minFaceX, maxFaceX;  // where the face is across the letter
        float minEyes, maxEyes;    // eye height over the creature's top (0..1)
    };
    const Case cases[] = {
        {"o", -0.04f, 0.04f, 0.8f, 1.0f},    // the middle of the o, up at its top edge
        {"b", -0.02f, 0.2f, 0.45f, 0.75f},   // on the bowl, below the ascender
        {"d", -0.2f, 0.02f, 0.45f, 0.75f},   // on the bowl, below the ascender
        {"a", -0.15f, 0.03f, 0.8f, 1.0f},    // on the bowl at the top
        {"l", -0.04f, 0.04f, 0.85f, 1.0f},   // on the top of the stem
        {"i", -0.05f, 0.05f, 0.55f, 0.85f},  // on the stem, under the dot, not on the dot
        {"p", 0.0f, 0.2f, 0.8f, 1.0f},       // on the bowl above the descender
        {"f", -0.2f, 0.2f, 0.3f, 0.55f},     // under the bar, leaving the curl of the hook to be seen
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.letter);
        auto layout = art::ComputeCreatureLayout(c.letter);
        ASSERT_TRUE(layout);
        EXPECT_GE(layout->face.x, c.minFaceX);
        EXPECT_LE(layout->face.x, c.maxFaceX);
        const float eyes = layout->eyeLeft.y / layout->top();
        EXPECT_GE(eyes, c.minEyes);
        EXPECT_LE(eyes, c.maxEyes);
    }
}

TEST(CharacterArt, EveryLetterHasTwoEyesArmsAtItsSidesAndFeetOnTheGround) {
    for (char ch = 'a'; ch <= 'z'; ++ch) {
        const std::string letter(1, ch);
        SCOPED_TRACE(letter);
        auto L = art::ComputeCreatureLayout(letter);
        ASSERT_TRUE(L);
        EXPECT_GT(L->inkWidth, 0.1f);
        EXPECT_GT(L->inkHeight, 0.4f);
        EXPECT_NEAR(L->outline, 0.03f * L->inkHeight, 0.006f);
        EXPECT_GE(L->eyeRadius, 0.08f);
        EXPECT_NEAR(L->eyeRight.x - L->eyeLeft.x, 2.16f * L->eyeRadius, 1e-4f)
            << "side by side, nearly touching";
        EXPECT_LT(L->mouth.y, L->eyeLeft.y - L->eyeRadius) << "the mouth is under the eyes";
        EXPECT_LT(L->shoulderLeft.x, L->face.x);
        EXPECT_GT(L->shoulderRight.x, L->face.x);
        EXPECT_GT(L->shoulderLeft.y, L->bodyLift);
        EXPECT_LT(L->shoulderLeft.y, L->top());
        EXPECT_FLOAT_EQ(L->footLeft.y, L->footHeight) << "soles on the ground";
        EXPECT_GE(L->footRight.x - L->footLeft.x, 0.2f) << "feet apart";
        EXPECT_LE(L->footRight.x - L->footLeft.x, 0.6f);
    }
    EXPECT_FALSE(art::ComputeCreatureLayout(" "));
    EXPECT_FALSE(art::ComputeCreatureLayout(""));
}

TEST(CharacterArt, EveryPartIsDrawnWithATransparentMargin) {
    testing_support::Harness h;
    CharacterArt::Register();
    for (const std::string letter : {"a", "g", "l", "m", "w"}) {
        for (art::CreaturePart part : art::AllCreatureParts()) {
            SCOPED_TRACE(letter + "/" + std::string(art::CreaturePartName(part)));
            engine::SpriteRef sprite = CharacterArt::Sprite(letter, part);
            ASSERT_TRUE(sprite.valid());
            const engine::Texture& t = *sprite.texture;
            EXPECT_GT(Inked(t), t.width() * t.height() / 8);
            EXPECT_TRUE(ClearBorder(t, 2));
            EXPECT_FLOAT_EQ(sprite.pixelsPerUnit, CharacterArt::PIXELS_PER_UNIT);
        }
    }
    // The body: the letter at its size, its pivot on the ink's bottom edge.
    engine::SpriteRef body = CharacterArt::Sprite("l", art::CreaturePart::Body);
    auto layout = CharacterArt::Layout("l");
    const float outline = layout->outline * CharacterArt::EM_UNITS;
    EXPECT_NEAR(body.size().y, (layout->inkHeight * CharacterArt::EM_UNITS) + 2 * outline, 0.1f);
    const int pivotX = static_cast<int>(body.pivot.x * body.texture->width());
    const int pivotY = static_cast<int>((1 - body.pivot.y) * body.texture->height());
    EXPECT_EQ(body.texture->GetPixel32(pivotX, pivotY - 3).a, 255) << "ink just above the pivot";
    const int outlinePixels = static_cast<int>(layout->outline * CharacterArt::EM_PIXELS);
    EXPECT_EQ(body.texture->GetPixel32(pivotX, pivotY + outlinePixels / 2).a, 255)
        << "the outline under the ink";
    EXPECT_EQ(body.texture->GetPixel32(pivotX, pivotY + outlinePixels + 3).a, 0)
        << "nothing below the outline";
    // Loading again gives the cached picture.
    EXPECT_EQ(CharacterArt::Sprite("l", art::CreaturePart::Body).texture, body.texture);
}

}  // namespace
