// The draw list: which quads each camera draws, where, and in what order; the UI overlay on top.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/LayerMask.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// Checks the list of quads that RenderQueue::Build makes from the current scene, without drawing
// anything. A test sets up cameras, sprites or UI, calls Build and inspects the frame: one pass
// per camera for the world, and a separate overlay for canvases. A frame is a snapshot, so a
// change to the scene shows only after another Build. The fixture fixes the screen size and one
// camera, which makes the expected pixel positions simple arithmetic, and the overlay tests extend
// it with canvas and image helpers.
class RenderQueueTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The expected pixel positions depend on this size: with the camera below, the view is 16
        // × 10 units and the world origin lands at pixel (640, 400).
        Screen::SetResolution(1280, 800);
        texture = std::make_shared<Texture>(100, 50, "box");
        camera = MakeCamera("Main", 0);
    }
    Camera* MakeCamera(const char* name, float depth) {
        auto* go = GameObject::Create(name);
        // The camera looks along +z from z = -10, so sprites at the default z = 0 are in front of
        // it.
        go->transform()->SetPosition({0, 0, -10});
        auto* cam = go->AddComponent<Camera>();
        cam->orthographic = true;
        cam->orthographicSize = 5;  // 80 pixels per unit at 1280×800
        cam->depth = depth;
        return cam;
    }
    // Sprites share the fixture's 100 × 50 texture, so tests tell them apart by object name.
    SpriteRenderer* Sprite(const char* name, int order = 0, Vector3 position = {}) {
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition(position);
        auto* r = go->AddComponent<SpriteRenderer>();
        r->sprite.texture = texture;
        r->sortingOrder = order;
        return r;
    }
    static std::vector<std::string> Names(const std::vector<DrawQuad>& quads) {
        std::vector<std::string> out;
        // The static_cast checks nothing at run time: the source of a quad passed here must really
        // be a Component.
        for (auto& q : quads) out.push_back(static_cast<const Component*>(q.source)->name());
        return out;
    }
    Engine engine;
    TexturePtr texture;
    Camera* camera = nullptr;
};

TEST_F(RenderQueueTest, SpritesSortByLayerThenOrderThenDistance) {
    int front = SortingLayer::Add("Front");
    Sprite("order2", 2);
    // The nearer sprite is created before the farther one, so creation order alone would give the
    // wrong result. They lie 9 and 13 units from the camera, and the farther goes first so that
    // the nearer covers it.
    Sprite("order0-near", 0, {0, 0, -1});
    Sprite("order0-far", 0, {0, 0, 3});
    // The sorting layer outranks the order: -5 in "Front" still comes after order 2 in the default
    // layer.
    Sprite("front-layer", -5)->sortingLayerID = front;
    Sprite("order1", 1);
    DrawFrame frame = RenderQueue::Build();
    ASSERT_EQ(frame.passes.size(), 1u);
    EXPECT_EQ(Names(frame.passes[0].quads),
              (std::vector<std::string>{"order0-far", "order0-near", "order1", "order2", "front-layer"}));
}

TEST_F(RenderQueueTest, SpriteQuadIsPlacedInScreenPixelsWithItsTextureCorners) {
    SpriteRenderer* r = Sprite("box");
    r->sprite.rect = {50, 0, 50, 50};  // the right half of the texture
    // A pivot of (0, 0) puts the sprite's bottom-left corner at its position, so the quad extends
    // right and up from there.
    r->sprite.pivot = {0, 0};
    r->color = {1, 0, 0, 0.5f};
    r->transform()->SetPosition({1, 1, 0});
    DrawFrame frame = RenderQueue::Build();
    ASSERT_EQ(frame.passes[0].quads.size(), 1u);
    const DrawQuad& q = frame.passes[0].quads[0];
    EXPECT_EQ(q.texture, texture);
    EXPECT_EQ(q.color, (Color{1, 0, 0, 0.5f}));
    // 0.5 units = 40 px square from (1, 1) → (720, 480).
    const Vector2 positions[] = {{720, 480}, {760, 480}, {760, 520}, {720, 520}};
    // Corners run bottom-left, bottom-right, top-right, top-left. Screen y grows upwards while v
    // grows downwards through the picture, so the bottom corners have v = 1; u starts at 0.5
    // because the rect starts at texel 50 of 100.
    const Vector2 uvs[] = {{0.5f, 1}, {1, 1}, {1, 0}, {0.5f, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(q.vertices[i].position.x, positions[i].x, 1e-3f) << i;
        EXPECT_NEAR(q.vertices[i].position.y, positions[i].y, 1e-3f) << i;
        EXPECT_EQ(q.vertices[i].uv, uvs[i]) << i;
    }
    r->flipX = true;  // mirrored about the origin: the picture's left edge is now on the right
    // The frame needs a name because the reference below points into its quads; a temporary frame
    // would be destroyed at the end of the statement.
    DrawFrame flippedFrame = RenderQueue::Build();
    const DrawQuad& flipped = flippedFrame.passes[0].quads[0];
    EXPECT_NEAR(flipped.vertices[0].position.x, 720, 1e-3f);
    // The pivot stays at x = 720, so the 40 px width now reaches left to 680.
    EXPECT_NEAR(flipped.vertices[1].position.x, 680, 1e-3f);
}

TEST_F(RenderQueueTest, CamerasDrawByDepthAndOnlyTheirCullingLayers) {
    // The fixture's camera has depth 0, so the passes run background (-1), main (0), overlay (5),
    // whatever the order of creation.
    Camera* overlay = MakeCamera("Overlay", 5);
    Camera* background = MakeCamera("Background", -1);
    overlay->cullingMask = LayerMask::GetMask("Characters");
    overlay->clearFlags = CameraClearFlags::Depth;
    Sprite("scenery");
    Sprite("letter")->gameObject()->SetLayer(LayerMask::NameToLayer("Characters"));
    // A camera that sees no layer still gets a pass, with an empty quad list.
    background->cullingMask = LayerMask::NOTHING;
    DrawFrame frame = RenderQueue::Build();
    ASSERT_EQ(frame.passes.size(), 3u);
    EXPECT_EQ(frame.passes[0].camera, background);
    EXPECT_TRUE(frame.passes[0].quads.empty());
    // These two tie on layer, order and distance, and are expected in the order they were created.
    EXPECT_EQ(Names(frame.passes[1].quads), (std::vector<std::string>{"scenery", "letter"}));
    EXPECT_EQ(frame.passes[2].camera, overlay);
    EXPECT_EQ(frame.passes[2].clearFlags, CameraClearFlags::Depth);
    EXPECT_EQ(Names(frame.passes[2].quads), (std::vector<std::string>{"letter"}));
}

TEST_F(RenderQueueTest, HiddenSpritesAreLeftOut) {
    Sprite("behind", 0, {0, 0, -20});    // behind the camera
    // The view reaches 8 units either side of the centre, so x = 30 is well outside it.
    Sprite("offscreen", 0, {30, 0, 0});  // beyond the right edge
    Sprite("transparent")->color.a = 0;
    Sprite("disabled")->SetEnabled(false);
    Sprite("inactive")->gameObject()->SetActive(false);
    // A sprite without a texture is dropped, whereas a UI image without one is drawn as a solid
    // rect.
    Sprite("no-texture")->sprite.texture = nullptr;
    Sprite("visible");
    EXPECT_EQ(Names(RenderQueue::Build().passes[0].quads), std::vector<std::string>{"visible"});
}

TEST_F(RenderQueueTest, MasksTravelWithTheRenderersThatUseThem) {
    SpriteRenderer* inside = Sprite("inside");
    inside->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    SpriteRenderer* outside = Sprite("outside");
    outside->maskInteraction = SpriteMaskInteraction::VisibleOutsideMask;
    Sprite("plain");
    // No mask yet: inside-only shows nothing, outside-only shows whole.
    DrawFrame unmasked = RenderQueue::Build();
    EXPECT_EQ(Names(unmasked.passes[0].quads), (std::vector<std::string>{"outside", "plain"}));
    // With no mask to apply, the quad is marked None, so whoever draws it treats it as an ordinary
    // sprite.
    EXPECT_EQ(unmasked.passes[0].quads[0].maskInteraction, SpriteMaskInteraction::None);

    auto* mask = GameObject::Create("mask")->AddComponent<SpriteMask>();
    mask->sprite.texture = texture;
    DrawFrame masked = RenderQueue::Build();
    ASSERT_EQ(Names(masked.passes[0].quads), (std::vector<std::string>{"inside", "outside", "plain"}));
    EXPECT_EQ(masked.passes[0].quads[0].masks.size(), 1u);
    EXPECT_EQ(masked.passes[0].quads[0].masks[0].texture, texture);
    EXPECT_EQ(masked.passes[0].quads[1].maskInteraction, SpriteMaskInteraction::VisibleOutsideMask);
    // A renderer that ignores masks carries none in its quad, even with a mask in the scene.
    EXPECT_TRUE(masked.passes[0].quads[2].masks.empty());

    mask->isCustomRange = true;  // (0, 0] excludes order 0... and nothing else
    // The back bound is exclusive, so sprites at order 0 fall outside the mask's range and the
    // result is the same as with no mask at all.
    mask->frontSortingOrder = 0;
    mask->backSortingOrder = 0;
    EXPECT_EQ(Names(RenderQueue::Build().passes[0].quads), (std::vector<std::string>{"outside", "plain"}));
}

TEST_F(RenderQueueTest, SpriteMaskTestsTextureAlpha) {
    auto tex = std::make_shared<Texture>(2, 1);
    tex->SetPixel32(0, 0, {255, 255, 255, 255});  // left texel opaque, right one clear
    auto* mask = GameObject::Create("mask")->AddComponent<SpriteMask>();
    mask->sprite.texture = tex;
    mask->sprite.pixelsPerUnit = 1;  // 2 × 1 units centred on the origin
    EXPECT_TRUE(mask->ContainsWorldPoint({-0.5f, 0, 0}));
    EXPECT_FALSE(mask->ContainsWorldPoint({0.5f, 0, 0}));
    // This point is over the opaque column, but the sprite only reaches y = 0.5, so being outside
    // the rect is enough to fail.
    EXPECT_FALSE(mask->ContainsWorldPoint({-0.5f, 0.8f, 0}));
}

TEST_F(RenderQueueTest, ParticlesBecomeCameraFacingQuads) {
    // The burst is configured between BeginBuild and EndBuild, and its three particles are there
    // right after EndBuild without a frame being run.
    engine.BeginBuild();
    auto* ps = GameObject::Create("sparks")->AddComponent<ParticleSystem>();
    ps->burstCount = 3;
    ps->startSpeedMin = ps->startSpeedMax = 0;
    ps->startSize = 0.5f;
    engine.EndBuild();
    DrawFrame frame = RenderQueue::Build();
    ASSERT_EQ(frame.passes[0].quads.size(), 3u);
    const DrawQuad& q = frame.passes[0].quads[0];
    EXPECT_EQ(q.texture, nullptr);
    // Vertices 0 and 2 are opposite corners, so their difference is the quad's size: 0.5 units ×
    // 80 = 40 px.
    EXPECT_NEAR(q.vertices[2].position.x - q.vertices[0].position.x, 40, 1e-3f);
    EXPECT_NEAR(q.vertices[2].position.y - q.vertices[0].position.y, 40, 1e-3f);
}

// Adds UI helpers to the scene above. Both create their objects with a RectTransform, which is
// what makes the casts from transform() in these tests valid.
class OverlayTest : public RenderQueueTest {
protected:
    Canvas* MakeCanvas(const char* name, int order) {
        auto* go = GameObject::Create<RectTransform>(name);
        auto* c = go->AddComponent<Canvas>();
        c->sortingOrder = order;
        return c;
    }
    // Leaves the image without a sprite and at its default rect, which the fill test below relies
    // on being 100 × 100.
    Image* MakeImage(const char* name, Transform* parent) {
        auto* go = GameObject::Create<RectTransform>(name, parent);
        return go->AddComponent<Image>();
    }
};

TEST_F(OverlayTest, CanvasesBySortOrderAndLaterSiblingsOnTop) {
    // Created first yet expected last, so the order has to come from sortingOrder.
    Canvas* top = MakeCanvas("top", 10);
    Canvas* bottom = MakeCanvas("bottom", 0);
    MakeImage("top-image", top->transform());
    Image* panel = MakeImage("panel", bottom->transform());
    MakeImage("panel-child", panel->transform());
    MakeImage("sibling", bottom->transform());
    Sprite("world");
    DrawFrame frame = RenderQueue::Build();
    // Within a canvas a parent comes first, then its children, then its next sibling. The world
    // sprite belongs to a camera pass and does not appear here.
    EXPECT_EQ(Names(frame.overlay),
              (std::vector<std::string>{"panel", "panel-child", "sibling", "top-image"}));
    // Moving the panel takes its child along, so both now cover the sibling.
    panel->transform()->SetAsLastSibling();
    EXPECT_EQ(Names(RenderQueue::Build().overlay),
              (std::vector<std::string>{"sibling", "panel", "panel-child", "top-image"}));
}

TEST_F(OverlayTest, ImageCoversItsRectInScreenPixels) {
    Canvas* canvas = MakeCanvas("canvas", 0);
    Image* image = MakeImage("image", canvas->transform());
    auto* rt = static_cast<RectTransform*>(image->transform());
    // With both anchors on the same corner the size delta is the size itself, and with the pivot
    // at the corner the anchored position is the bottom-left pixel: (10, 20) to (210, 120).
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetPivot({0, 0});
    rt->SetSizeDelta({200, 100});
    rt->SetAnchoredPosition({10, 20});
    image->color = Color::Hex(0x00FF00);
    DrawFrame frame = RenderQueue::Build();
    ASSERT_EQ(frame.overlay.size(), 1u);
    const DrawQuad& q = frame.overlay[0];
    EXPECT_EQ(q.texture, nullptr);  // no sprite: a solid rect
    EXPECT_EQ(q.color, Color::Hex(0x00FF00));
    EXPECT_EQ(q.vertices[0].position, (Vector2{10, 20}));
    EXPECT_EQ(q.vertices[2].position, (Vector2{210, 120}));
}

TEST_F(OverlayTest, CanvasGroupAlphaMultipliesAndZeroAlphaDrawsNothing) {
    Canvas* canvas = MakeCanvas("canvas", 0);
    Image* panel = MakeImage("panel", canvas->transform());
    Image* child = MakeImage("child", panel->transform());
    child->color.a = 0.5f;
    auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
    group->alpha = 0.5f;
    DrawFrame frame = RenderQueue::Build();
    ASSERT_EQ(frame.overlay.size(), 2u);
    EXPECT_FLOAT_EQ(frame.overlay[0].color.a, 0.5f);
    // The group scales the image on its own object and those beneath it: 1 × 0.5 for the panel,
    // 0.5 × 0.5 for the child.
    EXPECT_FLOAT_EQ(frame.overlay[1].color.a, 0.25f);
    group->alpha = 0;
    EXPECT_TRUE(RenderQueue::Build().overlay.empty());
}

TEST_F(OverlayTest, FilledImagesDrawOnlyTheirShare) {
    Canvas* canvas = MakeCanvas("canvas", 0);
    Image* image = MakeImage("fill", canvas->transform());
    image->type = Image::Type::Filled;
    image->fillMethod = Image::FillMethod::Horizontal;
    image->fillAmount = 0.25f;
    auto quads = RenderQueue::Build().overlay;
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_NEAR(quads[0].vertices[1].position.x - quads[0].vertices[0].position.x, 25, 1e-3f);
    // The texture is cut along with the rect: a quarter of the width shows a quarter of the
    // picture rather than a squeezed whole.
    EXPECT_NEAR(quads[0].vertices[1].uv.x, 0.25f, 1e-5f);

    // Radial: a quarter from the bottom, clockwise, covers the bottom-left quarter of the square
    // as two triangles meeting at the corner.
    image->fillMethod = Image::FillMethod::Radial360;
    quads = RenderQueue::Build().overlay;
    ASSERT_EQ(quads.size(), 2u);
    float area = 0;
    for (auto& q : quads) {
        EXPECT_EQ(q.vertices[2], q.vertices[3]);  // triangles repeat their last vertex
        // Half the cross product of two edges is a triangle's area, and fabs makes the result
        // independent of winding.
        Vector2 a = q.vertices[1].position - q.vertices[0].position,
                b = q.vertices[2].position - q.vertices[0].position;
        area += std::fabs(a.x * b.y - a.y * b.x) / 2;
        // The image is centred on the screen, so x = 640 is its middle and the first quarter must
        // stay to the left of it.
        EXPECT_LE(std::max({q.vertices[0].position.x, q.vertices[1].position.x, q.vertices[2].position.x}),
                  640 + 1e-3f);
    }
    EXPECT_NEAR(area, 100 * 100 / 4.0f, 1e-2f);
    image->fillAmount = 0;
    EXPECT_TRUE(RenderQueue::Build().overlay.empty());
}

TEST_F(OverlayTest, TextIsDrawnThroughTheRenderHookAndCachedPerRequest) {
    Canvas* canvas = MakeCanvas("canvas", 0);
    auto* text = GameObject::Create<RectTransform>("label", canvas->transform())->AddComponent<Text>();
    text->text = "Hello";
    text->fontSize = 20;
    EXPECT_TRUE(RenderQueue::Build().overlay.empty());  // no hook: nothing to draw

    std::vector<TextRequest> requests;
    Text::SetRenderHook([&](const TextRequest& r) {
        requests.push_back(r);
        return std::make_shared<Texture>(r.width, r.height);
    });
    // The request is made in screen pixels so that text stays sharp: font size 20 becomes 40, and
    // the 100-wide rect becomes 200.
    canvas->scaleFactor = 2;
    DrawFrame frame = RenderQueue::Build();
    ASSERT_EQ(frame.overlay.size(), 1u);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].text, "Hello");
    EXPECT_EQ(requests[0].fontFamily, "Andika");
    EXPECT_FLOAT_EQ(requests[0].fontSize, 40);  // on-screen pixels
    EXPECT_EQ(requests[0].width, 200);
    text->color.a = 0.5f;  // a fade needs no new texture
    // Alpha travels in the quad's colour and is no part of the request, so the cached texture is
    // reused.
    EXPECT_FLOAT_EQ(RenderQueue::Build().overlay[0].color.a, 0.5f);
    EXPECT_EQ(requests.size(), 1u);
    text->text = "Bye";
    // The frame itself is not needed; building it is what makes the label ask for its new texture.
    RenderQueue::Build();
    EXPECT_EQ(requests.size(), 2u);
}

TEST_F(OverlayTest, EqualScenesGiveEqualFramesAndTextureEditsShow) {
    Sprite("box");
    Canvas* canvas = MakeCanvas("canvas", 0);
    MakeImage("image", canvas->transform());
    DrawFrame a = RenderQueue::Build();
    EXPECT_EQ(a, RenderQueue::Build());
    texture->SetPixel32(0, 0, {1, 2, 3, 4});
    // Both frames point at the same texture object, but a quad also records the texture's version
    // when it is built, so the older frame still differs after the edit.
    EXPECT_NE(a, RenderQueue::Build());
}

}  // namespace
