// The game screen's five buttons: which show in which mode and position, their pop timings, and
// what their presses do.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/NewCharacterManager.h"
#include "core/GameTransitionManager.h"
#include "core/Manager.h"
#include "engine/AudioManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/Harness.h"
#include "ui/GameScreen.h"

using testing_support::Harness;

namespace {

// Drives the screen through its public calls and the character manager's events, lets simulated
// time pass, and then looks at which buttons are active and which react. The fixture builds a
// manager and a screen with five bare buttons; a test adds a character manager if it needs one,
// enables the screen in some mode, and moves time on with the harness. Waits are written as an
// animation's length plus or minus a frame, so that a check falls clearly on one side of its end.
constexpr double FRAME = 1.0 / 60;
/// A pop in waits 0.05 s and takes 0.5 s; the button then reacts to presses.
constexpr double SHOWN = 0.05 + 0.5;

class GameScreenTest : public ::testing::Test {
protected:
    GameScreenTest() {
        // The whole object tree is made between BeginBuild and EndBuild, because the screen's
        // button fields are filled in only after its component has been added.
        engine::Engine::Current().BeginBuild();
        engine::GameObject* managerGo = engine::GameObject::Create("Manager");
        managerGo->AddComponent<GameTransitionManager>();
        manager = managerGo->AddComponent<Manager>();
        engine::GameObject* screenGo = engine::GameObject::Create<engine::RectTransform>("GameScreen");
        screenGo->SetActive(false);
        screen = screenGo->AddComponent<GameScreen>();
        // MakeButton parents each button to the screen, so screen must be assigned before this
        // first call.
        screen->homeButton = MakeButton("Home");
        screen->backButton = MakeButton("Back");
        screen->randomButton = MakeButton("Random");
        screen->arrowPreviousButton = MakeButton("Previous");
        screen->arrowNextButton = MakeButton("Next");
        screen->soundPop = "pop";
        screen->soundSwoosh = "swoosh";
        engine::Engine::Current().EndBuild();
        // Listeners are added once, here, so the counters show exactly how often the screen raised
        // each event.
        screen->ArrowClickEvent.Add([this](Enums::Direction d) { arrows.push_back(d); });
        screen->HomeClickEvent.Add([this] { ++homeClicks; });
    }
    engine::Button* MakeButton(const char* name) {
        engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>(name, screen->transform());
        // The image is what the fade works on; the song test reads its alpha through GetComponent.
        go->AddComponent<engine::Image>();
        return go->AddComponent<engine::Button>();
    }
    /// A character manager with only its current letter and its events, without the row.
    NewCharacterManager* AddCharacterManager(int currentId) {
        engine::GameObject* go = engine::GameObject::Create("Characters");
        go->SetActive(false);  // keeps the row's own steps out of these tests
        auto* characters = go->AddComponent<NewCharacterManager>();
        characters->SetCurrentId(currentId);
        // The screen is meant to find the characters through the manager, so tests call this
        // before Enable; the subscriptions are in place once the screen has been enabled.
        manager->CharacterManager = characters;
        return characters;
    }
    void Enable(Enums::GameState state) {
        // The mode is set first because enabling the screen acts on it, for example by offering
        // only Home in song mode.
        manager->SetGameState(state);
        screen->EnableScreen(true);
    }
    /// The buttons shown (active), in the order home, back, random, previous, next.
    std::vector<std::string> Shown() const {
        // Reads each button's own active flag and not its parents', so the result does not depend
        // on whether the screen object itself is active. A button that is fading out still counts
        // as shown until it is switched off.
        std::vector<std::string> out;
        for (engine::Button* b : All())
            if (b->gameObject()->activeSelf()) out.push_back(b->name());
        return out;
    }
    std::vector<engine::Button*> All() const {
        return {screen->homeButton.get(), screen->backButton.get(), screen->randomButton.get(),
                screen->arrowPreviousButton.get(), screen->arrowNextButton.get()};
    }

    Harness h;
    Manager* manager = nullptr;
    GameScreen* screen = nullptr;
    std::vector<Enums::Direction> arrows;
    int homeClicks = 0;
};

TEST_F(GameScreenTest, SongModeOffersOnlyHomeAfterTheDelay) {
    // All buttons are switched on beforehand, so the empty list below proves that enabling the
    // screen hides them, not that they were never shown.
    for (engine::Button* b : All()) b->gameObject()->SetActive(true);
    Enable(Enums::GameState::Song);
    EXPECT_TRUE(Shown().empty()) << "every button starts hidden";
    // Home comes after 0.4 s. This stops one frame short of that, and the two frames that follow
    // end one frame past it.
    h.RunFor(0.4 - FRAME);
    EXPECT_TRUE(Shown().empty());
    h.RunFor(2 * FRAME);
    EXPECT_EQ(Shown(), std::vector<std::string>{"Home"});
    EXPECT_FALSE(screen->homeButton.get()->interactable) << "reacts only once the pop in is done";
    h.RunFor(SHOWN);
    EXPECT_TRUE(screen->homeButton.get()->interactable);
    EXPECT_EQ(screen->homeButton.get()->transform()->localScale(), engine::Vector3::one());
    EXPECT_EQ(screen->homeButton.get()->GetComponent<engine::Image>()->GetAlpha(), 1);
    // A long wait catches a button that would turn up late, after Home has settled.
    h.RunFor(3);
    EXPECT_EQ(Shown(), std::vector<std::string>{"Home"});
}

TEST_F(GameScreenTest, ArrowsFollowThePositionInTheRow) {
    struct Case {
        int currentId;
        std::vector<std::string> shown;
    };
    // The row has ids 0 to 25. The first has nothing before it and the last nothing after it, so
    // each loses one arrow, while 12 has both. Back is missing in all three cases.
    const std::vector<Case> cases = {{0, {"Home", "Random", "Next"}},
                                     {25, {"Home", "Random", "Previous"}},
                                     {12, {"Home", "Random", "Previous", "Next"}}};
    NewCharacterManager* characters = AddCharacterManager(0);
    Enable(Enums::GameState::Interactive);
    for (const Case& c : cases) {
        characters->SetCurrentId(c.currentId);
        characters->ActionCharactersReady.Raise();  // the camera arrived
        // The cases share one screen, so within this time the arrow that no longer fits must go as
        // well as the new one appear. From id 0 to 25, Next leaves and Previous comes.
        h.RunFor(SHOWN);
        EXPECT_EQ(Shown(), c.shown) << "at " << c.currentId;
        EXPECT_EQ(screen->currentId, c.currentId);
    }
}

TEST_F(GameScreenTest, EnablingAgainKeepsOneSubscription) {
    NewCharacterManager* characters = AddCharacterManager(3);
    for (int i = 0; i < 3; ++i) {
        Enable(Enums::GameState::Interactive);
        screen->EnableScreen(false);
    }
    Enable(Enums::GameState::Interactive);
    // Four enables, with three disables between them, must leave one handler on each event. A
    // second one would run the screen's reaction twice for each arrival.
    EXPECT_EQ(characters->ActionCharactersReady.Count(), 1u);
    EXPECT_EQ(characters->ActionAllCharactersLoaded.Count(), 1u);
    EXPECT_EQ(screen->characterManager.get(), characters);
    EXPECT_EQ(screen->totalIds, 26);
}

TEST_F(GameScreenTest, RandomStaysHiddenUntilTheRowIsLoaded) {
    NewCharacterManager* characters = AddCharacterManager(5);
    Enable(Enums::GameState::Interactive);
    characters->ActionCharactersReady.Raise();
    h.RunFor(SHOWN);
    ASSERT_TRUE(screen->randomButton.get()->gameObject()->activeSelf());

    screen->OnRandomClick();
    // Presses are refused from the moment of the click, well before the button has disappeared.
    EXPECT_FALSE(screen->randomButton.get()->interactable);
    // A pop out takes 0.3 s; the extra frame lets the button be switched off at its end.
    h.RunFor(0.3 + FRAME);
    EXPECT_FALSE(screen->randomButton.get()->gameObject()->activeSelf());
    // Arrival normally brings the random button, as it did above. After a random click it must
    // also wait for the loaded event, so this one changes nothing.
    characters->ActionCharactersReady.Raise();
    h.RunFor(SHOWN);
    EXPECT_FALSE(screen->randomButton.get()->gameObject()->activeSelf()) << "not while the row loads";

    characters->ActionAllCharactersLoaded.Raise();
    h.RunFor(SHOWN);
    EXPECT_TRUE(screen->randomButton.get()->gameObject()->activeSelf());
    EXPECT_TRUE(screen->randomButton.get()->interactable);
}

TEST_F(GameScreenTest, LoadsEndingInSongModeDoNotBringTheRandomButton) {
    NewCharacterManager* characters = AddCharacterManager(0);
    Enable(Enums::GameState::Song);
    characters->ActionAllCharactersLoaded.Raise();
    // Long enough for Home, which needs 0.4 + 0.55 = 0.95 s, and for a random button wrongly
    // started by the event.
    h.RunFor(1);
    EXPECT_EQ(Shown(), std::vector<std::string>{"Home"});
}

TEST_F(GameScreenTest, AHidingButtonIgnoresPressesAndCanBeBroughtBack) {
    Enable(Enums::GameState::Interactive);
    // No character manager exists here, so the position is set by hand. 4 is inside the row, so
    // both arrows are offered.
    screen->currentId = 4;
    screen->ShowButtons(true, false);
    h.RunFor(SHOWN);
    ASSERT_TRUE(screen->homeButton.get()->interactable);

    // The first argument asks for show or hide. With false, the buttons leave only if the second
    // is true as well; otherwise all four stay.
    screen->ShowButtons(false, false);  // a move along the row keeps them on screen
    EXPECT_EQ(Shown().size(), 4u);
    screen->ShowButtons(false, true);
    for (engine::Button* b : All()) EXPECT_FALSE(b->interactable) << b->name();
    // Half of the 0.3 s hide, so the show has to take over from a running animation.
    h.RunFor(0.15);
    screen->ShowButtons(true, false);  // the camera arrived before the hide ended
    // The extra 0.3 s outlasts what remained of the hide. If its end still switched the buttons
    // off, they would be missing from the list below.
    h.RunFor(SHOWN + 0.3);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Home", "Random", "Previous", "Next"}));
    EXPECT_TRUE(screen->arrowNextButton.get()->interactable);
}

TEST_F(GameScreenTest, HomePressStopsTheSoundsAndHidesEverything) {
    Enable(Enums::GameState::Interactive);
    screen->currentId = 4;
    screen->ShowButtons(true, false);
    screen->ShowBackButton(true);
    h.RunFor(SHOWN);
    engine::AudioManager::Instance().Play("song");
    // Clears what starting the song recorded, so the list holds only the cues of the press.
    h.ClearCues();

    screen->OnHomeClick();
    EXPECT_FALSE(h.IsCuePlaying("song"));
    EXPECT_EQ(h.Cues(), std::vector<std::string>{"pop"});
    EXPECT_EQ(homeClicks, 1);
    // All five are checked, Back included, which was brought up separately. They must stop
    // reacting at once, while the pop out is still running.
    for (engine::Button* b : All()) EXPECT_FALSE(b->interactable) << b->name();
    h.RunFor(0.3 + FRAME);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(GameScreenTest, BackPressHidesTheBackButtonAndReportsHome) {
    Enable(Enums::GameState::SubGame);
    screen->ShowBackButton(true);
    h.RunFor(SHOWN);
    EXPECT_EQ(Shown(), std::vector<std::string>{"Back"});
    screen->OnBackClick();
    // Back has no event of its own in these checks: it raises the same HomeClickEvent, so the home
    // counter goes up.
    EXPECT_EQ(homeClicks, 1);
    EXPECT_EQ(h.CueCount("pop"), 1u);
    h.RunFor(0.3 + FRAME);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(GameScreenTest, ArrowPressesReportTheirDirectionWithTheirCues) {
    Enable(Enums::GameState::Interactive);
    screen->OnArrowClickNext();
    screen->OnArrowClickPrevious();
    // Next means Right and Previous means Left. The presses are called straight after each other
    // with no time between them, so the cues must start in the call itself, the pop before the
    // swoosh.
    EXPECT_EQ(arrows, (std::vector<Enums::Direction>{Enums::Direction::Right, Enums::Direction::Left}));
    EXPECT_EQ(h.Cues(), (std::vector<std::string>{"pop", "swoosh", "pop", "swoosh"}));
}

}  // namespace
