// The game's flow in the real main scene, as a child and a parent meet it: a failed mini-game
// load, the buttons that pop in and out around the row and the mini-games, the grown-ups' hold
// on the title, and what a wobbly tap on a character does.
#include <gtest/gtest.h>

#include <string>

#include "characters/CharacterDynamicLoader.h"
#include "characters/NewCharacterManager.h"
#include "content/MainScene.h"
#include "content/MainSceneWorld.h"
#include "content/TouchDistances.h"
#include "core/Globals.h"
#include "core/Manager.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/input/InputFeed.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/GameButton.h"
#include "ui/GameScreen.h"
#include "ui/GameSelectUI.h"
#include "ui/TitleScreen.h"
#include "ui/UIManager.h"

using content_test::MainSceneWorld;
using testing_support::Harness;
using State = Enums::GameState;

namespace {

/// Shown, fully popped in and taking presses.
bool Usable(const engine::Button* button) {
    return button && button->gameObject()->activeInHierarchy() && button->IsInteractable() &&
           button->transform()->localScale().x > 0.999f;
}

/// The current character's game buttons once they take presses; null after `timeout` seconds.
GameSelectUI* ShownGameButtons(Harness& h, double timeout = 3) {
    GameSelectUI* select = nullptr;
    h.RunUntil(
        [&] {
            select = engine::GameObject::FindObjectOfType<GameSelectUI>();
            return select && select->gameButtons.size() == 4 &&
                   select->gameButtons[1].get()->star.get()->raycastTarget;
        },
        timeout);
    if (!select) return nullptr;
    h.RunFor(0.5);  // fully popped in
    return select;
}

/// The screen point at the middle of the current character's touch area.
engine::Vector2 CurrentCharacterOnScreen(const MainSceneWorld& world) {
    const engine::GameObject* go = world.characters->CurrentCharacterGO();
    const auto* collider = go ? go->GetComponent<engine::Collider2D>() : nullptr;
    const engine::Camera* camera = engine::Camera::main();
    if (!collider || !camera) return {-1, -1};
    const engine::Vector2 centre = collider->bounds().center();
    return camera->WorldToScreenPoint({centre.x, centre.y, go->transform()->position().z}).xy();
}

/// Waits until the camera has arrived at a newly selected character.
bool RunUntilCharacterReady(MainSceneWorld& world, double timeout = 4) {
    int ready = 0;
    const auto id = world.characters->ActionCharactersReady.Add([&ready] { ++ready; });
    const bool arrived = world.h.RunUntil([&ready] { return ready > 0; }, timeout);
    world.characters->ActionCharactersReady.Remove(id);
    return arrived;
}

}  // namespace

TEST(MainSceneFlowTest, FailedMiniGameLoadGivesTheRowBackWithEveryButtonWorking) {
    Harness h;
    MainSceneWorld world(h);
    ASSERT_TRUE(world.EnterInteractiveMode());
    engine::SceneManager::UnregisterScene(Globals::LevelNames[0]);  // bubbles cannot be loaded

    GameSelectUI* select = ShownGameButtons(h);
    ASSERT_NE(select, nullptr);
    world.Tap(select->gameButtons[0].get()->star.get());
    ASSERT_EQ(world.manager->GameState(), State::SubGame);
    ASSERT_TRUE(h.RunUntil([&] { return world.manager->GameState() == State::Interactive; }, 3));

    EXPECT_TRUE(
        h.HasLog(engine::LogLevel::Error, "[Manager] The mini-game 'Game1_Bubbles' could not be loaded"));
    EXPECT_EQ(h.EventCount("MINIGAME_STARTED"), 0u);
    EXPECT_FALSE(world.ui->loadingWheel.get()->activeSelf());
    EXPECT_TRUE(world.manager->loadedGameScene.empty());
    EXPECT_EQ(world.manager->currentGameRoot.get(), nullptr);

    // The character is selected again: its game buttons come back, home is there, and a tap on
    // the character speaks its letter.
    select = ShownGameButtons(h);
    ASSERT_NE(select, nullptr);
    EXPECT_TRUE(h.RunUntil([&] { return Usable(world.game->homeButton.get()); }, 1));
    h.ClearCues();
    world.Tap(CurrentCharacterOnScreen(world));
    EXPECT_EQ(h.CueCount("a_letter_sound1"), 1u);

    // Another game starts from the same buttons.
    h.RunFor(1);
    select = ShownGameButtons(h);
    ASSERT_NE(select, nullptr);
    world.Tap(select->gameButtons[1].get()->star.get());
    EXPECT_TRUE(h.RunUntil([&] { return h.EventCount("MINIGAME_STARTED") == 1; }, 4)) << world.Problems();
}

TEST(MainSceneFlowTest, BackButtonReactsOnlyOnceItHasPoppedInFromTheSecondMiniGameOn) {
    Harness h;
    MainSceneWorld world(h);
    ASSERT_TRUE(world.EnterInteractiveMode());
    engine::Button* back = world.game->backButton.get();

    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_NE(ShownGameButtons(h), nullptr);
        world.manager->MiniGameSelected("a", 2, 0);
        ASSERT_TRUE(h.RunUntil([&] { return back->gameObject()->activeInHierarchy(); }, 6))
            << world.Problems();
        // Popping in: no press is taken until the pop is complete.
        while (back->transform()->localScale().x < 0.999f) {
            EXPECT_FALSE(back->IsInteractable()) << "scale " << back->transform()->localScale().x;
            if (back->IsInteractable()) break;
            h.RunFrames(1);
        }
        ASSERT_TRUE(h.RunUntil([&] { return Usable(back); }, 1));
        world.Tap(back);
        ASSERT_TRUE(h.RunUntil([&] { return world.manager->loadedGameScene.empty(); }, 5));
    }
}

TEST(MainSceneFlowTest, RandomButtonStaysAwayUntilTheCameraHasArrived) {
    Harness h;
    MainSceneWorld world(h);
    ASSERT_TRUE(world.EnterInteractiveMode());
    engine::Button* random = world.game->randomButton.get();
    ASSERT_TRUE(h.RunUntil([&] { return Usable(random); }, 2));
    ASSERT_EQ(world.characters->characterDynamicLoader.get()->NumCharactersLoaded(), 26);

    int ready = 0;
    const auto id = world.characters->ActionCharactersReady.Add([&ready] { ++ready; });
    world.Tap(random);
    const double tapped = h.Now();
    while (ready == 0 && h.Now() - tapped < 5) {
        ASSERT_FALSE(random->IsInteractable()) << "pressable again mid-flight";
        // Its pop out takes 0.3 s; after that it is gone until the camera has arrived.
        if (h.Now() - tapped > 0.35) {
            ASSERT_FALSE(random->gameObject()->activeInHierarchy()) << "back mid-flight";
        }
        h.RunFrames(1);
    }
    world.characters->ActionCharactersReady.Remove(id);
    ASSERT_EQ(ready, 1);
    EXPECT_TRUE(h.RunUntil([&] { return Usable(random); }, 1)) << "back once the camera has arrived";
}

TEST(MainSceneFlowTest, ParentsHoldEndsWhenAModeIsChosen) {
    Harness h;
    MainSceneWorld world(h);
    ASSERT_TRUE(h.RunUntil([&] { return world.TitleTouchable(); }, 6));

    // One finger on the padlock, a second taps play; the padlock is let go after 1 s.
    const engine::Vector2 padlock = MainSceneWorld::ScreenCentre(world.title->btnParents.get());
    const engine::Vector2 play = MainSceneWorld::ScreenCentre(world.title->btnGame.get());
    engine::InputFeed::PointerDown(0, padlock);
    h.RunFrames(1);
    engine::InputFeed::PointerDown(1, play);
    h.RunFrames(1);
    engine::InputFeed::PointerUp(1, play);
    h.RunFrames(1);
    h.RunFor(1);
    engine::InputFeed::PointerUp(0, padlock);
    h.RunFor(3);

    EXPECT_EQ(world.manager->GameState(), State::Interactive);
    EXPECT_EQ(world.ui->parentsScreenGO.get(), nullptr) << "the parents area opened over the game";
}

TEST(MainSceneFlowTest, WobblyTapOnTheSelectedCharacterIsATapOnly) {
    Harness h;
    MainSceneWorld world(h);
    ASSERT_TRUE(world.EnterInteractiveMode());
    // At "b", where a slip to the right would swipe back to "a".
    ASSERT_TRUE(h.RunUntil([&] { return Usable(world.game->arrowNextButton.get()); }, 2));
    world.Tap(world.game->arrowNextButton.get());
    ASSERT_TRUE(RunUntilCharacterReady(world));
    ASSERT_EQ(world.characters->CurrentId(), 1);

    struct Case {
        float dx, dy;
    };
    // Slips of a small hand at 1280 × 800: sideways, a little vertical, both, and a longer one.
    for (const Case& c : {Case{15, 0}, Case{-18, 0}, Case{0, 14}, Case{12, -12}, Case{50, 10}}) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
        h.RunFor(1.5);
        h.ClearCues();
        const engine::Vector2 from = CurrentCharacterOnScreen(world);
        engine::InputFeed::PointerDown(0, from);
        h.RunFrames(1);
        engine::InputFeed::PointerMove(0, {from.x + c.dx / 2, from.y + c.dy / 2});
        h.RunFrames(1);
        engine::InputFeed::PointerUp(0, {from.x + c.dx, from.y + c.dy});
        h.RunFrames(2);
        EXPECT_EQ(h.CueCount("b_letter_sound1"), 1u) << "the letter is spoken";
        h.RunFor(1.5);
        EXPECT_EQ(world.characters->CurrentId(), 1) << "the row did not move";
    }

    // A real swipe still moves the row: to the left means the next letter.
    const engine::Vector2 from = CurrentCharacterOnScreen(world);
    engine::InputFeed::PointerDown(0, from);
    h.RunFrames(1);
    engine::InputFeed::PointerMove(0, {from.x - 100, from.y});
    h.RunFrames(1);
    engine::InputFeed::PointerUp(0, {from.x - 200, from.y});
    h.RunFrames(2);
    EXPECT_TRUE(RunUntilCharacterReady(world));
    EXPECT_EQ(world.characters->CurrentId(), 2);
}

TEST(MainSceneFlowTest, SwipeDistanceScalesWithTheScreen) {
    struct Case {
        int width, height, pixels;
    };
    for (const Case& c : {Case{1280, 800, 70}, Case{800, 1280, 70}, Case{1024, 768, 67}, Case{1280, 720, 63},
                          Case{2560, 1080, 95}, Case{64, 64, 6}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        EXPECT_EQ(TouchDistances::ForScreen(c.width, c.height, MainScene::SWIPE_DISTANCE,
                                            MainScene::SWIPE_REFERENCE_SHORT_SIDE),
                  c.pixels);
    }
}
