// The authored main scene: it builds cleanly, holds one of each manager, shows the title screen,
// and its buttons are wired to what they must do (pressed through the engine's pointer input).
#include <gtest/gtest.h>

#include <cmath>

#include "characters/CharacterDynamicLoader.h"
#include "characters/NewCharacterManager.h"
#include "content/GameSelectDisplay.h"
#include "content/MainScene.h"
#include "content/MainSceneWorld.h"
#include "core/CameraController.h"
#include "core/GameTransitionManager.h"
#include "core/Globals.h"
#include "core/Manager.h"
#include "core/MiniGameTable.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/input/InputFeed.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/GameScreen.h"
#include "ui/TitleScreen.h"
#include "ui/UIManager.h"

using content_test::MainSceneWorld;
using testing_support::Harness;

namespace {

bool Shown(const engine::Ref<engine::Button>& button) {
    return button && button.get()->gameObject()->activeInHierarchy();
}

/// Shown and taking presses (a button popping in takes them once it is fully in).
bool Usable(const engine::Ref<engine::Button>& button) {
    return Shown(button) && button.get()->IsInteractable();
}

float CameraX() {
    const engine::Camera* camera = engine::Camera::main();
    return camera ? camera->transform()->position().x : -1000;
}

}  // namespace

TEST(MainSceneTest, BuildsWithoutProblemsAndHoldsOneOfEachManager) {
    Harness h;
    MainSceneWorld world(h);
    h.RunFrames(2);

    EXPECT_EQ(world.ProblemCount(), 0u) << world.Problems();
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<Manager>(true).size(), 1u);
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<UIManager>(true).size(), 1u);
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<NewCharacterManager>(true).size(), 1u);
    ASSERT_NE(world.manager, nullptr);
    EXPECT_EQ(world.manager->GameState(), Enums::GameState::None);
    EXPECT_NE(world.manager->SavedData(), nullptr);

    // Every reference the managers need was set in the scene.
    EXPECT_TRUE(world.manager->CameraController);
    EXPECT_EQ(world.manager->CharacterManager.get(), world.characters);
    EXPECT_TRUE(world.manager->RisingLetter);
    EXPECT_TRUE(world.manager->AssetsLoadedFromResources);
    EXPECT_TRUE(world.manager->signpostHolder);
    EXPECT_EQ(world.manager->appUrlGlimmerkinAndroid, Globals::storeGlimmerkinAndroid);
    EXPECT_FALSE(world.manager->appUrlTallywickIOS.empty());
    EXPECT_EQ(world.manager->gameTransitionManager.get()->gameTransitionDatas.size(),
              static_cast<size_t>(MiniGameTable::Count()));

    // The main camera frames the row from its home, and taps reach characters through it.
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->orthographic);
    EXPECT_FLOAT_EQ(CameraX(), 0);
    EXPECT_EQ(world.manager->CameraController.get()->soundPan, "camera_pan");
}

TEST(MainSceneTest, EveryMiniGameOfTheTableHasItsSceneTransitionAndButton) {
    Harness h;
    MainSceneWorld world(h);
    h.RunFrames(2);
    const auto& rows = MiniGameTable::Rows();
    ASSERT_FALSE(rows.empty());
    const auto& datas = world.manager->gameTransitionManager.get()->gameTransitionDatas;
    ASSERT_EQ(datas.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const MiniGameTable::Row& row = rows[i];
        SCOPED_TRACE(row.sceneName);
        // Ids run 1, 2, … in order: saved progress and the transition entries are indexed by them.
        EXPECT_EQ(row.Number(), static_cast<int>(i) + 1);
        EXPECT_EQ(Globals::LevelNames[i], row.sceneName);
        EXPECT_FALSE(row.Label().empty());
        EXPECT_TRUE(engine::SceneManager::IsSceneRegistered(row.sceneName));
        ASSERT_TRUE(row.transition.has_value()) << "its scene file supplies its way in";
        ASSERT_TRUE(row.look.has_value()) << "its scene file supplies its button";
        EXPECT_FALSE(row.look->emoji.empty());
        EXPECT_EQ(datas[i].name, row.Label());
        EXPECT_FLOAT_EQ(datas[i].DurationUp, row.transition->DurationUp);
        EXPECT_FLOAT_EQ(datas[i].GameStartOffsetY, row.transition->GameStartOffsetY);
        EXPECT_TRUE(
            engine::Resources::LoadTexture(GameSelectDisplay::ButtonPicturePath(row.Number(), false)));
        EXPECT_TRUE(engine::Resources::LoadTexture(GameSelectDisplay::ButtonPicturePath(row.Number(), true)));
    }
    EXPECT_FALSE(MiniGameTable::IsGameId(0));
    EXPECT_FALSE(MiniGameTable::IsGameId(static_cast<int>(rows.size()) + 1));
}

TEST(MainSceneTest, RowHoldsTheTwentySixCharactersInAlphabetOrder) {
    Harness h;
    MainSceneWorld world(h);
    h.RunFrames(1);

    ASSERT_NE(world.characters, nullptr);
    const CharacterDynamicLoader* loader = world.characters->characterDynamicLoader.get();
    ASSERT_NE(loader, nullptr);
    EXPECT_FLOAT_EQ(loader->CharacterOffset(), 7);
    ASSERT_EQ(loader->CharacterGOs().size(), 26u);
    EXPECT_EQ(loader->NumCharactersLoaded(), 26);
    for (size_t i = 0; i < 26; ++i) {
        const engine::GameObject* go = loader->CharacterGOs()[i].get();
        ASSERT_NE(go, nullptr) << i;
        EXPECT_EQ(go->name(), Globals::ALPHABET_ARR[i]);
        // Where the camera frames character i: its start x plus 7 × i.
        EXPECT_NEAR(go->transform()->position().x, MainScene::ROW_X + 7.0f * static_cast<float>(i), 1e-4f);
    }
    EXPECT_EQ(world.characters->CurrentId(), 0);
}

TEST(MainSceneTest, TitleScreenComesInAndWaitsWithTheGameStateNone) {
    Harness h;
    MainSceneWorld world(h);
    h.RunFrames(1);
    ASSERT_NE(world.title, nullptr);
    EXPECT_TRUE(world.title->gameObject()->activeInHierarchy());
    EXPECT_FALSE(world.game->gameObject()->activeInHierarchy());
    EXPECT_FALSE(world.TitleTouchable());

    // Logo at 0.5 s, the last button at 1.5 s, touchable when it is in.
    ASSERT_TRUE(h.RunUntil([&] { return world.TitleTouchable(); }, 3));
    EXPECT_EQ(world.manager->GameState(), Enums::GameState::None);
    EXPECT_EQ(h.CueCount("menu_intro"), 1u);
    EXPECT_EQ(h.CueCount("item_appear"), 5u);
    // The logo is our own word mark, at its picture's size.
    const engine::Image* logo = world.title->logoDynamic.get();
    ASSERT_NE(logo, nullptr);
    ASSERT_TRUE(logo->sprite.texture);
    EXPECT_GT(logo->sprite.texture->width(), logo->sprite.texture->height());
    EXPECT_EQ(world.ProblemCount(), 0u) << world.Problems();
}

// Needs the game flow (title → UI manager → application manager) and the character manager.
TEST(MainSceneTest, PlayPressedThroughTheEventSystemReachesInteractiveMode) {
    Harness h;
    MainSceneWorld world(h);
    ASSERT_TRUE(world.EnterInteractiveMode());

    EXPECT_EQ(world.manager->GameState(), Enums::GameState::Interactive);
    EXPECT_EQ(h.EventCount("GAME_MODE_STARTED"), 1u);
    EXPECT_EQ(h.CueCount("menu_play"), 1u);
    EXPECT_FALSE(world.title->gameObject()->activeInHierarchy());
    EXPECT_TRUE(world.game->gameObject()->activeInHierarchy());
    // The camera framed "a"; at the first letter the previous arrow stays away.
    EXPECT_NEAR(CameraX(), MainScene::ROW_X, 1e-3f);
    h.RunFor(0.6);
    EXPECT_TRUE(Shown(world.game->homeButton));
    EXPECT_TRUE(Shown(world.game->arrowNextButton));
    EXPECT_TRUE(Shown(world.game->randomButton));
    EXPECT_FALSE(Shown(world.game->arrowPreviousButton));
    EXPECT_FALSE(Shown(world.game->backButton));
    EXPECT_EQ(world.ProblemCount(), 0u) << world.Problems();
}

// Needs the game flow and the character manager, like the test above.
TEST(MainSceneTest, GameScreenButtonsMoveAlongTheRowAndHomeReturnsToTheTitle) {
    Harness h;
    MainSceneWorld world(h);
    ASSERT_TRUE(world.EnterInteractiveMode());
    ASSERT_TRUE(h.RunUntil([&] { return Usable(world.game->arrowNextButton); }, 2));

    world.Tap(world.game->arrowNextButton.get());
    ASSERT_TRUE(h.RunUntil([&] { return std::abs(CameraX() - (MainScene::ROW_X + 7)) < 1e-3f; }, 3));
    EXPECT_EQ(world.characters->CurrentId(), 1);
    EXPECT_GE(h.CueCount("whoosh"), 1u);

    ASSERT_TRUE(h.RunUntil([&] { return Usable(world.game->arrowPreviousButton); }, 2));
    world.Tap(world.game->arrowPreviousButton.get());
    ASSERT_TRUE(h.RunUntil(
        [&] { return world.characters->CurrentId() == 0 && std::abs(CameraX() - MainScene::ROW_X) < 1e-3f; },
        3));

    // The dice jumps to a letter near "a" (not "a" itself, the current and previous one).
    ASSERT_TRUE(h.RunUntil([&] { return Usable(world.game->randomButton); }, 2));
    world.Tap(world.game->randomButton.get());
    EXPECT_GE(world.characters->CurrentId(), 1);
    EXPECT_LE(world.characters->CurrentId(), 4);

    ASSERT_TRUE(h.RunUntil([&] { return Usable(world.game->homeButton); }, 3));
    world.Tap(world.game->homeButton.get());
    EXPECT_EQ(world.manager->GameState(), Enums::GameState::Menus);
    EXPECT_EQ(h.EventCount("GAME_MODE_QUIT"), 1u);
    ASSERT_TRUE(h.RunUntil([&] { return world.title->gameObject()->activeInHierarchy(); }, 2));
    h.RunFor(1);
    EXPECT_NEAR(CameraX(), 0, 1e-3f);
    EXPECT_EQ(world.ProblemCount(), 0u) << world.Problems();
}

TEST(MainSceneTest, SongButtonStartsSongModeWithTheSignpost) {
    Harness h;
    MainSceneWorld world(h);
    ASSERT_TRUE(h.RunUntil([&] { return world.TitleTouchable(); }, 3));
    world.Tap(world.title->btnSong.get());
    ASSERT_TRUE(h.RunUntil([&] { return world.manager->GameState() == Enums::GameState::Song; }, 2));

    EXPECT_EQ(h.CueCount("menu_sing"), 1u);
    EXPECT_EQ(h.EventCount("SONG_MODE_STARTED"), 1u);
    ASSERT_TRUE(world.manager->signPostGo);
    EXPECT_EQ(world.manager->signPostGo.get()->transform()->parent(), world.manager->signpostHolder.get());
    h.RunFor(0.5);
    EXPECT_EQ(h.CueCount("songmode_intro"), 1u);
    EXPECT_EQ(world.ProblemCount(), 0u) << world.Problems();
}

TEST(MainSceneTest, ParentsButtonAnswersOnlyAHoldOfTwoSeconds) {
    Harness h;
    MainSceneWorld world(h);
    ASSERT_TRUE(h.RunUntil([&] { return world.TitleTouchable(); }, 3));
    int opened = 0;
    world.title->ParentsClickEvent.Add([&opened] { ++opened; });
    const engine::Vector2 at = MainSceneWorld::ScreenCentre(world.title->btnParents.get());

    engine::InputFeed::PointerDown(0, at);
    h.RunFor(1.9);
    engine::InputFeed::PointerUp(0, at);
    h.RunFor(0.5);
    EXPECT_EQ(opened, 0);

    engine::InputFeed::PointerDown(0, at);
    h.RunFor(2.1);
    EXPECT_EQ(opened, 1);
    engine::InputFeed::PointerUp(0, at);
    h.RunFrames(1);
}

// Needs the game flow and the character manager, like the tests above.
TEST(MainSceneTest, BackKeyDoesWhatTheVisibleHomeOrBackButtonDoes) {
    Harness h;
    MainSceneWorld world(h);
    auto pressBack = [&] {
        engine::InputFeed::KeyDown(engine::KeyCode::Escape);
        h.RunFrames(1);
        engine::InputFeed::KeyUp(engine::KeyCode::Escape);
        h.RunFrames(1);
    };
    // On the title screen the game screen (and its back key) is away: nothing happens.
    ASSERT_TRUE(h.RunUntil([&] { return world.TitleTouchable(); }, 3));
    pressBack();
    EXPECT_EQ(world.manager->GameState(), Enums::GameState::None);

    ASSERT_TRUE(world.EnterInteractiveMode());
    // While home is still popping in, the key waits for it.
    pressBack();
    EXPECT_EQ(world.manager->GameState(), Enums::GameState::Interactive);
    ASSERT_TRUE(h.RunUntil([&] { return Usable(world.game->homeButton); }, 2));
    pressBack();
    EXPECT_EQ(world.manager->GameState(), Enums::GameState::Menus);
    EXPECT_EQ(h.EventCount("GAME_MODE_QUIT"), 1u);
}
