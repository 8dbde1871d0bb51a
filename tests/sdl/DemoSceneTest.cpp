// The first-look scene: it builds, draws its artwork, and the button chimes and sparkles.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/input/InputFeed.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "platform/sdl/OffscreenTarget.h"
#include "platform/sdl/TextRasterizer.h"
#include "support/DemoScene.h"
#include "support/Harness.h"

using namespace engine;

namespace {

// Runs the demo scene from loading to pixels: it clicks the button through the input feed, checks
// the sound cue and the particle burst, then draws the resulting frame off-screen. Screen size,
// text drawing and scene registration come before loading. Press and release are each followed by
// one frame, so the scene gets to see both states.
TEST(DemoSceneTest, ButtonPlaysTheChimeAndBurstsSparkles) {
    testing_support::Harness h;
    Screen::SetResolution(1280, 800);
    sdl::TextRasterizer text;
    text.Install();
    DemoScene::Register();
    ASSERT_TRUE(SceneManager::LoadScene(DemoScene::SCENE_NAME).IsValid());
    h.RunFrames(2);

    auto* button = GameObject::FindObjectOfType<Button>();
    ASSERT_TRUE(button);
    auto corners = static_cast<RectTransform*>(button->transform())->GetWorldCorners();
    // Corners 0 and 2 are diagonally opposite, so their average is the middle of the button.
    Vector2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    InputFeed::PointerDown(InputFeed::MOUSE_ID, centre);
    h.RunFrames(1);
    InputFeed::PointerUp(InputFeed::MOUSE_ID, centre);
    h.RunFrames(1);
    EXPECT_EQ(h.CueCount("chime"), 1u);
    auto* sparkles = GameObject::FindObjectOfType<ParticleSystem>();
    ASSERT_TRUE(sparkles);
    EXPECT_EQ(sparkles->particleCount(), DemoScene::BURST_COUNT);

    // The frame shows the sky at the top, the hills at the bottom and the sparkles' quads.
    DrawFrame frame = RenderQueue::Build();
    ASSERT_EQ(frame.passes.size(), 1u);
    // A lower bound, because the scenery adds quads of its own to those of the particles.
    EXPECT_GE(frame.passes[0].quads.size(), static_cast<size_t>(DemoScene::BURST_COUNT));
    sdl::OffscreenTarget target(1280, 800);
    target.Render(frame);
    // Pixel rows count from the top, so 790 of 800 is close to the bottom edge.
    Color32 sky = target.GetPixel(640, 300), grass = target.GetPixel(640, 790);
    EXPECT_GT(sky.b, sky.r);
    EXPECT_GT(grass.g, grass.b);
    EXPECT_FALSE(h.HasLog(LogLevel::Error, ""));
}

}  // namespace
