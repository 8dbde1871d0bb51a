// Every letter's four game buttons, with their stars, lie whole on the screen once they have
// popped in, at every window shape from 21:9 to portrait (the real main scene, moved along the
// row with the next arrow).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "characters/NewCharacterManager.h"
#include "content/GameSelectDisplay.h"
#include "content/MainSceneWorld.h"
#include "core/Globals.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/GameButton.h"
#include "ui/GameScreen.h"
#include "ui/GameSelectUI.h"

using content_test::MainSceneWorld;
using testing_support::Harness;

namespace {

struct Shape {
    int width, height;
};

class GameButtonsOnScreenTest : public ::testing::TestWithParam<Shape> {};

/// The current letter's display once all its buttons have popped in (null until then).
GameSelectUI* ShownDisplay(const std::string& letter) {
    for (GameSelectUI* ui : engine::GameObject::FindObjectsOfType<GameSelectUI>()) {
        if (ui->characterLetter != letter || ui->gameButtons.size() != 4) continue;
        bool allIn = true;
        for (const auto& button : ui->gameButtons) {
            const engine::Image* star = button.get() ? button.get()->star.get() : nullptr;
            allIn = allIn && star && std::abs(star->transform()->localScale().x - 1) < 1e-3f;
        }
        if (allIn) return ui;
    }
    return nullptr;
}

}  // namespace

TEST_P(GameButtonsOnScreenTest, EveryLettersButtonsAndStarsLieWholeOnTheScreen) {
    const Shape shape = GetParam();
    Harness h({.frameSeconds = 1.0f / 30});
    engine::Screen::SetResolution(shape.width, shape.height);
    MainSceneWorld world(h);
    ASSERT_TRUE(world.EnterInteractiveMode());

    for (size_t i = 0; i < Globals::ALPHABET_ARR.size(); ++i) {
        const std::string& letter = Globals::ALPHABET_ARR[i];
        SCOPED_TRACE(letter);
        if (i > 0) {
            ASSERT_TRUE(h.RunUntil([&] { return world.game->arrowNextButton.get()->IsInteractable(); }, 4));
            world.Tap(world.game->arrowNextButton.get());
        }
        GameSelectUI* display = nullptr;
        ASSERT_TRUE(h.RunUntil([&] { return (display = ShownDisplay(letter)) != nullptr; }, 5));
        h.RunFrames(1);  // the overlay follows the character in LateUpdate
        for (const auto& button : display->gameButtons) {
            const auto* star =
                static_cast<const engine::RectTransform*>(button.get()->star.get()->transform());
            const auto corners = star->GetWorldCorners();
            const std::string name = button.get()->gameObject()->name();
            EXPECT_GE(corners[0].x, 0) << name;
            EXPECT_GE(corners[0].y, 0) << name;
            EXPECT_LE(corners[2].x, static_cast<float>(shape.width)) << name;
            EXPECT_LE(corners[2].y, static_cast<float>(shape.height)) << name;
        }
    }
}

TEST(GameButtonPictureTest, EachGamesPictureStandsOutFromItsDisc) {
    // The middle of the button (the picture) against the disc around it: at least a sixteenth
    // of the middle (the see-through bubbles are sparse there) differs from the disc by a fifth
    // of the luminance range. (A white cloud on a pale teal disc: none of it.)
    Harness h;
    MainSceneWorld world(h);
    auto luminance = [](engine::Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; };
    for (int id = 1; id <= 4; ++id) {
        SCOPED_TRACE(id);
        engine::TexturePtr t =
            engine::Resources::LoadTexture(GameSelectDisplay::ButtonPicturePath(id, false));
        ASSERT_TRUE(t);
        const int c = t->width() / 2;
        const float r = t->width() * 0.4f;
        // Inside the disc, outside the picture, left and right of it.
        const float disc = (luminance(t->GetPixel(static_cast<int>(c - r * 0.77f), c - 4)) +
                            luminance(t->GetPixel(static_cast<int>(c + r * 0.77f), c - 4))) /
                           2;
        int differs = 0, all = 0;
        for (int y = c - 24; y < c + 16; ++y)
            for (int x = c - 20; x < c + 20; ++x, ++all)
                differs += std::abs(luminance(t->GetPixel(x, y)) - disc) >= 0.2f;
        EXPECT_GE(differs * 16, all) << differs << " of " << all;
    }
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, GameButtonsOnScreenTest,
                         ::testing::Values(Shape{1280, 800}, Shape{1280, 720}, Shape{1024, 768},
                                           Shape{800, 1280}, Shape{2560, 1080}, Shape{2560, 1600}),
                         [](const auto& shapeInfo) {
                             return std::to_string(shapeInfo.param.width) + "x" +
                                    std::to_string(shapeInfo.param.height);
                         });
