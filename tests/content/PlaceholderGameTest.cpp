// The placeholder mini-games: their tick finishes the game once it has started, and through the
// whole road of a mini-game (the character's game button, the scene load, the slides) it saves
// the letter's progress; every mini-game scene that has no real builder yet gets one.
#include <gtest/gtest.h>

#include <memory>

#include "characters/NewCharacterManager.h"
#include "content/MainSceneWorld.h"
#include "content/PlaceholderGame.h"
#include "content/PlaceholderGameScene.h"
#include "core/Globals.h"
#include "core/Manager.h"
#include "core/SaveGameData.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/StoredPreferences.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/GameButton.h"
#include "ui/GameScreen.h"
#include "ui/GameSelectUI.h"

using content_test::MainSceneWorld;
using testing_support::Harness;

namespace {

/// A placeholder game on its own: its panel with the tick, no root, no manager.
struct LoneGame {
    explicit LoneGame(Harness& h) {
        h.engine().BeginBuild();
        engine::GameObject* panelGo = engine::GameObject::Create<engine::RectTransform>("Panel");
        panelGo->AddComponent<engine::CanvasGroup>();
        engine::GameObject* doneGo =
            engine::GameObject::Create<engine::RectTransform>("Done", panelGo->transform());
        doneGo->AddComponent<engine::Image>();
        done = doneGo->AddComponent<engine::Button>();
        engine::GameObject* gameGo = engine::GameObject::Create("Game");
        game = gameGo->AddComponent<PlaceholderGame>();
        game->id = 3;
        game->doneButton = done;
        game->panel = panelGo;
        h.engine().EndBuild();
        game->GameReadyEvent.Add([this] { reports.push_back("ready"); });
        game->GameCompleteStatusEvent.Add([this] { reports.push_back("status"); });
        game->GameCompleteEvent.Add([this] { reports.push_back("complete"); });
        h.RunFrames(1);
    }
    PlaceholderGame* game = nullptr;
    engine::Button* done = nullptr;
    std::vector<std::string> reports;
};

PlaceholderGame* RunningPlaceholder() {
    PlaceholderGame* game = engine::GameObject::FindObjectOfType<PlaceholderGame>();
    return game && game->IsPlaying() ? game : nullptr;
}

/// Shown, fully popped in and taking presses.
bool Usable(const engine::Button* button) {
    return button && button->gameObject()->activeInHierarchy() && button->IsInteractable() &&
           button->transform()->localScale().x > 0.999f;
}

}  // namespace

TEST(PlaceholderGameTest, TickDoesNothingBeforeTheStartAndFinishesTheGameOnce) {
    Harness h;
    LoneGame lone(h);
    lone.game->Init("b");
    EXPECT_EQ(lone.reports, std::vector<std::string>{"ready"});
    EXPECT_EQ(lone.game->characterLetter, "b");
    EXPECT_FALSE(lone.game->panel.get()->activeSelf());

    lone.game->OnDoneClick();
    EXPECT_EQ(lone.reports.size(), 1u);

    lone.game->StartGame();
    EXPECT_TRUE(lone.game->panel.get()->activeSelf());
    EXPECT_FALSE(lone.done->interactable);
    ASSERT_TRUE(h.RunUntil([&] { return lone.done->interactable; }, 1));

    // Saved before it is closed, and a second press (a double tap) changes nothing.
    lone.game->OnDoneClick();
    lone.game->OnDoneClick();
    EXPECT_EQ(lone.reports, (std::vector<std::string>{"ready", "status", "complete"}));
    EXPECT_FALSE(lone.done->interactable);

    lone.game->StopGame();
    h.RunFor(lone.game->showDuration + 0.1);
    EXPECT_FALSE(lone.game->panel.get()->activeSelf());
}

TEST(PlaceholderGameTest, LabelSaysItIsAPlaceholderAndNamesTheGame) {
    struct Case {
        int id;
        const char* label;
    };
    for (const Case& c : {Case{1, "Bubbles"}, Case{2, "Paint"}, Case{3, "Favorites"}, Case{4, "Clouds"}}) {
        const std::string text = PlaceholderGame::LabelText(c.id);
        EXPECT_EQ(text.rfind("Placeholder", 0), 0u) << text;
        EXPECT_NE(text.find(c.label), std::string::npos) << text;
    }
}

// The whole road of a mini-game: needs the game flow, the characters and their game buttons.
TEST(PlaceholderGameTest, TickPressedThroughTheRoadCompletesTheGameAndSavesTheProgress) {
    Harness h;
    MainSceneWorld world(h);
    // Every game has its own scene now: the paint game is replaced by its placeholder here.
    PlaceholderGameScene::Register(2);
    ASSERT_TRUE(world.EnterInteractiveMode());

    // The character's game buttons pop in; press the paint game's (game 2).
    GameSelectUI* select = nullptr;
    ASSERT_TRUE(h.RunUntil(
        [&] {
            select = engine::GameObject::FindObjectOfType<GameSelectUI>();
            return select && select->gameButtons.size() == 4 &&
                   select->gameButtons[1].get()->star.get()->raycastTarget;
        },
        3));
    h.RunFor(0.5);
    world.Tap(select->gameButtons[1].get()->star.get());
    EXPECT_EQ(world.manager->GameState(), Enums::GameState::SubGame);
    EXPECT_EQ(world.manager->GameId(), 2);

    ASSERT_TRUE(h.RunUntil([] { return RunningPlaceholder() != nullptr; }, 6)) << world.Problems();
    PlaceholderGame* game = RunningPlaceholder();
    EXPECT_EQ(game->Id(), 2);
    EXPECT_EQ(game->characterLetter, "a");
    EXPECT_EQ(world.manager->loadedGameScene, "Game2_Paint");
    // Its camera has slid to the game's height; the back button is there to quit.
    EXPECT_NEAR(game->gameCamera.get()->transform()->position().y, 0, 1e-3f);
    ASSERT_TRUE(h.RunUntil([&] { return Usable(game->doneButton.get()); }, 2));
    EXPECT_TRUE(world.game->backButton.get()->gameObject()->activeInHierarchy());

    world.Tap(game->doneButton.get());
    EXPECT_TRUE(world.manager->SavedData()->GetSaveGame("a", 2));
    EXPECT_EQ(engine::StoredPreferences::Get().GetString("alphabet_a"), "0100");
    ASSERT_EQ(h.EventCount("MINIGAME_COMPLETE"), 1u);
    for (const auto& e : h.Events()) {
        if (e.name == "MINIGAME_COMPLETE") {
            EXPECT_EQ(e.data, (std::map<std::string, std::string>{{"letter", "a"}, {"game", "Paint"}}));
        }
    }

    // The game slides out and its scene goes; the row is interactive again.
    ASSERT_TRUE(h.RunUntil([&] { return world.manager->loadedGameScene.empty(); }, 4));
    h.RunFrames(2);
    EXPECT_FALSE(engine::SceneManager::GetSceneByName("Game2_Paint").IsValid());
    EXPECT_EQ(world.manager->GameState(), Enums::GameState::Interactive);
    EXPECT_EQ(world.ProblemCount(), 0u) << world.Problems();
}

// Each mini-game without a real scene gets a placeholder; quitting it with back saves nothing.
// Needs the game flow and the characters, like the test above.
TEST(PlaceholderGameTest, EveryMissingMiniGameSceneIsAPlaceholderThatBackQuits) {
    for (int id = 1; id <= 4; ++id) {
        SCOPED_TRACE(id);
        const std::string scene = Globals::LevelNames[static_cast<size_t>(id - 1)];
        Harness h;
        MainSceneWorld world(h);
        ASSERT_TRUE(engine::SceneManager::IsSceneRegistered(scene));
        ASSERT_TRUE(world.EnterInteractiveMode());

        world.manager->MiniGameSelected("a", id, 0);
        ASSERT_TRUE(h.RunUntil([&] { return world.manager->currentGameRoot.get() != nullptr; }, 4));
        h.RunFrames(1);
        if (!engine::GameObject::FindObjectOfType<PlaceholderGame>()) continue;  // a real game is registered
        ASSERT_TRUE(h.RunUntil([] { return RunningPlaceholder() != nullptr; }, 4)) << world.Problems();
        PlaceholderGame* game = RunningPlaceholder();
        EXPECT_EQ(game->Id(), id);
        EXPECT_EQ(game->label.get()->text, PlaceholderGame::LabelText(id));
        // Its world lies far from the row, where only its own camera looks.
        EXPECT_NEAR(game->gameCamera.get()->transform()->position().x,
                    PlaceholderGameScene::CameraPosition(id).x, 1e-3f);

        ASSERT_TRUE(h.RunUntil([&] { return Usable(world.game->backButton.get()); }, 2));
        world.Tap(world.game->backButton.get());
        ASSERT_TRUE(h.RunUntil([&] { return world.manager->loadedGameScene.empty(); }, 4));
        EXPECT_FALSE(world.manager->SavedData()->GetSaveGame("a", id));
        EXPECT_EQ(h.EventCount("MINIGAME_QUIT"), 1u);
        EXPECT_EQ(world.ProblemCount(), 0u) << world.Problems();
    }
}
