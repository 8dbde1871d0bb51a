// The application manager: start-up, the game-state machine, the way back to the title screen and
// the whole road of a mini-game, with its timings, saves and analytics.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "characters/CustomAssetsLoadedFromResources.h"
#include "characters/NewCharacterManager.h"
#include "core/FlowScene.h"
#include "core/Globals.h"
#include "core/Manager.h"
#include "core/SaveGameData.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "support/Harness.h"

using flow_test::MainScene;
using flow_test::MiniGameScenes;
using flow_test::ProbeGame;
using testing_support::Harness;

namespace {

using Data = std::map<std::string, std::string>;

// The main scene is built through a configuration callback and run for one frame so that its Start
// steps happen. Tests then raise UI events or call the manager directly, advance the clock, and
// read back the recorded analytics, the probe game's steps and the saved progress. A listener on
// HomeEvent notes when the title screen returned; an empty homeShownAt means that it has not.
class ManagerTest : public ::testing::Test {
protected:
    ManagerTest() {
        scene = std::make_unique<MainScene>([](MainScene& s) {
            s.manager->DevMode = true;  // cleared at creation
            // The first entry belongs to game 1, and 20 is the height the main camera must have
            // reached when that game starts.
            s.transitions->gameTransitionDatas[0].CameraVerticalOffset = 20;
        });
        h.RunFrames(1);  // Start
        scene->manager->HomeEvent.Add([this] { homeShownAt = h.Now(); });
    }

    Manager& manager() { return *scene->manager; }
    engine::Transform& mainCamera() { return *scene->camera->transform(); }

    /// The data of the last analytics event of that name, or nullopt when there is none.
    std::optional<Data> LastEvent(const std::string& name) const {
        std::optional<Data> found;
        // Later matches overwrite earlier ones, so the newest event of that name is returned.
        for (const auto& e : h.Events())
            if (e.name == name) found = e.data;
        return found;
    }

    /// Chooses a mini-game and runs until it has come in and started.
    ProbeGame* StartMiniGame(const std::string& letter, int gameId) {
        bool started = false;
        manager().MiniGameStartedEvent.Add([&started] { started = true; });
        manager().MiniGameSelected(letter, gameId, 0.4f);
        // ASSERT macros cannot be used in a function that returns a value, so a timeout is only
        // recorded here and callers must check the returned pointer for null.
        EXPECT_TRUE(h.RunUntil([&] { return started; }, 5.0)) << "the mini-game never started";
        return flow_test::RunningGame();
    }

    Harness h;
    MiniGameScenes games;
    // Declared after the harness and the mini-game scenes, the main scene is destroyed before them
    // and can still use both while it goes down.
    std::unique_ptr<MainScene> scene;
    std::optional<double> homeShownAt;
};

TEST_F(ManagerTest, CreationLoadsTheDocumentsAndOwnsTheSavedData) {
    EXPECT_FALSE(manager().DevMode);
    EXPECT_EQ(manager().GameState(), Enums::GameState::None);
    EXPECT_EQ(Globals::storeGlimmerkinAndroid, Globals::Copy["parents"]["appstore_android"].AsString());
    EXPECT_EQ(Globals::storeGlimmerkinIos, Globals::Copy["parents"]["appstore_ios"].AsString());
    EXPECT_FALSE(Globals::storeGlimmerkinAndroid.empty());
    ASSERT_NE(manager().SavedData(), nullptr);
    // Globals must hand out the manager's own object and not a copy, so that settings changed on
    // one side are seen on the other.
    EXPECT_EQ(Globals::CurrentSavedData(), manager().SavedData());
    EXPECT_EQ(h.EventNames(), std::vector<std::string>{"LOADED"});

    // The letter cues read the letter mode through the manager while it exists.
    Globals::PlayLetterSoundOrName("b");
    EXPECT_EQ(h.CueCount("b_letter_sound1"), 1u);

    // Destroying the manager has to withdraw the source too, or Globals would keep pointing at
    // saved data that is gone.
    engine::Object::DestroyImmediate(manager().gameObject());
    EXPECT_EQ(Globals::CurrentSavedData(), nullptr);
}

// One row for each choice on the title screen: the flag raised by the button, the state it leads
// to, and the analytics names for entering and leaving that mode.
struct ModeCase {
    bool interactive;
    Enums::GameState state;
    const char* startEvent;
    const char* quitEvent;
};

class ManagerModeTest : public ManagerTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ManagerModeTest, TitleChoiceSetsTheStateAndHomeLeadsBackToTheTitle) {
    const ModeCase& c = GetParam();
    // Raising the UI event instead of calling the manager also tests that the manager subscribed
    // to it during start-up.
    scene->ui->GameModeSelectedEvent.Raise(c.interactive);
    EXPECT_EQ(manager().GameState(), c.state);
    EXPECT_TRUE(LastEvent(c.startEvent));

    // The camera starts well away from the origin, so that its return can be observed.
    mainCamera().SetPosition({35, 0, -10});
    h.ClearEvents();
    const double pressed = h.Now();
    scene->ui->OnGameHomeClick();  // the game screen's home press, routed by state

    // The state and the quit event change with the press itself; only the title screen and the
    // camera take time.
    EXPECT_EQ(manager().GameState(), Enums::GameState::Menus);
    EXPECT_EQ(h.EventNames(), std::vector<std::string>{c.quitEvent});
    // The checks at 0.45 s and 0.55 s bracket the half-second delay, and the recorded time must
    // then match it to within one and a half frames, or 0.025 s.
    h.RunFor(0.45);
    EXPECT_FALSE(homeShownAt) << "the title screen comes back only 0.5 s after the press";
    h.RunFor(0.1);
    ASSERT_TRUE(homeShownAt);
    EXPECT_NEAR(*homeShownAt - pressed, 0.5, 1.5 / 60);
    h.RunFor(0.5);
    EXPECT_NEAR(mainCamera().position().x, 0, 1e-4) << "the camera returns home over 1 s";
}

// The last argument names each case after its mode, so a failure shows which mode broke rather
// than an index.
INSTANTIATE_TEST_SUITE_P(
    Modes, ManagerModeTest,
    ::testing::Values(ModeCase{true, Enums::GameState::Interactive, "GAME_MODE_STARTED", "GAME_MODE_QUIT"},
                      ModeCase{false, Enums::GameState::Song, "SONG_MODE_STARTED", "SONG_MODE_QUIT"}),
    [](const auto& testInfo) { return testInfo.param.interactive ? "Interactive" : "Song"; });

TEST_F(ManagerTest, SongModeShowsTheSignpostAndEveryOtherWayRemovesIt) {
    const std::string path = "Prefabs/ManagerTest/Signpost";
    engine::Resources::RegisterTemplate(path, [](engine::Transform* parent) {
        engine::GameObject* go = engine::GameObject::Create("Signpost", parent);
        // An offset of 2 in the template makes it visible that the manager resets the local
        // position.
        go->transform()->SetLocalPosition({0, 2, 0});
        return go;
    });
    auto* assets = manager().gameObject()->AddComponent<CustomAssetsLoadedFromResources>();
    assets->signPostPrefabPath = path;
    manager().AssetsLoadedFromResources = assets;
    engine::GameObject* holder = engine::GameObject::Create("SignpostHolder");
    // The holder stands away from the origin to tell local from world placement: a signpost put at
    // world zero would have a local x of -100, not 0.
    holder->transform()->SetPosition({100, 0, 0});
    manager().signpostHolder = holder->transform();

    scene->ui->GameModeSelectedEvent.Raise(false);
    engine::Ref<engine::GameObject> signpost = manager().signPostGo;
    ASSERT_TRUE(signpost);
    EXPECT_EQ(signpost.get()->transform()->parent(), holder->transform());
    EXPECT_EQ(signpost.get()->transform()->localPosition(), engine::Vector3::zero())
        << "placed at the origin, kept local";

    // Finishing the song is the first way to lose the signpost; choosing interactive mode further
    // down is the second. The Ref proves that the object itself is destroyed, and the manager's
    // own reference must be empty as well.
    manager().OnSongModeComplete(1);
    EXPECT_FALSE(signpost) << "removed at once on the way back";
    EXPECT_FALSE(manager().signPostGo);

    scene->ui->GameModeSelectedEvent.Raise(false);
    signpost = manager().signPostGo;
    scene->ui->GameModeSelectedEvent.Raise(true);
    EXPECT_FALSE(signpost);
    EXPECT_FALSE(manager().signPostGo);
    // The template was registered under a global path, so it is taken out again rather than left
    // for later tests.
    engine::Resources::UnregisterTemplate(path);
}

TEST_F(ManagerTest, GameBackTakesTheCameraDownOverTwoSeconds) {
    mainCamera().SetPosition({0, 25, -10});
    manager().GameBack();
    h.RunFor(1.9);
    EXPECT_GT(mainCamera().position().y, 0.01f);
    // This reaches the full two seconds plus one frame, so the last step of the move has been
    // applied.
    h.RunFor(0.1 + 1.0 / 60);
    EXPECT_NEAR(mainCamera().position().y, 0, 1e-4);
}

TEST_F(ManagerTest, HomeOnTheTitleScreenDoesNothing) {
    for (Enums::GameState state : {Enums::GameState::None, Enums::GameState::Menus}) {
        manager().SetGameState(state);
        h.ClearEvents();
        scene->ui->OnGameHomeClick();
        // One second is twice the normal delay of the title screen, so a return that was wrongly
        // scheduled would show up here.
        h.RunFor(1);
        EXPECT_EQ(manager().GameState(), state);
        EXPECT_TRUE(h.Events().empty());
        EXPECT_FALSE(homeShownAt);
    }
}

TEST_F(ManagerTest, EndOfSongModeGoesBackToTheTitle) {
    scene->ui->GameModeSelectedEvent.Raise(false);
    h.ClearEvents();
    manager().OnSongModeComplete(3);
    EXPECT_EQ(manager().GameState(), Enums::GameState::Menus);
    // The list must match exactly: a song played to its end reports its completion and no
    // SONG_MODE_QUIT, though it takes the same delayed way back as the home press.
    EXPECT_EQ(h.EventNames(), std::vector<std::string>{"SONG_COMPLETE"});
    h.RunFor(0.55);
    EXPECT_TRUE(homeShownAt);
}

// Follows one selection through its stages: the state, id and scene name change at once, the wheel
// covers the load, the game gets its letter, and it starts only after it has slid in.
TEST_F(ManagerTest, MiniGameRoadLoadsBringsInAndStarts) {
    manager().MiniGameSelected("b", 1, 0.4f);
    EXPECT_EQ(manager().GameState(), Enums::GameState::SubGame);
    EXPECT_EQ(manager().GameId(), 1);
    EXPECT_EQ(manager().loadedGameScene, "Game1_Bubbles");
    EXPECT_TRUE(scene->loadingWheel->activeSelf()) << "the wheel shows while the scene loads";
    // The start is reported only after the scene has loaded, so selecting a game does not count as
    // starting it.
    EXPECT_FALSE(LastEvent("MINIGAME_STARTED"));

    ASSERT_TRUE(h.RunUntil([&] { return !scene->loadingWheel->activeSelf(); }, 2.0));
    EXPECT_EQ(LastEvent("MINIGAME_STARTED"), (Data{{"letter", "b"}, {"game", "Bubbles"}}));

    ProbeGame* game = nullptr;
    // The predicate stores the pointer as it polls, so the game that ended the wait is the one
    // examined below.
    ASSERT_TRUE(h.RunUntil([&] { return (game = flow_test::RunningGame()) != nullptr; }, 1.0));
    // Init arrives with the letter before the game slides in, while Start must still be absent at
    // this point.
    EXPECT_EQ(game->steps, std::vector<std::string>{"Init:b"});
    EXPECT_TRUE(engine::AudioManager::Instance().HasSoundGroup(flow_test::LetterCue("b")));
    EXPECT_EQ(manager().currentGameRoot.get(),
              game->gameObject()->transform()->parent()->gameObject()->GetComponent<GameRoot>());

    // The way in with game 1's data: 1 s up for the camera, 1.1 s for the game's slide.
    const double ready = h.Now();
    double startedAt = -1;
    manager().MiniGameStartedEvent.Add([&] { startedAt = h.Now(); });
    ASSERT_TRUE(h.RunUntil([&] { return startedAt >= 0; }, 2.0));
    // The start waits for the longer of the two moves, so the camera, which needs only 1 s, is
    // already at its height of 20.
    EXPECT_NEAR(startedAt - ready, 1.1, 1.5 / 60);
    EXPECT_EQ(game->steps, (std::vector<std::string>{"Init:b", "Start"}));
    EXPECT_NEAR(mainCamera().position().y, 20, 1e-4);
}

TEST_F(ManagerTest, WonGameIsSavedBeforeItClosesAndIsTakenDown) {
    ProbeGame* game = StartMiniGame("b", 1);
    ASSERT_NE(game, nullptr);
    // The raw pointer is good only until the slide out ends; the Ref can still be tested after the
    // game is destroyed.
    engine::Ref<ProbeGame> gameRef = game;

    std::optional<bool> savedWhenClosing;
    // The save is read inside the listener to capture its state at the moment of closing. The
    // optional separates a game that never closed from one that closed unsaved.
    manager().MiniGameClosedEvent.Add([&] { savedWhenClosing = manager().SavedData()->GetSaveGame("b", 1); });
    h.ClearEvents();
    game->Win();

    EXPECT_EQ(savedWhenClosing, true) << "progress is saved before MiniGameClosedEvent";
    // State, Stop and analytics are all settled during Win, before any time passes; the slide out
    // and the clean-up follow.
    EXPECT_EQ(manager().GameState(), Enums::GameState::Interactive);
    EXPECT_EQ(game->steps.back(), "Stop");
    EXPECT_EQ(LastEvent("MINIGAME_COMPLETE"), (Data{{"letter", "b"}, {"game", "Bubbles"}}));

    // The game's slide out reports at DurationDown + 0.2 s; then the scene goes.
    h.RunFor(1.15);
    EXPECT_TRUE(gameRef);
    // The checks at 1.15 s and 1.25 s bracket the end of the slide, so the root must neither
    // vanish early nor linger.
    h.RunFor(0.1);
    EXPECT_FALSE(gameRef) << "the root is destroyed when the slide out has finished";
    EXPECT_TRUE(manager().loadedGameScene.empty());
    EXPECT_FALSE(manager().currentGameRoot);
    // Unloading the scene needs further frames after the root has been destroyed.
    h.RunFrames(2);
    EXPECT_FALSE(engine::SceneManager::GetSceneByName("Game1_Bubbles").IsValid());
    EXPECT_FALSE(engine::AudioManager::Instance().HasSoundGroup(flow_test::LetterCue("b")));
    EXPECT_NEAR(mainCamera().position().y, 0, 1e-4) << "the main camera is back on the ground";
}

TEST_F(ManagerTest, BackQuitsWithoutSavingAndReportsTheGame) {
    ProbeGame* game = StartMiniGame("m", 3);
    ASSERT_NE(game, nullptr);
    h.ClearEvents();
    scene->ui->OnGameHomeClick();  // in SubGame the game screen's press quits the mini-game

    EXPECT_EQ(h.EventNames(), std::vector<std::string>{"MINIGAME_QUIT"});
    EXPECT_EQ(LastEvent("MINIGAME_QUIT"), (Data{{"letter", "m"}, {"game", "Favorites"}}));
    EXPECT_FALSE(manager().SavedData()->GetSaveGame("m", 3));
    // Leaving a mini-game goes one step back, to interactive mode, and not all the way to the
    // title screen.
    EXPECT_EQ(manager().GameState(), Enums::GameState::Interactive);
}

TEST_F(ManagerTest, ASecondCloseOfTheSameGameIsIgnored) {
    ProbeGame* game = StartMiniGame("b", 2);
    ASSERT_NE(game, nullptr);
    h.ClearEvents();
    manager().OnMiniGameScreenClosed(false);
    // No time has passed since the first close, so the game may still be sliding out. The manager
    // must already regard it as closed: no completion event, no second Stop, only a warning.
    manager().MiniGameComplete();
    EXPECT_EQ(h.EventNames(), std::vector<std::string>{"MINIGAME_QUIT"});
    EXPECT_TRUE(h.HasLog(engine::LogLevel::Warning, "[Manager] No mini-game to close."));
    EXPECT_EQ(std::count(game->steps.begin(), game->steps.end(), "Stop"), 1);
}

TEST_F(ManagerTest, BadOrRepeatedSelectionsStartNothing) {
    // The ids run from 1 to 4, so 5 must be refused before the state or the scene name is touched.
    manager().MiniGameSelected("b", 5, 0);
    EXPECT_TRUE(h.HasLog(engine::LogLevel::Error, "[Manager] No mini-game has the id 5."));
    EXPECT_EQ(manager().GameState(), Enums::GameState::None);
    EXPECT_TRUE(manager().loadedGameScene.empty());

    manager().MiniGameSelected("b", 1, 0);
    // This second choice arrives while the first scene is still loading, and the first one keeps
    // its id and reports the only start.
    manager().MiniGameSelected("c", 2, 0);
    EXPECT_TRUE(h.HasLog(engine::LogLevel::Warning, "[Manager] A mini-game is already running"));
    EXPECT_EQ(manager().GameId(), 1);
    h.RunFor(0.5);
    EXPECT_EQ(h.EventCount("MINIGAME_STARTED"), 1u);
}

TEST_F(ManagerTest, TheRowsCurrentLetterIsTheOnePlayedAndSaved) {
    // A row holding only its current letter (inactive, so none of its own steps run).
    engine::GameObject* rowGo = engine::GameObject::Create("Characters");
    rowGo->SetActive(false);
    NewCharacterManager* row = rowGo->AddComponent<NewCharacterManager>();
    // The row counts letters from zero, so 7 stands for "h" (a is 0, b is 1, and so on).
    row->SetCurrentId(7);
    manager().CharacterManager = row;

    ProbeGame* game = StartMiniGame("b", 2);  // the row's letter wins over the one passed
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->steps.front(), "Init:h");
    game->Win();
    EXPECT_TRUE(manager().SavedData()->GetSaveGame("h", 2));
    // The letter passed in must not receive the star as well.
    EXPECT_FALSE(manager().SavedData()->GetSaveGame("b", 2));
    EXPECT_EQ(LastEvent("MINIGAME_COMPLETE"), (Data{{"letter", "h"}, {"game", "Paint"}}));

    row->SetCurrentId(-1);  // between song-mode performers: the letter last chosen
    EXPECT_EQ(manager().CurrentLetter(), "b");
}

class ManagerLabelTest : public ManagerTest,
                         public ::testing::WithParamInterface<std::pair<int, const char*>> {};

// Runs each id through a real load and checks its label in analytics: id 1 loads "Game1_Bubbles"
// and reports "Bubbles".
TEST_P(ManagerLabelTest, GameLabelIsTheSceneNameAfterItsPrefix) {
    const auto [id, label] = GetParam();
    manager().MiniGameSelected("c", id, 0);
    ASSERT_TRUE(h.RunUntil([&] { return LastEvent("MINIGAME_STARTED").has_value(); }, 2.0));
    EXPECT_EQ(LastEvent("MINIGAME_STARTED"), (Data{{"letter", "c"}, {"game", label}}));
    EXPECT_TRUE(
        engine::SceneManager::GetSceneByName(Globals::LevelNames[static_cast<size_t>(id - 1)]).IsValid());
}

INSTANTIATE_TEST_SUITE_P(Games, ManagerLabelTest,
                         ::testing::Values(std::pair{1, "Bubbles"}, std::pair{2, "Paint"},
                                           std::pair{3, "Favorites"}, std::pair{4, "Clouds"}),
                         [](const auto& testInfo) { return std::string(testInfo.param.second); });

}  // namespace
