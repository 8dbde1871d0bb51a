// Drawing a frame off-screen with SDL's software renderer: where things land, what colour they
// are, what is clipped or masked away, and when textures are uploaded.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "platform/sdl/OffscreenTarget.h"
#include "support/Harness.h"

using namespace engine;

namespace {

constexpr int W = 200, H = 100;  // 10 pixels per world unit with the camera below
const Color32 BACKGROUND{51, 102, 153, 255};

TexturePtr Solid(Color32 c, int w = 10, int h = 10) {
    auto t = std::make_shared<Texture>(w, h, "solid");
    t->Fill(c);
    return t;
}

::testing::AssertionResult Near(Color32 actual, Color32 expected, int tolerance = 2) {
    auto off = [&](uint8_t a, uint8_t b) { return std::abs(int(a) - int(b)) > tolerance; };
    if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b))
        return ::testing::AssertionFailure() << "got (" << int(actual.r) << ", " << int(actual.g) << ", "
                                             << int(actual.b) << "), expected (" << int(expected.r) << ", "
                                             << int(expected.g) << ", " << int(expected.b) << ")";
    return ::testing::AssertionSuccess();
}

class OffscreenRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetResolution(W, H);
        camera = MakeCamera(0, BACKGROUND);
    }
    Camera* MakeCamera(float depth, Color32 background) {
        auto* go = GameObject::Create("camera");
        go->transform()->SetPosition({0, 0, -10});
        auto* cam = go->AddComponent<Camera>();
        cam->orthographic = true;
        cam->orthographicSize = 5;
        cam->depth = depth;
        cam->backgroundColor = background.ToColor();
        return cam;
    }
    SpriteRenderer* Sprite(TexturePtr texture, Vector3 position, int order = 0) {
        auto* go = GameObject::Create("sprite");
        go->transform()->SetPosition(position);
        auto* r = go->AddComponent<SpriteRenderer>();
        r->sprite.texture = std::move(texture);
        r->sprite.pixelsPerUnit = 10;
        r->sortingOrder = order;
        return r;
    }
    /// Builds the engine's frame and draws it.
    void Render() { target.Render(RenderQueue::Build()); }
    /// x from the left, y from the top row of the picture.
    Color32 Pixel(int x, int y) const { return target.GetPixel(x, y); }

    testing_support::Harness h;
    sdl::OffscreenTarget target{W, H};
    Camera* camera = nullptr;
};

TEST_F(OffscreenRenderTest, SpriteLandsWhereTheCameraSeesItWithYUp) {
    ASSERT_TRUE(target.valid());
    // World (-5, 2.5) is 50 px right of the left edge and 25 px below the top.
    Sprite(Solid({255, 0, 0, 255}), {-5, 2.5f, 0});
    Render();
    EXPECT_TRUE(Near(Pixel(50, 25), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(Pixel(50, 74), BACKGROUND)) << "drawn upside down";
    EXPECT_TRUE(Near(Pixel(0, 0), BACKGROUND));
    EXPECT_TRUE(Near(Pixel(W - 1, H - 1), BACKGROUND));
    // The sprite covers exactly its 10 × 10 pixels.
    EXPECT_TRUE(Near(Pixel(45, 20), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(Pixel(54, 29), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(Pixel(44, 25), BACKGROUND));
    EXPECT_TRUE(Near(Pixel(55, 25), BACKGROUND));
}

TEST_F(OffscreenRenderTest, ColourTintsAndAlphaBlendsOverWhatIsBeneath) {
    SpriteRenderer* tinted = Sprite(Solid({255, 255, 255, 255}), {-5, 0, 0});
    tinted->color = {0, 1, 0, 1};
    SpriteRenderer* half = Sprite(Solid({255, 0, 0, 255}), {5, 0, 0});
    half->color.a = 0.5f;
    // Half-transparent texels blend the same way.
    Sprite(Solid({0, 0, 255, 128}), {0, 0, 0});
    Render();
    EXPECT_TRUE(Near(Pixel(50, 50), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(Pixel(150, 50), {153, 51, 76, 255}));
    EXPECT_TRUE(Near(Pixel(100, 50), {25, 51, 204, 255}));
}

TEST_F(OffscreenRenderTest, TurnedAndMirroredSpritesKeepTheirOrientation) {
    // 20 × 10 px: the left half red, the right half blue, the top three rows green.
    auto halves = std::make_shared<Texture>(20, 10);
    const Color32 red{255, 0, 0, 255}, blue{0, 0, 255, 255}, green{0, 255, 0, 255};
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) halves->SetPixel32(x, y, y < 3 ? green : x < 10 ? red : blue);
    struct Case {
        const char* name;
        float degrees;  // counter-clockwise, the engine's y-up sense
        bool flipX, flipY;
        // Offsets from the centre, screen pixels, y down; a pixel in from the edges, as turned
        // copies may come out a pixel narrower.
        Vector2 redAt, blueAt, greenAt;
    };
    const Case cases[] = {
        {"upright", 0, false, false, {-5, 1}, {5, 1}, {0, -4}},
        {"mirrored", 0, true, false, {5, 1}, {-5, 1}, {0, -4}},
        {"upside down", 0, false, true, {-5, -1}, {5, -1}, {0, 4}},
        {"a quarter turn", 90, false, false, {1, 5}, {1, -5}, {-3, 0}},  // the left end turns downwards
        {"a half turn", 180, false, false, {5, -1}, {-5, -1}, {0, 4}},
        {"mirrored, a quarter turn", 90, true, false, {1, -5}, {1, 5}, {-3, 0}},
        {"upside down, a quarter turn", 90, false, true, {-1, 5}, {-1, -5}, {3, 0}},
        {"an eighth turn", 45, false, false, {-3, 3}, {4, -2}, {-3, -3}},
    };
    SpriteRenderer* r = Sprite(halves, {0, 0, 0});
    for (const Case& c : cases) {
        r->transform()->SetLocalEulerAngles({0, 0, c.degrees});
        r->flipX = c.flipX;
        r->flipY = c.flipY;
        Render();
        EXPECT_TRUE(Near(Pixel(100 + int(c.redAt.x), 50 + int(c.redAt.y)), red)) << c.name;
        EXPECT_TRUE(Near(Pixel(100 + int(c.blueAt.x), 50 + int(c.blueAt.y)), blue)) << c.name;
        EXPECT_TRUE(Near(Pixel(100 + int(c.greenAt.x), 50 + int(c.greenAt.y)), green)) << c.name;
    }
    // A quarter turn stands it up: 10 wide and 20 tall.
    r->transform()->SetLocalEulerAngles({0, 0, 90});
    r->flipX = r->flipY = false;
    Render();
    EXPECT_TRUE(Near(Pixel(101, 41), blue));
    EXPECT_TRUE(Near(Pixel(101, 58), red));
    EXPECT_TRUE(Near(Pixel(100, 37), BACKGROUND));
    EXPECT_TRUE(Near(Pixel(93, 50), BACKGROUND));
}

TEST_F(OffscreenRenderTest, QuadsShowTheirTextureAsTheirCoordinatesSay) {
    // A frame made by hand: the texture mirrored through its coordinates rather than its corners.
    auto halves = std::make_shared<Texture>(20, 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x)
            halves->SetPixel32(x, y, x < 10 ? Color32{255, 0, 0, 255} : Color32{0, 0, 255, 255});
    auto frameWith = [&](std::array<Vector2, 4> corners) {
        DrawFrame f;
        f.screenWidth = W;
        f.screenHeight = H;
        CameraPass pass;
        pass.pixelRect = {0, 0, W, H};
        pass.backgroundColor = BACKGROUND.ToColor();
        DrawQuad q;
        q.texture = halves;
        q.textureVersion = halves->version();
        const Vector2 uv[] = {{1, 1}, {0, 1}, {0, 0}, {1, 0}};
        for (int i = 0; i < 4; ++i) q.vertices[i] = {corners[i] + Vector2{100, 50}, uv[i]};
        pass.quads.push_back(q);
        f.passes.push_back(pass);
        return f;
    };
    target.Render(frameWith({Vector2{-10, -5}, {10, -5}, {10, 5}, {-10, 5}}));
    EXPECT_TRUE(Near(Pixel(105, 50), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(Pixel(95, 50), {0, 0, 255, 255}));
    target.Render(frameWith({Vector2{5, -10}, {5, 10}, {-5, 10}, {-5, -10}}));  // a quarter turn
    EXPECT_TRUE(Near(Pixel(100, 44), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(Pixel(100, 56), {0, 0, 255, 255}));
}

TEST_F(OffscreenRenderTest, HalfTransparentUiImageBlendsOverTheCameras) {
    Sprite(Solid({255, 0, 0, 255}, 40, 40), {0, 0, 0});
    auto* canvasObject = GameObject::Create<RectTransform>("canvas");
    canvasObject->AddComponent<Canvas>();
    auto* imageObject = GameObject::Create<RectTransform>("image", canvasObject->transform());
    auto* rt = static_cast<RectTransform*>(imageObject->transform());
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetPivot({0, 0});
    rt->SetSizeDelta({W, 50});  // the bottom half of the screen
    auto* image = imageObject->AddComponent<Image>();
    image->sprite.texture = Solid({255, 255, 255, 255});
    image->color = {1, 1, 1, 0.5f};
    Render();
    EXPECT_TRUE(Near(Pixel(100, 40), {255, 0, 0, 255})) << "the top half is left alone";
    EXPECT_TRUE(Near(Pixel(100, 60), {255, 128, 128, 255}));
    EXPECT_TRUE(Near(Pixel(10, 90), {153, 178, 204, 255}));
}

TEST_F(OffscreenRenderTest, CameraClearsAndDrawsOnlyInsideItsPixelRect) {
    Sprite(Solid({255, 0, 0, 255}, 200, 100), {0, 0, 0}, 0)->gameObject()->SetLayer(1);
    camera->cullingMask = 1 << 0;  // the first camera sees none of it
    Camera* left = MakeCamera(1, {0, 255, 0, 255});
    left->rect = {0, 0, 0.5f, 1};
    left->clearFlags = CameraClearFlags::Depth;  // keeps what the first camera drew
    Camera* corner = MakeCamera(2, {255, 255, 0, 255});
    corner->rect = {0.5f, 0.5f, 0.5f, 0.5f};  // top-right quarter
    corner->cullingMask = 0;
    Render();
    EXPECT_TRUE(Near(Pixel(20, 80), {255, 0, 0, 255})) << "left camera draws its half";
    EXPECT_TRUE(Near(Pixel(180, 80), BACKGROUND)) << "nothing drawn beyond its rect";
    EXPECT_TRUE(Near(Pixel(180, 20), {255, 255, 0, 255})) << "cleared within its rect";
    EXPECT_TRUE(Near(Pixel(20, 20), {255, 0, 0, 255}));
}

struct MaskCase {
    SpriteMaskInteraction interaction;
    bool leftVisible, rightVisible;
};

class MaskedSpriteTest : public OffscreenRenderTest, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(MaskedSpriteTest, ShowsOnlyOnTheRequestedSideOfTheMask) {
    // A 20 × 10 px green sprite at the centre; the mask's opaque left half covers its left half.
    SpriteRenderer* masked = Sprite(Solid({0, 255, 0, 255}, 20, 10), {0, 0, 0});
    masked->maskInteraction = GetParam().interaction;
    auto maskTexture = std::make_shared<Texture>(20, 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) maskTexture->SetPixel32(x, y, {255, 255, 255, 255});
    auto* mask = GameObject::Create("mask")->AddComponent<SpriteMask>();
    mask->sprite.texture = maskTexture;
    mask->sprite.pixelsPerUnit = 10;
    mask->alphaCutoff = 0.5f;
    Render();
    const Color32 green{0, 255, 0, 255};
    EXPECT_TRUE(Near(Pixel(93, 50), GetParam().leftVisible ? green : BACKGROUND));
    EXPECT_TRUE(Near(Pixel(106, 50), GetParam().rightVisible ? green : BACKGROUND));
    EXPECT_TRUE(Near(Pixel(80, 50), BACKGROUND)) << "nothing outside the sprite itself";
    EXPECT_TRUE(Near(Pixel(93, 40), BACKGROUND));
}

INSTANTIATE_TEST_SUITE_P(Interactions, MaskedSpriteTest,
                         ::testing::Values(MaskCase{SpriteMaskInteraction::VisibleInsideMask, true, false},
                                           MaskCase{SpriteMaskInteraction::VisibleOutsideMask, false, true},
                                           MaskCase{SpriteMaskInteraction::None, true, true}));

TEST_F(OffscreenRenderTest, MaskedPictureIsComposedAgainOnlyWhenSomethingChanged) {
    SpriteRenderer* masked = Sprite(Solid({0, 255, 0, 255}, 20, 10), {0, 0, 0});
    masked->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    auto maskTexture = Solid({255, 255, 255, 255}, 10, 10);
    auto* mask = GameObject::Create("mask")->AddComponent<SpriteMask>();
    mask->sprite.texture = maskTexture;
    mask->sprite.pixelsPerUnit = 10;
    const auto& compositor = target.drawer().maskCompositor();
    Render();
    Render();
    EXPECT_EQ(compositor.composeCount(), 1u);
    mask->transform()->SetPosition({0.5f, 0, 0});  // moves 5 px right
    Render();
    EXPECT_EQ(compositor.composeCount(), 2u);
    EXPECT_TRUE(Near(Pixel(94, 50), BACKGROUND));
    EXPECT_TRUE(Near(Pixel(104, 50), {0, 255, 0, 255}));
    maskTexture->Fill({255, 255, 255, 0});  // a new version: now the mask is empty
    Render();
    EXPECT_EQ(compositor.composeCount(), 3u);
    EXPECT_TRUE(Near(Pixel(104, 50), BACKGROUND));
}

TEST_F(OffscreenRenderTest, TexturesUploadOnceAndAgainOnlyWhenTheirVersionChanges) {
    TexturePtr texture = Solid({255, 0, 0, 255});
    SpriteRenderer* a = Sprite(texture, {-2, 0, 0});
    Sprite(texture, {2, 0, 0});  // the same texture twice: one upload
    const sdl::DrawStats& stats = target.drawer().stats();
    Render();
    EXPECT_EQ(stats.uploads, 1u);
    Render();
    Render();
    EXPECT_EQ(stats.uploads, 1u);

    texture->Fill({0, 0, 255, 255});
    Render();
    EXPECT_EQ(stats.uploads, 2u);
    EXPECT_TRUE(Near(Pixel(80, 50), {0, 0, 255, 255})) << "the new pixels are shown";

    // Once nothing holds the engine texture, its SDL texture goes too.
    a->sprite.texture = Solid({0, 255, 0, 255});
    Render();
    EXPECT_EQ(target.drawer().cachedTextureCount(), 2u);
    GameObject::FindObjectsOfType<SpriteRenderer>()[1]->sprite.texture = nullptr;
    texture.reset();
    Render();
    EXPECT_EQ(target.drawer().cachedTextureCount(), 1u);
    EXPECT_EQ(stats.uploads, 3u);
}

TEST_F(OffscreenRenderTest, CachedLayersAndPartialRedrawsLeaveThePictureExactlyAsDrawnAfresh) {
    Sprite(Solid({255, 0, 0, 255}, 200, 50), {0, -2.5f, 0}, 0);  // the bottom half
    Sprite(Solid({0, 0, 255, 128}, 60, 60), {0, 0, 0}, 1);       // see-through, over it
    SpriteRenderer* mover = Sprite(Solid({0, 255, 0, 255}), {-8, 0, 0}, 2);
    SpriteRenderer* fading = Sprite(Solid({255, 255, 0, 255}), {6, 3, 0}, 3);
    SpriteRenderer* leaving = Sprite(Solid({255, 0, 255, 255}), {-6, 3, 0}, 4);
    auto* canvasObject = GameObject::Create<RectTransform>("canvas");
    canvasObject->AddComponent<Canvas>();
    auto* imageObject = GameObject::Create<RectTransform>("image", canvasObject->transform());
    auto* image = imageObject->AddComponent<Image>();
    image->color = {1, 1, 1, 0.5f};
    auto* rt = static_cast<RectTransform*>(imageObject->transform());
    rt->SetSizeDelta({30, 20});

    const std::function<void(int)> changes[] = {
        [](int) {},
        [&](int f) {
            mover->transform()->SetPosition({-8 + 3.0f * f, -1, 0});
        },
        [&](int f) {
            mover->transform()->SetPosition({-8 + 3.0f * f, -1, 0});
            fading->color.a = 0.5f;
        },
        [&](int) { leaving->gameObject()->SetActive(false); },
        [&](int) {
            rt->SetAnchoredPosition({40, -30});
        },
        [](int) {},  // nothing changed
        [&](int) { fading->color.a = 1; },
    };
    for (int f = 0; f < static_cast<int>(std::size(changes)); ++f) {
        changes[f](f);
        DrawFrame frame = RenderQueue::Build();
        target.Render(frame);
        sdl::OffscreenTarget fresh(W, H);
        fresh.Render(frame);
        int differences = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) differences += !(target.GetPixel(x, y) == fresh.GetPixel(x, y));
        ASSERT_EQ(differences, 0) << "frame " << f;
    }
    const sdl::DrawStats& stats = target.drawer().stats();
    // The two still sprites went into the layer once, when they had stayed for two frames.
    EXPECT_EQ(stats.layerBakes, 1u);
    EXPECT_GE(stats.partialFrames, 4u);
}

/// A picture whose every texel differs from its neighbours: any texel taken from the wrong place shows.
TexturePtr Checked(int w, int h) {
    auto t = std::make_shared<Texture>(w, h, "checked");
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            t->SetPixel32(x, y,
                          {uint8_t(40 + 20 * x), uint8_t(200 - 15 * y), uint8_t((x + y) % 2 ? 255 : 0), 255});
    return t;
}

TEST_F(OffscreenRenderTest, ScaledPictureReachingPastTheEdgeShowsTheTexelUnderEachPixel) {
    // 4 × 2 texels (0.4 × 0.2 units) enlarged 25 times: its left 30 pixels lie outside the target.
    SpriteRenderer* r = Sprite(Checked(4, 2), {0, 0, 0});
    r->transform()->SetLocalScale({25, 25, 1});
    r->transform()->SetPosition({-8, 0, 0});  // 100 × 50 pixels from x = -30, rows 25 to 74
    Render();
    const Texture& t = *r->sprite.texture;
    // Pixel x shows texel floor((x + 30 + 0.5) / 25); rows likewise, from the picture's top at 25.
    for (int x : {0, 1, 19, 20, 44, 45, 69}) {
        const int texel = (x + 30) / 25;
        EXPECT_TRUE(Near(Pixel(x, 30), t.GetPixel32(texel, 0), 0)) << "x " << x;
        EXPECT_TRUE(Near(Pixel(x, 74), t.GetPixel32(texel, 1), 0)) << "x " << x;
    }
    EXPECT_TRUE(Near(Pixel(70, 50), BACKGROUND, 0));
}

TEST_F(OffscreenRenderTest, ScaledPicturesRedrawnInPartsMatchThemselvesDrawnWhole) {
    // Enlarged past both edges, shrunk, and a mirrored one: then small things move over them, so
    // later frames redraw only parts, some of them through pictures kept scaled.
    SpriteRenderer* big = Sprite(Checked(7, 5), {0, 0, 0}, 0);
    big->transform()->SetLocalScale({3.3f, 2.1f, 1});
    SpriteRenderer* small = Sprite(Checked(9, 9), {5, 2, 0}, 1);
    small->transform()->SetLocalScale({0.6f, 0.55f, 1});
    SpriteRenderer* mirrored = Sprite(Checked(6, 4), {-5, -2, 0}, 2);
    mirrored->transform()->SetLocalScale({-1.7f, 1.3f, 1});
    SpriteRenderer* mover = Sprite(Solid({0, 255, 0, 200}, 4, 4), {-9, 0, 0}, 3);

    for (int f = 0; f < 8; ++f) {
        mover->transform()->SetPosition({-9 + 2.3f * f, 0.7f * (f % 3), 0});
        if (f == 5) big->transform()->SetPosition({0.05f, 0, 0});  // a fraction of a pixel
        DrawFrame frame = RenderQueue::Build();
        target.Render(frame);
        sdl::OffscreenTarget fresh(W, H);
        fresh.Render(frame);
        int differences = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) differences += !(target.GetPixel(x, y) == fresh.GetPixel(x, y));
        ASSERT_EQ(differences, 0) << "frame " << f;
    }
    const sdl::DrawStats& stats = target.drawer().stats();
    EXPECT_GE(stats.partialFrames, 5u);
    EXPECT_GE(stats.scaledCacheFills, 1u);  // a picture kept at its size was drawn from the cache
}

TEST_F(OffscreenRenderTest, ChangesApartAreRedrawnApartAndLeaveThePictureAsDrawnAfresh) {
    Sprite(Checked(20, 10), {0, 0, 0}, 0);
    Sprite(Checked(20, 10), {3, 1, 0}, 0);  // still, under the movers
    SpriteRenderer* left = Sprite(Solid({0, 255, 0, 160}, 6, 6), {-8, -3, 0}, 1);
    SpriteRenderer* right = Sprite(Solid({255, 0, 0, 160}, 6, 6), {8, 3, 0}, 1);
    for (int f = 0; f < 6; ++f) {
        left->transform()->SetPosition({-8 + 0.3f * f, -3, 0});
        right->transform()->SetPosition({8, 3 - 0.2f * f, 0});
        DrawFrame frame = RenderQueue::Build();
        target.Render(frame);
        if (f > 0) {
            EXPECT_EQ(target.drawer().lastDrawnAreas().size(), 2u) << "frame " << f;
        }
        sdl::OffscreenTarget fresh(W, H);
        fresh.Render(frame);
        int differences = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) differences += !(target.GetPixel(x, y) == fresh.GetPixel(x, y));
        ASSERT_EQ(differences, 0) << "frame " << f;
    }
}

TEST_F(OffscreenRenderTest, OpaqueRowsInFrontHideWhatIsBehindWithoutChangingThePicture) {
    // A meadow over the bottom half: its top texel rows clear, one half see-through, the rest
    // opaque. Behind it an enlarged sky over everything and a see-through square that moves.
    auto meadow = std::make_shared<Texture>(20, 10, "meadow");
    meadow->Fill({0, 0, 0, 0});
    for (int y = 4; y < 10; ++y)
        for (int x = 0; x < 20; ++x) meadow->SetPixel32(x, y, {40, 200, 60, uint8_t(y == 4 ? 128 : 255)});
    SpriteRenderer* sky = Sprite(Checked(8, 8), {0, 0, 0}, 0);
    sky->transform()->SetLocalScale({26, 13, 1});  // 208 × 104 pixels, past every edge
    SpriteRenderer* square = Sprite(Solid({0, 0, 255, 128}, 6, 6), {-3, -1, 0}, 1);
    square->transform()->SetLocalScale({7.5f, 7.5f, 1});  // 45 × 45 pixels, rows 38 to 83
    SpriteRenderer* front = Sprite(meadow, {0, -2.5f, 0}, 2);
    front->transform()->SetLocalScale({10.5f, 5, 1});  // 210 × 50 pixels: rows 50 to 100, 5 a texel row

    auto differences = [](const sdl::OffscreenTarget& a, const sdl::OffscreenTarget& b) {
        int n = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) n += !(a.GetPixel(x, y) == b.GetPixel(x, y));
        return n;
    };
    for (int f = 0; f < 5; ++f) {
        square->transform()->SetPosition({-3 + 1.3f * f, -1, 0});
        const uint64_t before = target.drawer().stats().scaledPixels;
        const DrawFrame frame = RenderQueue::Build();
        target.Render(frame);
        if (f == 0) {
            // Nothing of the sky or the square is made below row 75, where the meadow is opaque.
            const uint64_t made = target.drawer().stats().scaledPixels - before;
            EXPECT_LE(made, 200u * 75 + 45u * (75 - 38) + 210u * 50)
                << "rows hidden by the meadow were drawn";
            EXPECT_TRUE(Near(Pixel(100, 90), {40, 200, 60, 255}, 0));
        }
        sdl::OffscreenTarget fresh(W, H);
        fresh.Render(frame);
        ASSERT_EQ(differences(target, fresh), 0) << "frame " << f << " redrawn in part";
        // The same picture with everything drawn: a meadow a hair short of opaque hides nothing,
        // and blends its opaque texels exactly as a copy would.
        front->color.a = 0.999f;
        sdl::OffscreenTarget everything(W, H);
        everything.Render(RenderQueue::Build());
        front->color.a = 1;
        ASSERT_EQ(differences(target, everything), 0) << "frame " << f << " drawn without hiding";
    }
}

TEST_F(OffscreenRenderTest, WritesThePictureAsPng) {
    Sprite(Solid({255, 0, 0, 255}), {0, 0, 0});
    Render();
    auto path = (h.tempDir() / "shot.png").string();
    ASSERT_TRUE(target.WritePng(path));
    EXPECT_GT(std::filesystem::file_size(path), 100u);
    EXPECT_FALSE(target.WritePng((h.tempDir() / "missing" / "shot.png").string()));
    EXPECT_TRUE(h.HasLog(LogLevel::Warning, "[SurfacePng] Cannot write"));
}

}  // namespace

TEST_F(OffscreenRenderTest, PaintingPartOfAPictureRedrawsOnlyAroundThePaintedTexels) {
    // An enlarged picture and a mirrored one (whose painted texels a plain mapping would put on
    // the wrong side), both still; a few texels of each change from frame to frame, as a brush
    // paints: a block written and marked changed at once.
    TexturePtr canvas = Checked(40, 30), other = Checked(20, 10);
    SpriteRenderer* painted = Sprite(canvas, {-2, 0, 0}, 0);
    painted->transform()->SetLocalScale({2.5f, 2.5f, 1});  // 100 × 75 pixels
    SpriteRenderer* mirrored = Sprite(other, {6, -2, 0}, 1);
    mirrored->transform()->SetLocalScale({-1.5f, 1.5f, 1});
    auto paint = [](Texture& t, int x0, int y0, Color32 c) {
        for (int y = y0; y < y0 + 3; ++y)
            for (int x = x0; x < x0 + 3; ++x)
                std::memcpy(t.mutableData() + (size_t(y) * t.width() + x) * 4, &c, 4);
        t.MarkDirty({x0, y0, 3, 3});
    };
    for (int f = 0; f < 10; ++f) {
        paint(*canvas, 3 * f, 10 + f % 4, {255, uint8_t(25 * f), 0, 255});
        if (f % 2 == 0) paint(*other, 1 + f, 3, {0, 0, 255, 255});
        DrawFrame frame = RenderQueue::Build();
        target.Render(frame);
        sdl::OffscreenTarget fresh(W, H);
        fresh.Render(frame);
        int differences = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) differences += !(target.GetPixel(x, y) == fresh.GetPixel(x, y));
        ASSERT_EQ(differences, 0) << "frame " << f;
        // With only the big picture painted: a small part of it, round the texels that changed.
        const sdl::PixelBox area = target.drawer().lastDrawnArea();
        if (f >= 3 && f % 2 == 1) {
            EXPECT_LT(int64_t(area.w) * area.h, 100 * 75 / 20) << "frame " << f;
        }
    }
}
