// The mini-game base class's slides and reports, and the GameRoot that hosts a game in its scene.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/FlowScene.h"
#include "core/Game.h"
#include "core/GameRoot.h"
#include "core/GameTransitionData.h"
#include "core/Manager.h"
#include "engine/AudioManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "support/Harness.h"

using flow_test::MainScene;
using flow_test::MiniGameScenes;
using flow_test::ProbeGame;
using testing_support::Harness;

namespace {

// One frame at 60 per second, used both as extra running time and as tolerance, so a report that
// lands up to a frame late still counts.
constexpr double FRAME = 1.0 / 60;

// Runs a game's camera slides with neither a GameRoot nor a Manager, and notes the harness time at
// which each completion event is raised.
class GameSlideTest : public ::testing::Test {
protected:
    GameSlideTest() {
        engine::GameObject* gameGo = engine::GameObject::Create("Game");
        game = gameGo->AddComponent<ProbeGame>();
        cameraGo = engine::GameObject::Create("GameCamera", gameGo->transform());
        // The x of 3 lets the tests see that a slide changes the height and leaves the sideways
        // position alone.
        cameraGo->transform()->SetPosition({3, 0, -10});
        game->gameCamera = cameraGo->AddComponent<engine::Camera>();
        game->TransitionInCompleteEvent.Add([this] { inAt = h.Now(); });
        game->TransitionOutCompleteEvent.Add([this] { outAt = h.Now(); });
    }
    engine::Vector3 CameraPosition() const { return cameraGo->transform()->position(); }

    // Members are built before the constructor body runs, so the harness already exists when the
    // body creates its game objects.
    Harness h;
    ProbeGame* game = nullptr;
    engine::GameObject* cameraGo = nullptr;
    // A negative time means that the event has not been raised yet.
    double inAt = -1, outAt = -1;
};

TEST_F(GameSlideTest, SlideInStartsBelowReachesHeightZeroAndReportsAfterTheMargin) {
    GameTransitionData data;
    data.GameStartOffsetY = -10;
    const double t0 = h.Now();
    // The camera jumps to its start offset within this call; the check below follows without a
    // frame in between.
    game->TransitionIn(data);
    EXPECT_EQ(CameraPosition(), (engine::Vector3{3, -10, -10})) << "the camera starts 10 units below";

    // The default slide lasts 1 s, so the camera has just arrived; with the 0.1 s margin the
    // report is due at 1.1 s.
    h.RunFor(1.0);
    EXPECT_NEAR(CameraPosition().y, 0, 1e-5);
    EXPECT_EQ(CameraPosition().x, 3);
    EXPECT_LT(inAt, 0) << "the report waits 0.1 s after the arrival";
    h.RunFor(0.1 + FRAME);
    EXPECT_NEAR(inAt - t0, 1.1, FRAME);
}

TEST_F(GameSlideTest, SlideOutReportsAfterItsMarginWithTheDelay) {
    GameTransitionData data;
    // On the way out this offset is where the slide ends, not where it starts: the camera goes
    // from 0 to 12.
    data.GameStartOffsetY = 12;
    data.DelayDown = 0.5f;
    data.DurationDown = 1;
    const double t0 = h.Now();
    game->TransitionOut(data);
    h.RunFor(0.5);
    EXPECT_NEAR(CameraPosition().y, 0, 1e-5) << "the slide waits DelayDown";
    h.RunFor(1.0);
    EXPECT_NEAR(CameraPosition().y, 12, 1e-5);
    EXPECT_LT(outAt, 0);
    // The delay of 0.5 s, the slide of 1 s and the margin of 0.2 s add up to the 1.7 s expected
    // below.
    h.RunFor(0.2 + FRAME);
    EXPECT_NEAR(outAt - t0, 1.7, FRAME) << "0.2 s after the camera has arrived";
}

TEST_F(GameSlideTest, ReportsOfAGameThatIsGoneNeverArrive) {
    game->TransitionIn({});
    engine::Object::DestroyImmediate(game->gameObject());
    // With default timings the report would be due at 1.1 s, so 1.5 s gives a stray one time to
    // show up.
    h.RunFor(1.5);
    EXPECT_LT(inAt, 0);
}

TEST_F(GameSlideTest, ReportsRaiseTheirEventsAndTheParticlesShow) {
    std::vector<std::string> raised;
    game->GameReadyEvent.Add([&] { raised.push_back("ready"); });
    game->GameCompleteStatusEvent.Add([&] { raised.push_back("status"); });
    game->GameCompleteEvent.Add([&] { raised.push_back("complete"); });
    game->GameReady();
    game->Win();
    EXPECT_EQ(raised, (std::vector<std::string>{"ready", "status", "complete"}));

    engine::GameObject* particles = engine::GameObject::Create("Stars");
    // Any component will do here, since only the active state of its game object is checked. The
    // probe's cue list is empty, so it adds no sound groups.
    game->congratsParticles = particles->AddComponent<flow_test::SoundGroupProbe>();
    particles->SetActive(false);
    game->ShowCongratulationsParticles();
    EXPECT_TRUE(particles->activeSelf());
}

class GameRootTest : public ::testing::Test {
protected:
    /// A root with a fresh game, built like a scene.
    GameRoot* BuildRoot() {
        // No Awake runs until EndBuild, so the root already sees its game, and the game its id and
        // readyOnInit, when initialisation begins.
        engine::Engine::Current().BeginBuild();
        engine::GameObject* rootGo = engine::GameObject::Create("GameRoot");
        engine::GameObject* gameGo = engine::GameObject::Create("Game", rootGo->transform());
        auto* game = gameGo->AddComponent<ProbeGame>();
        game->id = 4;
        // Keeps Init from reporting ready by itself, so a test can look at a game that is
        // initialised but not started and choose when to call GameReady.
        game->readyOnInit = false;
        GameRoot* root = rootGo->AddComponent<GameRoot>();
        root->game = game;
        engine::Engine::Current().EndBuild();
        return root;
    }
    // The cast is unchecked; it holds because BuildRoot gives its root a ProbeGame.
    ProbeGame* GameOf(GameRoot* root) { return static_cast<ProbeGame*>(root->Game()); }

    Harness h;
    // Registers the sound-group templates before each test body. Declared after the harness, it is
    // destroyed first and unregisters them while the harness still exists.
    MiniGameScenes templates;
};

TEST_F(GameRootTest, InitialisesTheGameForTheLetterAndHoldsItsSoundGroups) {
    MainScene scene;
    scene.manager->MiniGameSelected("q", 4, 0);  // the letter the flow plays without a character row
    // The letter has to be chosen before this call, because the root initialises its game while it
    // is being built; no frame runs before the checks.
    GameRoot* root = BuildRoot();
    EXPECT_EQ(root->GameId(), 4);
    EXPECT_EQ(GameOf(root)->steps, std::vector<std::string>{"Init:q"});
    ASSERT_TRUE(root->soundGroupGO);
    // Sitting under the root ties the sound group's life to it: destroying the root runs the
    // probe's OnDestroy, which removes the cue.
    EXPECT_EQ(root->soundGroupGO.get()->transform()->parent(), root->transform());
    EXPECT_TRUE(engine::AudioManager::Instance().HasSoundGroup(flow_test::LetterCue("q")));

    engine::Object::Destroy(root->gameObject());
    // Destroy, unlike DestroyImmediate, does not act within the call, so a frame has to pass
    // before the cue is gone.
    h.RunFrames(1);
    EXPECT_FALSE(engine::AudioManager::Instance().HasSoundGroup(flow_test::LetterCue("q")));
}

TEST_F(GameRootTest, WithoutAManagerAReadyGameStartsAtOnce) {
    // The manager is gone (shutdown): the root finds none and hosts the game on its own.
    engine::GameObject* managerGo = engine::GameObject::Create("Manager");
    managerGo->AddComponent<Manager>();
    // If a reference to the destroyed manager were left behind, the root would pick it up and the
    // check of root->manager would fail.
    engine::Object::DestroyImmediate(managerGo);

    GameRoot* root = BuildRoot();
    ProbeGame* game = GameOf(root);
    EXPECT_FALSE(root->manager);
    EXPECT_TRUE(game->steps.empty()) << "no letter to initialise for";
    // With no manager to choose the moment, the ready report itself leads straight to StartGame.
    game->GameReady();
    EXPECT_EQ(game->steps, std::vector<std::string>{"Start"});
    game->Win();  // nobody to report to: nothing happens
    EXPECT_EQ(game->steps, std::vector<std::string>{"Start"});
}

TEST_F(GameRootTest, RootWithoutAGameLogsAndStaysQuiet) {
    // No frame is run before the check, so the root has to notice the missing game while the
    // component is being added.
    engine::GameObject::Create("GameRoot")->AddComponent<GameRoot>();
    EXPECT_TRUE(h.HasLog(engine::LogLevel::Error, "[GameRoot] No game is set"));
}

TEST_F(GameRootTest, MissingSoundGroupTemplateLeavesTheGamePlayable) {
    MainScene scene;
    scene.manager->MiniGameSelected("b", 4, 0);
    // The templates member unregisters this path again in its destructor, so removing an absent
    // path has to be harmless.
    engine::Resources::UnregisterTemplate(MiniGameScenes::Path("b"));
    GameRoot* root = BuildRoot();
    EXPECT_FALSE(root->soundGroupGO);
    EXPECT_EQ(GameOf(root)->steps, std::vector<std::string>{"Init:b"});
}

}  // namespace
