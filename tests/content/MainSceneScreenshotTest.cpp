// What the main scene shows, drawn off-screen by the SDL renderer (with its text renderer): the
// title over the world (sky above, meadow below, the logo and the two play buttons in their
// colours), the row with the current character where the camera frames it, and a placeholder
// mini-game over the row. With ZORBLY_SCREENSHOT_DIR set, the frames are also written there as
// PNG files to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "art/Palette.h"
#include "art/Png.h"
#include "characters/NewCharacterManager.h"
#include "content/MainSceneWorld.h"
#include "content/PlaceholderGame.h"
#include "content/PlaceholderGameScene.h"
#include "core/Manager.h"
#include "engine/GameObject.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "platform/sdl/OffscreenTarget.h"
#include "platform/sdl/TextRasterizer.h"
#include "ui/TitleScreen.h"

using content_test::MainSceneWorld;
using testing_support::Harness;

namespace {

/// A frame as drawn on screen: `at(x, y)` with the engine's screen points (origin bottom-left).
struct Frame {
    std::shared_ptr<sdl::OffscreenTarget> target;
    int width() const { return target->width(); }
    int height() const { return target->height(); }
    engine::Color At(float x, float y) const {
        return target->GetPixel(static_cast<int>(x), height() - 1 - static_cast<int>(y)).ToColor();
    }
};

/// Draws the current frame; with `name`, also writes it to ZORBLY_SCREENSHOT_DIR.
Frame Shot(const std::string& name = {}) {
    static const sdl::TextRasterizer text;
    text.Install();
    Frame frame{std::make_shared<sdl::OffscreenTarget>(engine::Screen::width(), engine::Screen::height())};
    frame.target->Render(engine::RenderQueue::Build());
    if (const char* dir = std::getenv("ZORBLY_SCREENSHOT_DIR"); dir && *dir && !name.empty())
        frame.target->WritePng(std::string(dir) + "/" + name + ".png");
    return frame;
}

float Distance(const engine::Color& a, const engine::Color& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

/// Pixels of the box (screen points) that differ between two frames.
int Changed(const Frame& a, const Frame& b, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += Distance(a.At(x, y), b.At(x, y)) > 0.15f;
    return n;
}

}  // namespace

TEST(MainSceneScreenshotTest, TitleShowsTheLogoAndBothPlayButtonsOverSkyAndMeadow) {
    Harness h;
    MainSceneWorld world(h);
    ASSERT_TRUE(h.RunUntil([&] { return world.TitleTouchable(); }, 3));
    h.RunFor(0.2);
    const Frame frame = Shot("title");
    ASSERT_TRUE(frame.target->valid());

    const engine::Color sky = frame.At(30, frame.height() - 30.0f);
    EXPECT_GT(sky.b, sky.r);
    EXPECT_GT(sky.b, 0.8f);
    const engine::Color meadow = frame.At(640, 20);
    EXPECT_GT(meadow.g, meadow.r);
    EXPECT_GT(meadow.g, meadow.b);

    // The discs of the two play buttons, left of their icons: green and purple candy.
    const engine::Vector2 play = MainSceneWorld::ScreenCentre(world.title->btnGame.get());
    const engine::Vector2 song = MainSceneWorld::ScreenCentre(world.title->btnSong.get());
    EXPECT_LT(Distance(frame.At(play.x - 66, play.y), art::Palette::BUTTON_GREEN), 0.45f);
    EXPECT_LT(Distance(frame.At(song.x - 66, song.y), art::Palette::BUTTON_PURPLE), 0.45f);

    // The logo: our word mark's letters stand out from the sky behind them.
    const engine::Vector2 logo = MainSceneWorld::ScreenCentre(world.title->logoDynamic.get());
    int inked = 0, total = 0;
    for (int y = -60; y <= 60; y += 6)
        for (int x = -240; x <= 240; x += 6, ++total)
            inked += Distance(frame.At(logo.x + x, logo.y + y), sky) > 0.5f;
    EXPECT_GT(inked, total / 5);
}

// Needs the game flow and the character manager (the camera glides to "a").
TEST(MainSceneScreenshotTest, RowShowsTheCurrentCharacterWhereTheCameraFramesIt) {
    Harness h;
    MainSceneWorld world(h);
    ASSERT_TRUE(world.EnterInteractiveMode());
    h.RunFor(1.5);
    const Frame row = Shot("row");

    engine::GameObject* a = world.characters->CurrentCharacterGO();
    ASSERT_NE(a, nullptr);
    a->SetActive(false);
    const Frame without = Shot();
    a->SetActive(true);
    // The character stands in the middle of the screen, above the lower third.
    const int w = row.width(), hgt = row.height();
    EXPECT_GT(Changed(row, without, w / 2 - 60, hgt / 4, w / 2 + 60, hgt / 2), 2000);
    EXPECT_EQ(Changed(row, without, 0, 0, 120, hgt), 0);
}

// Needs the game flow and the characters: a placeholder mini-game comes in over the row.
TEST(MainSceneScreenshotTest, PlaceholderGameCoversTheRowAndShowsItsTick) {
    Harness h;
    MainSceneWorld world(h);
    // Every game has its own scene now: the paint game is replaced by its placeholder here.
    PlaceholderGameScene::Register(2);
    ASSERT_TRUE(world.EnterInteractiveMode());
    world.manager->MiniGameSelected("a", 2, 0);
    // Halfway in: the game's backdrop slides down over the row.
    ASSERT_TRUE(h.RunUntil([&] { return world.manager->currentGameRoot.get() != nullptr; }, 4));
    h.RunFor(0.8);
    Shot("game-coming-in");
    ASSERT_TRUE(h.RunUntil(
        [&] {
            return world.manager->GameState() == Enums::GameState::SubGame &&
                   engine::GameObject::FindObjectOfType<PlaceholderGame>() &&
                   engine::GameObject::FindObjectOfType<PlaceholderGame>()->IsPlaying();
        },
        4));
    h.RunFor(1);
    const Frame frame = Shot("game");

    const PlaceholderGame* game = engine::GameObject::FindObjectOfType<PlaceholderGame>();
    const engine::Vector2 tick = MainSceneWorld::ScreenCentre(game->doneButton.get());
    EXPECT_LT(Distance(frame.At(tick.x - 70, tick.y), art::Palette::BUTTON_GREEN), 0.45f);
    // No sky or meadow shows: the backdrop covers the screen (a warm paint-game gradient).
    for (engine::Vector2 corner : {engine::Vector2{5, 5}, engine::Vector2{1275, 795}}) {
        const engine::Color c = frame.At(corner.x, corner.y);
        EXPECT_GT(c.r, c.b) << corner.x;
    }
}
