// The main scene's device and display set-up, played on the real scene: it asks for 60 frames a
// second and to stay awake, small screens get the low-resolution button pictures, the sky spans
// every window shape, and a shake makes the selected character wiggle and say its letter.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "characters/NewCharacterManager.h"
#include "content/MainArt.h"
#include "content/MainSceneWorld.h"
#include "content/ShakeReaction.h"
#include "device/ChangeAtlasQuality.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/input/InputFeed.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/TitleScreen.h"

using content_test::MainSceneWorld;
using testing_support::Harness;

namespace {

// Gives 0 when the title, its play button, the Image or the texture is missing, so a picture that
// never loaded reads as width 0 instead of crashing the test.
int PlayButtonPictureWidth(const MainSceneWorld& world) {
    const engine::Button* play = world.title ? world.title->btnGame.get() : nullptr;
    const auto* image = play ? play->gameObject()->GetComponent<engine::Image>() : nullptr;
    return image && image->sprite.texture ? image->sprite.texture->width() : 0;
}

TEST(MainSceneDeviceTest, AsksForSixtyFramesAndToStayAwake) {
    Harness h;
    MainSceneWorld world(h);
    h.RunFrames(2);
    EXPECT_EQ(h.engine().targetFrameRate(), 60);
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::Screen::NEVER_SLEEP);
    EXPECT_EQ(world.ProblemCount(), 0u) << world.Problems();
}

TEST(MainSceneDeviceTest, ScreensBelow480PixelsShowTheHalfResolutionButtons) {
    struct Case {
        int width, height;
        bool lowResolution;
    };
    // Measured from the first case rather than written down, so the full-size cases have to come
    // before the low-resolution one, which is compared with half of it.
    int fullWidth = 0;
    // 480 and 470 share a height and sit on either side of the limit: a width of exactly 480 still
    // gets the full pictures.
    for (const Case c : {Case{1280, 800, false}, Case{480, 320, false}, Case{470, 320, true}}) {
        Harness h;
        // Set before the scene is built, so that its set-up already meets this case's screen size.
        engine::Screen::SetResolution(c.width, c.height);
        MainSceneWorld world(h);
        ASSERT_TRUE(h.RunUntil([&] { return world.TitleTouchable(); }, 6)) << c.width;
        const int width = PlayButtonPictureWidth(world);
        if (!c.lowResolution) {
            if (fullWidth == 0) fullWidth = width;
            EXPECT_EQ(width, fullWidth) << c.width << "x" << c.height;
            EXPECT_TRUE(Marrowind::ChangeAtlasQuality::spritesDict.empty());
        } else {
            // About half the pixels each way (the drop shadow's margin rounds).
            EXPECT_NEAR(width, fullWidth / 2, 3) << c.width << "x" << c.height;
            // One entry for each button picture, where the full-size cases leave the dictionary
            // empty.
            EXPECT_EQ(Marrowind::ChangeAtlasQuality::spritesDict.size(), MainArt::Buttons().size());
        }
        EXPECT_EQ(world.ProblemCount(), 0u) << world.Problems();
        // The dictionary is static and outlives the harness and the world, so entries left here
        // would reach whatever runs next in the same process.
        Marrowind::ChangeAtlasQuality::spritesDict.clear();
    }
    // If no picture were found, each width would be 0 and the comparisons above would still hold;
    // this check is what fails then.
    EXPECT_GT(fullWidth, 100);
}

TEST(MainSceneDeviceTest, TheSkySpansTheWholeWidthOfEveryWindowShape) {
    // From portrait (800 × 1280) to 21:9 (2520 × 1080).
    for (auto [w, h2] :
         {std::pair{1280, 800}, std::pair{800, 1280}, std::pair{2560, 1600}, std::pair{2520, 1080}}) {
        Harness h;
        engine::Screen::SetResolution(w, h2);
        MainSceneWorld world(h);
        h.RunFrames(3);
        engine::DrawFrame frame = engine::RenderQueue::Build();
        const engine::DrawQuad* sky = nullptr;
        // A quad's source is cast without a check, so this relies on each non-null source being a
        // component. If several quads match, the last one is kept.
        for (const auto& pass : frame.passes)
            for (const auto& q : pass.quads)
                if (q.source && static_cast<const engine::Component*>(q.source)->name() == "SkyPicture")
                    sky = &q;
        ASSERT_NE(sky, nullptr) << w << "x" << h2;
        // Both start far outside the screen, so the first vertex replaces them, and the order of
        // the vertices doesn't matter.
        float left = 1e9f, right = -1e9f;
        for (const auto& v : sky->vertices) {
            left = std::min(left, v.position.x);
            right = std::max(right, v.position.x);
        }
        // A sky reaching past the sides fails here just as one that falls short does.
        EXPECT_NEAR(left, 0, 0.5f) << w << "x" << h2;
        EXPECT_NEAR(right, static_cast<float>(w), 0.5f) << w << "x" << h2;
    }
}

// Flips the sideways reading between 2.5 and -2.5 on each frame while the downward pull stays at
// -1. A second counts as 60 frames, so 0.5 gives 30 frames.
void Shake(Harness& h, double seconds) {
    const int frames = static_cast<int>(seconds * 60);
    for (int i = 0; i < frames; ++i) {
        engine::InputFeed::SetAcceleration({i % 2 ? -2.5f : 2.5f, -1, 0});
        h.RunFrames(1);
    }
    // Ends on a level, resting reading, so the frames run afterwards aren't fed the last sideways
    // one.
    engine::InputFeed::SetAcceleration({0, -1, 0});
}

TEST(MainSceneDeviceTest, AShakeMakesTheSelectedCharacterWiggleAndSayItsLetter) {
    Harness h;
    MainSceneWorld world(h);
    ASSERT_TRUE(h.RunUntil([&] { return world.TitleTouchable(); }, 6));
    // On the title a shake does nothing.
    Shake(h, 1.5);
    // Leaves time for a late reaction to show up in the count.
    h.RunFor(1);
    EXPECT_EQ(h.CueCount("a_letter_sound1"), 0u);

    ASSERT_TRUE(world.EnterInteractiveMode());
    h.RunFor(1.5);  // past the shake throttle, the character idle
    engine::GameObject* a = world.characters->CurrentCharacterGO();
    ASSERT_NE(a, nullptr);
    // Kept from before the shake, as the pose the character must return to.
    const engine::Quaternion rest = a->transform()->localRotation();
    auto* reaction = engine::GameObject::FindObjectOfType<ShakeReaction>(true);
    ASSERT_NE(reaction, nullptr);

    Shake(h, 0.5);
    // The cues are not cleared in between, so this also shows that entering the mode didn't speak
    // the letter, and that 30 shaken frames speak it just once.
    EXPECT_EQ(h.CueCount("a_letter_sound1"), 1u);
    EXPECT_EQ(reaction->wiggling(), a);
    // Turning the up vector gives x = 0 for an upright character; a lean to either side moves x
    // away from 0, hence the absolute value.
    const engine::Vector3 up = a->transform()->localRotation() * engine::Vector3::up();
    EXPECT_GT(std::abs(up.x), 0.01f) << "the character leans while it wiggles";
    h.RunFor(1);
    EXPECT_EQ(reaction->wiggling(), nullptr);
    // Compares the turned up vectors, not the quaternions, because q and -q are the same rotation
    // with different components.
    const engine::Vector3 back = a->transform()->localRotation() * engine::Vector3::up();
    EXPECT_NEAR(engine::Vector3::Distance(back, rest * engine::Vector3::up()), 0, 1e-5) << "upright again";
    EXPECT_EQ(world.ProblemCount(), 0u) << world.Problems();
}

}  // namespace
