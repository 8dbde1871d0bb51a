// The canvas under a finger: strokes start and end with the primary pointer, stamps follow it
// frame by frame, and nothing joins two strokes, paints outside the canvas or stays "down".
#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/input/InputFeed.h"
#include "engine/render/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LayerMask.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "paint/PaintCanvas.h"
#include "paint/PaintCanvasIsMask.h"
#include "paint/PaintTestSupport.h"
#include "support/Harness.h"

using engine::GameObject;
using engine::InputFeed;
using engine::Vector2;
using Marrowind::Paint::PaintCanvas;
using Marrowind::Paint::PaintCanvasIsMask;
using namespace paint_test;

namespace {

/// The layer the canvas's ray test looks at, named once for the process.
int PaintLayer() {
    static const int layer = [] {
        if (int l = engine::LayerMask::NameToLayer("PaintCanvas"); l >= 0) return l;
        for (int l = 9; l < engine::LayerMask::MAX_LAYERS; ++l)
            if (engine::LayerMask::LayerToName(l).empty()) {
                engine::LayerMask::SetLayerName(l, "PaintCanvas");
                return l;
            }
        return 0;
    }();
    return layer;
}

// A 40 × 20 canvas at 4 pixels per unit fills the middle of a 200 × 100 screen seen by a camera
// 10 units tall: canvas pixel (x, y) is at screen (50 + 2.5 x, 25 + 2.5 y).
class PaintCanvasTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::SetResolution(200, 100);
        auto& e = h.engine();
        e.BeginBuild();
        GameObject* cameraGo = GameObject::Create("Camera");
        cameraGo->transform()->SetPosition({0, 0, -10});
        camera = cameraGo->AddComponent<engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 5;
        GameObject* go = GameObject::Create("Canvas");
        go->SetLayer(PaintLayer());
        canvas = go->AddComponent<PaintCanvas>();
        canvas->width = 40;
        canvas->height = 20;
        canvas->pixelUnits = 4;
        canvas->targetCamera = camera;
        canvas->brush.brushTexture = SolidBrush(3);
        canvas->brush.spacing = 1;
        canvas->canvasColor = {1, 0, 0, 1};
        canvas->PaintStartEvent.Add([this] { ++starts; });
        canvas->PaintEndEvent.Add([this] { ++ends; });
        BeforeBuildEnds(go);
        e.EndBuild();
        h.RunFrames(1);
    }
    virtual void BeforeBuildEnds(GameObject*) {}

    static Vector2 Screen(float x, float y) { return {50 + 2.5f * x, 25 + 2.5f * y}; }
    void Press(int finger, Vector2 at) {
        InputFeed::PointerDown(finger, at);
        h.RunFrames(1);
    }
    /// Moves in `steps` frames.
    void Move(int finger, Vector2 from, Vector2 to, int steps = 8) {
        for (int i = 1; i <= steps; ++i) {
            InputFeed::PointerMove(finger, from + (to - from) * (static_cast<float>(i) / steps));
            h.RunFrames(1);
        }
    }
    void Release(int finger, Vector2 at) {
        InputFeed::PointerUp(finger, at);
        h.RunFrames(1);
    }
    /// Painted: moved from the canvas colour towards the brush's black.
    bool Painted(int x, int y) const { return At(*canvas->CanvasTexture(), x, y).r < 255; }

    testing_support::Harness h;
    engine::Camera* camera = nullptr;
    PaintCanvas* canvas = nullptr;
    int starts = 0, ends = 0;
};

TEST_F(PaintCanvasTest, AStrokeFollowsTheFingerFromPressToRelease) {
    ASSERT_NE(canvas->SpriteRenderer(), nullptr);
    EXPECT_EQ(canvas->SpriteRenderer()->sortingOrder, 10);
    EXPECT_EQ(At(*canvas->CanvasTexture(), 0, 0), (engine::Color32{255, 0, 0, 255}))
        << "filled with canvasColor";
    const auto* box = canvas->gameObject()->GetComponent<engine::BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    EXPECT_FLOAT_EQ(box->size.x, 10);
    EXPECT_FLOAT_EQ(box->size.y, 5);

    Press(0, Screen(4, 10));
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(canvas->isMouseDown);
    EXPECT_TRUE(Painted(4, 10)) << "the touch point is stamped at once";
    Move(0, Screen(4, 10), Screen(30, 10));
    for (int x = 4; x <= 30; ++x) EXPECT_TRUE(Painted(x, 10)) << x;
    EXPECT_FALSE(Painted(33, 10));
    EXPECT_FALSE(Painted(10, 14));
    Release(0, Screen(30, 10));
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(canvas->isMouseDown);
    EXPECT_EQ(starts, 1);
}

TEST_F(PaintCanvasTest, StrokesAreNeverJoinedAcrossALiftOrASlideOffTheCanvas) {
    // Lifted and put down elsewhere.
    Press(0, Screen(2, 2));
    Move(0, Screen(2, 2), Screen(8, 2));
    Release(0, Screen(8, 2));
    Press(0, Screen(30, 17));
    Release(0, Screen(30, 17));
    EXPECT_TRUE(Painted(30, 17));
    EXPECT_FALSE(Painted(19, 10)) << "nothing on the way between the two strokes";
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(ends, 2);

    // Slid off the canvas and back on somewhere else, all in one stroke.
    Press(0, Screen(2, 17));
    Move(0, Screen(2, 17), Screen(8, 17));
    Move(0, Screen(8, 17), {190, 95}, 3);  // off the canvas, off its corner
    Move(0, {190, 95}, Screen(36, 3), 3);
    Move(0, Screen(36, 3), Screen(36, 6), 3);
    Release(0, Screen(36, 6));
    EXPECT_TRUE(Painted(8, 17));
    EXPECT_TRUE(Painted(36, 5));
    EXPECT_FALSE(Painted(22, 10)) << "the gap is not bridged";
    EXPECT_EQ(starts, 3);
    EXPECT_EQ(ends, 3);
}

TEST_F(PaintCanvasTest, FingersThatStartOffTheCanvasOrComeInPairsLeaveNoStrokeDown) {
    // A press on a button beside the canvas, slid onto it: a stroke from where it arrives.
    Press(0, {20, 90});
    EXPECT_EQ(starts, 0);
    Move(0, {20, 90}, Screen(5, 5), 6);
    EXPECT_EQ(starts, 1);
    Release(0, {10, 10});  // lifted off the canvas
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(canvas->isMouseDown);

    // Two fingers: the first one paints; when it lifts the stroke ends, and the second starts
    // a stroke of its own where it is, without a line to it.
    Press(0, Screen(5, 15));
    Press(1, Screen(35, 15));
    Move(0, Screen(5, 15), Screen(10, 15), 3);
    Release(0, Screen(10, 15));
    Move(1, Screen(35, 15), Screen(35, 12), 3);
    Release(1, Screen(35, 12));
    EXPECT_TRUE(Painted(10, 15));
    EXPECT_TRUE(Painted(35, 13));
    EXPECT_FALSE(Painted(22, 15)) << "no line between the fingers";
    EXPECT_FALSE(canvas->isMouseDown);
    EXPECT_EQ(starts, ends);
    h.RunFrames(3);
    EXPECT_FALSE(canvas->isMouseDown);
}

class MaskedCanvasTest : public PaintCanvasTest {
protected:
    void BeforeBuildEnds(GameObject* canvasGo) override {
        GameObject* picture = GameObject::Create("Picture");
        reveal = picture->AddComponent<engine::SpriteRenderer>();
        reveal->sprite.texture = Canvas(40, 20, {0, 200, 0, 255});
        reveal->sprite.pixelsPerUnit = 4;
        auto* mask = canvasGo->AddComponent<PaintCanvasIsMask>();
        mask->revealSpriteRenderer = reveal;
        mask->materialWithMaskShader = std::make_shared<engine::Material>(engine::Material::MASK_SHADER);
    }
    engine::SpriteRenderer* reveal = nullptr;
};

TEST_F(MaskedCanvasTest, InMaskModeTheCanvasStartsTransparentAndRevealsWhatIsPainted) {
    EXPECT_EQ(Covered(*canvas->CanvasTexture()), 0) << "transparent, though made red";
    EXPECT_EQ(canvas->SpriteRenderer(), nullptr) << "the canvas itself is no longer drawn";
    ASSERT_NE(reveal->material, nullptr);
    EXPECT_EQ(reveal->material->GetTexture(engine::Material::MASK_PROPERTY), canvas->CanvasTexture());

    Press(0, Screen(10, 10));
    Release(0, Screen(10, 10));
    const engine::TexturePtr shown = reveal->material->Shade(reveal->sprite.texture);
    EXPECT_EQ(At(*shown, 10, 10).a, 255);
    EXPECT_EQ(At(*shown, 10, 10).g, 200);
    EXPECT_EQ(At(*shown, 20, 10).a, 0);
    EXPECT_NE(canvas->gameObject()->GetComponent<engine::BoxCollider2D>(), nullptr) << "still paintable";
}

}  // namespace
