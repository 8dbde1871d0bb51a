// The UI manager: screens at start, the title's choice, home and back routed by game state, the
// loading wheel and the parents pop-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/CustomAssetsLoadedFromResources.h"
#include "core/GameTransitionManager.h"
#include "core/Manager.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "parents/ParentsScreen.h"
#include "support/Harness.h"
#include "ui/GameScreen.h"
#include "ui/ScreenManager.h"
#include "ui/TitleScreen.h"
#include "ui/UIManager.h"

using testing_support::Harness;

namespace {

// Puts a UI manager between a title screen, a game screen and the core manager, then raises events
// on one side and checks what arrives on the other. Clicks on the screens either switch screens or
// are passed on as the UI manager's own events, with the game state deciding between home and
// back; the core manager's events lead back to the screens. The parents area is created on demand
// from a template registered under this path. Tests that raise events first run one frame, in
// which the start shows the first screen.
const char* const PARENTS_PATH = "Prefabs/UIManagerTest/Parents";

// The button gets no size or place, since the tests here raise events or call handlers and send no
// pointer input.
engine::Button* MakeButton(const char* name, engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>(name, parent);
    go->AddComponent<engine::Image>();
    return go->AddComponent<engine::Button>();
}

class UIManagerTest : public ::testing::Test {
protected:
    UIManagerTest() {
        // Stands ready before the assets object is given the same path. The short 0.2 s for the
        // way out sets the waits in the closing test at the end.
        engine::Resources::RegisterTemplate(PARENTS_PATH, [](engine::Transform* parent) {
            engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>("Parents", parent);
            go->AddComponent<ParentsScreen>()->transitionDurationOut = 0.2f;
            return go;
        });
        // The managers, both screens and their links are set up in one build, so the UI manager
        // finds its fields filled when the build ends.
        engine::Engine::Current().BeginBuild();
        engine::GameObject* managerGo = engine::GameObject::Create("Manager");
        managerGo->AddComponent<GameTransitionManager>();
        manager = managerGo->AddComponent<Manager>();
        assets = managerGo->AddComponent<CustomAssetsLoadedFromResources>();
        assets->settingsPrefabPath = PARENTS_PATH;
        manager->AssetsLoadedFromResources = assets;

        canvas = engine::GameObject::Create<engine::RectTransform>("Canvas");
        ui = engine::GameObject::Create("UI")->AddComponent<UIManager>();
        title = engine::GameObject::Create<engine::RectTransform>("Title", canvas->transform())
                    ->AddComponent<TitleScreen>();
        game = engine::GameObject::Create<engine::RectTransform>("Game", canvas->transform())
                   ->AddComponent<GameScreen>();
        game->homeButton = MakeButton("Home", game->transform());
        game->backButton = MakeButton("Back", game->transform());
        wheel = engine::GameObject::Create("Wheel", canvas->transform());
        ui->titleScreen = title;
        ui->gameScreen = game;
        ui->firstScreen = title;
        ui->loadingWheel = wheel;
        ui->canvas = canvas;
        engine::Engine::Current().EndBuild();

        ui->GameScreenHomeClickedEvent.Add([this] { raised.push_back("home"); });
        // The flag is folded into the text, so one list of strings can tell home, back and a
        // completed back apart.
        ui->GameScreenBackClickedEvent.Add(
            [this](bool completed) { raised.push_back(completed ? "back:completed" : "back"); });
    }
    // Both the template and the first-click flag are static and outlive the fixture; left as they
    // are, they would leak into the next test.
    ~UIManagerTest() override {
        engine::Resources::UnregisterTemplate(PARENTS_PATH);
        Manager::IsFirstClick = false;
    }

    Harness h;
    Manager* manager = nullptr;
    CustomAssetsLoadedFromResources* assets = nullptr;
    engine::GameObject* canvas = nullptr;
    UIManager* ui = nullptr;
    TitleScreen* title = nullptr;
    GameScreen* game = nullptr;
    engine::GameObject* wheel = nullptr;
    std::vector<std::string> raised;
};

TEST_F(UIManagerTest, CreationHidesBothScreensAndTheStartShowsTheFirst) {
    // Checked before any frame has run: hiding belongs to creation, while showing the first screen
    // waits for the start.
    EXPECT_FALSE(title->gameObject()->activeSelf());
    EXPECT_FALSE(game->gameObject()->activeSelf());
    ASSERT_EQ(ui->screens.size(), 2u);
    // The list must hold the title before the game screen; the count is asserted first so that the
    // indexing stays in range.
    EXPECT_EQ(ui->screens[0].get(), title);
    EXPECT_EQ(ui->screens[1].get(), game);

    h.RunFrames(1);
    EXPECT_TRUE(title->gameObject()->activeSelf());
    EXPECT_FALSE(game->gameObject()->activeSelf());
    EXPECT_FALSE(wheel->activeSelf());
    EXPECT_EQ(ui->manager.get(), manager);
    EXPECT_EQ(ui->screenManager.get(), ScreenManager::Existing());
    EXPECT_EQ(ScreenManager::Existing()->currentScreen(), title);
}

TEST_F(UIManagerTest, ChosenModeReachesTheManagerBeforeTheGameScreenIsEnabled) {
    h.RunFrames(1);
    std::vector<bool> modes;
    // The event carries true for Interactive and false for Song.
    ui->GameModeSelectedEvent.Add([&](bool interactive) { modes.push_back(interactive); });
    title->PlayClickEvent.Raise(Enums::GameState::Song);

    // Raising an event calls its listeners directly, so all of this can be checked without running
    // a frame.
    EXPECT_EQ(modes, std::vector<bool>{false});
    EXPECT_EQ(manager->GameState(), Enums::GameState::Song);
    EXPECT_TRUE(game->gameObject()->activeSelf());
    EXPECT_FALSE(title->gameObject()->activeSelf());
    // The game screen's enabling read Song: it offers the home button, 0.4 s later.
    h.RunFor(0.35);
    // At 0.35 s the button's 0.4 s delay is not over. The next wait brings the total to 1.0 s, by
    // which time it must be both visible and usable.
    EXPECT_FALSE(game->homeButton.get()->gameObject()->activeSelf());
    h.RunFor(0.65);
    EXPECT_TRUE(game->homeButton.get()->gameObject()->activeSelf());
    EXPECT_TRUE(game->homeButton.get()->interactable);

    // The title is hidden by now, but its event is still listened to, so a second choice changes
    // the mode again.
    title->PlayClickEvent.Raise(Enums::GameState::Interactive);
    EXPECT_EQ(modes, (std::vector<bool>{false, true}));
    EXPECT_EQ(manager->GameState(), Enums::GameState::Interactive);
}

TEST_F(UIManagerTest, HomePressMeansWhatTheGameStateSays) {
    h.RunFrames(1);
    // Pairs a game state with the events that one home press must raise; an empty list means the
    // press is ignored.
    struct Case {
        Enums::GameState state;
        std::vector<std::string> raised;
    };
    const std::vector<Case> cases = {{Enums::GameState::None, {}},
                                     {Enums::GameState::Menus, {}},
                                     {Enums::GameState::Song, {"home"}},
                                     {Enums::GameState::Interactive, {"home"}},
                                     {Enums::GameState::SubGame, {"back"}}};
    for (const Case& c : cases) {
        manager->SetGameState(c.state);
        // Emptied for each case, so that the comparison sees only the events of this one press.
        raised.clear();
        game->HomeClickEvent.Raise();
        EXPECT_EQ(raised, c.raised) << static_cast<int>(c.state);
    }
}

TEST_F(UIManagerTest, ArrowsAndTheManagersEventsAreForwarded) {
    h.RunFrames(1);
    std::vector<Enums::Direction> arrows;
    ui->GameScreenArrowClickedEvent.Add([&](Enums::Direction d) { arrows.push_back(d); });
    game->ArrowClickEvent.Raise(Enums::Direction::Left);
    EXPECT_EQ(arrows, std::vector<Enums::Direction>{Enums::Direction::Left});

    // Brings up the game screen first; the mini-game events that follow act on its back button.
    title->PlayClickEvent.Raise(Enums::GameState::Interactive);
    manager->MiniGameStartedEvent.Raise();
    h.RunFor(0.6);
    EXPECT_TRUE(game->backButton.get()->gameObject()->activeSelf());
    manager->MiniGameClosedEvent.Raise();
    // The button stops reacting at once, but its object stays active until the way out is over,
    // which is why 0.35 s pass before the next check.
    EXPECT_FALSE(game->backButton.get()->interactable);
    h.RunFor(0.35);
    EXPECT_FALSE(game->backButton.get()->gameObject()->activeSelf());

    // Home from the core manager switches back to the title with no click on either screen.
    manager->HomeEvent.Raise();
    EXPECT_TRUE(title->gameObject()->activeSelf());
    EXPECT_FALSE(game->gameObject()->activeSelf());

    ui->ShowLoadingWheel(true);
    EXPECT_TRUE(wheel->activeSelf());
    ui->ShowLoadingWheel(false);
    EXPECT_FALSE(wheel->activeSelf());
}

TEST_F(UIManagerTest, ParentsAreaOpensFreshEachTimeAndReportsTheFirstClickOnce) {
    h.RunFrames(1);
    // Without a prefab the parents area cannot open, so the test is reported as skipped instead of
    // failed.
    if (!assets->GetSettingsPrefab()) GTEST_SKIP() << "waits for the character side's template loader";
    // The flag is static and is set by hand here; opening the area must clear it and report the
    // click.
    Manager::IsFirstClick = true;

    title->ParentsClickEvent.Raise();
    // The reference turns false once its object is destroyed, so it can be tested safely after
    // closing, where a plain pointer could not.
    engine::Ref<engine::GameObject> first = ui->parentsScreenGO;
    ASSERT_TRUE(first);
    // Taken while the object is alive, because after closing it can no longer be asked. Comparing
    // ids shows that the second opening made a new object.
    const uint64_t firstId = first.get()->GetInstanceID();
    EXPECT_EQ(first.get()->transform()->parent(), canvas->transform());
    EXPECT_TRUE(first.get()->activeSelf());
    EXPECT_TRUE(title->gameObject()->activeSelf()) << "a pop-up leaves the current screen";
    EXPECT_FALSE(Manager::IsFirstClick);
    ASSERT_EQ(h.EventCount("FIRST_CLICK"), 1u);
    EXPECT_EQ(h.Events().back().data, (std::map<std::string, std::string>{{"value", "PARENTS_SCREEN"}}));

    title->ParentsClickEvent.Raise();  // already open: nothing new
    EXPECT_EQ(ui->parentsScreenGO.get(), first.get());

    ui->OnParentsCloseClick();
    // No frame runs after the close, so the object must be destroyed within the call and not
    // merely hidden.
    EXPECT_FALSE(first);
    EXPECT_FALSE(ui->parentsScreenGO);

    title->ParentsClickEvent.Raise();
    EXPECT_TRUE(ui->parentsScreenGO);
    EXPECT_NE(ui->parentsScreenGO.get()->GetInstanceID(), firstId);
    // The flag was cleared by the first opening, so the second adds no event and the count stays
    // at 1.
    EXPECT_EQ(h.EventCount("FIRST_CLICK"), 1u);
}

TEST_F(UIManagerTest, TheParentsScreensHomeClosesTheAreaOnceItsAnimationEnds) {
    h.RunFrames(1);
    title->ParentsClickEvent.Raise();
    // Held by reference because the screen is destroyed during the test, and its disappearance is
    // what gets checked.
    engine::Ref<ParentsScreen> parents = ui->parentsScreen;
    ASSERT_TRUE(parents);
    h.RunFor(0.6);
    parents.get()->OnHomeClick();
    parents.get()->OnHomeClick();  // a second press while closing adds nothing
    // Half of the 0.2 s set in the template. The later wait brings the total to 0.3 s, past the
    // end of the animation, and by then both references must be empty.
    h.RunFor(0.1);
    EXPECT_TRUE(ui->parentsScreenGO) << "still animating out";
    h.RunFor(0.2);
    EXPECT_FALSE(parents);
    EXPECT_FALSE(ui->parentsScreenGO);
    EXPECT_EQ(h.LogCount(engine::LogLevel::Warning, ""), 0u);
}

}  // namespace
