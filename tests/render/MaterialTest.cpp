// The mask material: a picture shown through a mask's coverage, brought up to date only where
// either texture changed.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Texture.h"
#include "engine/render/Material.h"
#include "support/Harness.h"

using namespace engine;

namespace {

TexturePtr Filled(int w, int h, Color32 c) {
    auto t = std::make_shared<Texture>(w, h);
    t->Fill(c);
    return t;
}

TEST(MaterialTest, TheMaskShaderMultipliesAlphaByCoverageAndUpdatesOnlyWhatChanged) {
    // The picture is fully opaque, so the alpha shown equals the mask's own alpha.
    TexturePtr picture = Filled(8, 4, {200, 100, 50, 255});
    TexturePtr mask = Filled(8, 4, {0, 0, 0, 0});
    Material material(Material::MASK_SHADER);
    EXPECT_EQ(material.Shade(picture), nullptr) << "no mask bound: nothing shows";
    material.SetTexture(Material::MASK_PROPERTY, mask);

    TexturePtr shown = material.Shade(picture);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetPixel32(3, 2), (Color32{200, 100, 50, 0})) << "transparent where nothing is painted";
    // The first pass covers all 8 × 4 texels. The counter adds up over calls and is not reset by a
    // new one.
    EXPECT_EQ(material.shadedTexels(), 32u);

    mask->SetPixel32(2, 1, {0, 0, 0, 255});
    mask->SetPixel32(5, 1, {0, 0, 0, 128});
    // Taken before shading again, so that ChangedSince reports just what the next pass writes.
    const uint64_t seen = shown->version();
    EXPECT_EQ(material.Shade(picture), shown) << "the same picture, brought up to date";
    EXPECT_EQ(shown->GetPixel32(2, 1).a, 255);
    EXPECT_EQ(shown->GetPixel32(5, 1).a, 128) << "partial coverage shows partly";
    EXPECT_EQ(shown->GetPixel32(4, 1).a, 0);
    // A second full pass would bring the total to 64, so anything less proves that only part was
    // redone.
    EXPECT_LT(material.shadedTexels(), 64u) << "only around the change";
    EXPECT_FALSE(shown->ChangedSince(seen).empty());
    // Both painted texels are in row 1, so the changed area must not touch row 3.
    EXPECT_EQ(shown->ChangedSince(seen).Intersect({0, 3, 8, 1}), PixelRect{}) << "says where it changed";

    // The picture's own alpha multiplies too; a change of the picture is picked up.
    picture->SetPixel32(2, 1, {10, 20, 30, 128});
    material.Shade(picture);
    EXPECT_EQ(shown->GetPixel32(2, 1), (Color32{10, 20, 30, 128}));
    const uint64_t before = material.shadedTexels();
    material.Shade(picture);
    EXPECT_EQ(material.shadedTexels(), before) << "nothing changed, nothing shaded";
}

TEST(MaterialTest, AMaskOfAnotherSizeIsStretchedOverThePicture) {
    TexturePtr picture = Filled(8, 8, {255, 255, 255, 255});
    TexturePtr mask = Filled(2, 2, {0, 0, 0, 0});
    // Each mask texel covers a block of 4 × 4 in the 8 × 8 picture, so (1, 0) covers x from 4 to 7
    // and y from 0 to 3.
    mask->SetPixel32(1, 0, {0, 0, 0, 255});  // the top-right quarter
    Material material(Material::MASK_SHADER);
    material.SetTexture(Material::MASK_PROPERTY, mask);
    TexturePtr shown = material.Shade(picture);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(shown->GetPixel32(x, y).a, (x >= 4 && y < 4) ? 255 : 0) << x << "," << y;
    // This texel covers x from 0 to 3 and y from 4 to 7. The two checks below read one texel
    // inside that block and one at its corner.
    mask->SetPixel32(0, 1, {0, 0, 0, 255});
    material.Shade(picture);
    EXPECT_EQ(shown->GetPixel32(1, 6).a, 255) << "a changed mask texel reaches every texel it covers";
    EXPECT_EQ(shown->GetPixel32(3, 7).a, 255);
}

TEST(MaterialTest, TheDefaultShaderShowsTheSpriteAsItIs) {
    testing_support::Harness h;
    TexturePtr picture = Filled(2, 2, {1, 2, 3, 4});
    // Compares pointers: the default shader hands back the very same texture, not a copy. An
    // unknown shader name does the same, but with a warning.
    EXPECT_EQ(Material().Shade(picture), picture);
    EXPECT_EQ(Material("Custom/Unknown").Shade(picture), picture);
    EXPECT_TRUE(h.HasLog(LogLevel::Warning, "Unknown shader"));
}

}  // namespace
