// Uploading changed textures: after the first upload, the renderer sends only the rectangle that
// changed since it last looked, and the screen shows every change.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "platform/sdl/OffscreenTarget.h"
#include "support/Harness.h"

using namespace engine;

namespace {

// A 1024 × 768 picture filling a 1024 × 768 screen texel for texel: drawn unscaled, so even the
// software renderer keeps it as an uploaded texture (pictures it only ever draws scaled it
// samples from their own pixels, and never uploads).
constexpr int TW = 1024, TH = 768, SW = 1024, SH = 768, TEXELS_PER_PIXEL = 1;
constexpr uint64_t BYTES_PER_TEXEL = 4;
const Color32 WHITE{255, 255, 255, 255}, RED{255, 0, 0, 255};

class TextureUploadTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetResolution(SW, SH);
        auto* cameraGo = GameObject::Create("camera");
        cameraGo->transform()->SetPosition({0, 0, -10});
        auto* camera = cameraGo->AddComponent<Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 3.75f;
        texture = std::make_shared<Texture>(TW, TH, "canvas");
        texture->Fill(WHITE);
        auto* renderer = GameObject::Create("picture")->AddComponent<SpriteRenderer>();
        renderer->sprite.texture = texture;
        renderer->sprite.pixelsPerUnit = 102.4f;
    }
    /// Paints a block red straight into the pixels, and says where.
    void Dab(PixelRect r) {
        for (int y = r.y; y < r.bottom(); ++y)
            for (int x = r.x; x < r.right(); ++x) {
                uint8_t* p = texture->mutableData() + (static_cast<size_t>(y) * TW + x) * 4;
                p[0] = RED.r, p[1] = RED.g, p[2] = RED.b, p[3] = RED.a;
            }
        texture->MarkDirty(r);
    }
    /// Bytes the renderer sent for this frame.
    uint64_t Render() {
        const uint64_t before = target.drawer().stats().uploadedBytes;
        target.Render(RenderQueue::Build());
        return target.drawer().stats().uploadedBytes - before;
    }
    /// The screen pixel showing the middle of a texture rectangle.
    Color32 Shown(PixelRect r) const {
        return target.GetPixel((r.x + r.width / 2) / TEXELS_PER_PIXEL,
                               (r.y + r.height / 2) / TEXELS_PER_PIXEL);
    }

    testing_support::Harness h;
    sdl::OffscreenTarget target{SW, SH};
    TexturePtr texture;
};

TEST_F(TextureUploadTest, ASmallChangeUploadsOnlyItsRectangle) {
    EXPECT_EQ(Render(), TW * TH * BYTES_PER_TEXEL) << "the first upload is the whole picture";
    EXPECT_EQ(Render(), 0u) << "nothing changed";

    const PixelRect dab{400, 300, 32, 32};
    Dab(dab);
    EXPECT_EQ(Render(), 32 * 32 * BYTES_PER_TEXEL);
    EXPECT_EQ(Shown(dab), RED);
    EXPECT_EQ(Shown({600, 300, 32, 32}), WHITE);

    // Two dabs in one frame go up as the rectangle around both.
    Dab({0, 0, 32, 32});
    Dab({64, 16, 32, 32});
    EXPECT_EQ(Render(), 96 * 48 * BYTES_PER_TEXEL);

    // A change that does not say where is the whole picture.
    texture->MarkDirty();
    EXPECT_EQ(Render(), TW * TH * BYTES_PER_TEXEL);
}

TEST_F(TextureUploadTest, ManyChangesBetweenFramesAllReachTheScreen) {
    Render();
    // More changes than the texture remembers one by one: the older ones are merged, so the
    // upload may be wider than the dabs, but never misses one.
    for (int i = 0; i < 20; ++i) Dab({40 * i, 8 * i, 16, 16});
    const uint64_t bytes = Render();
    EXPECT_GE(bytes, 20 * 16 * 16 * BYTES_PER_TEXEL);
    EXPECT_LT(bytes, TW * TH * BYTES_PER_TEXEL);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Shown({40 * i, 8 * i, 16, 16}), RED) << i;
}

}  // namespace
