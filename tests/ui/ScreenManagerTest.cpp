// Switching the current screen and laying pop-ups over it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "support/Harness.h"
#include "ui/ScreenManager.h"
#include "ui/UIScreen.h"

using testing_support::Harness;

namespace {

// Checks how the screen manager switches its one current screen and lays pop-ups over it. The
// fixture makes three disabled screens and then empties this journal; the tests call the manager
// directly and compare the journal, the current screen and the objects' active flags with what
// they expect. All three screens write into the same journal, which is what makes the order
// between two of them visible.
std::vector<std::string> journal;

/// Records its enabling and disabling as "name:on" / "name:off".
class RecordingScreen : public UIScreen {
public:
    void OnEnable() override { journal.push_back(name() + ":on"); }
    void OnDisable() override { journal.push_back(name() + ":off"); }
};

class ScreenManagerTest : public ::testing::Test {
protected:
    ScreenManagerTest() {
        screens = ScreenManager::Instance();
        title = Screen("title");
        game = Screen("game");
        popup = Screen("popup");
        // The journal outlives the fixture, so entries from an earlier test or from building the
        // screens must go before the first comparison.
        journal.clear();
    }
    RecordingScreen* Screen(const char* name) {
        auto* s = engine::GameObject::Create(name)->AddComponent<RecordingScreen>();
        s->EnableScreen(false);
        return s;
    }

    Harness h;
    ScreenManager* screens = nullptr;
    RecordingScreen* title = nullptr;
    RecordingScreen* game = nullptr;
    RecordingScreen* popup = nullptr;
};

TEST_F(ScreenManagerTest, ShowingAScreenHidesTheCurrentOneFirst) {
    screens->ShowScreen(title);
    screens->ShowScreen(game);
    // The first call writes only title:on; the second must write title:off before game:on, so the
    // two screens are not enabled together.
    EXPECT_EQ(journal, (std::vector<std::string>{"title:on", "title:off", "game:on"}));
    EXPECT_EQ(screens->currentScreen(), game);
    // Once the switch is complete, no screen may be left waiting as the new one.
    EXPECT_EQ(screens->newScreen(), nullptr);
    EXPECT_FALSE(title->gameObject()->activeSelf());
}

TEST_F(ScreenManagerTest, ShowingTheCurrentScreenAgainDisablesAndEnablesIt) {
    screens->ShowScreen(title);
    journal.clear();
    screens->ShowScreen(title);
    EXPECT_EQ(journal, (std::vector<std::string>{"title:off", "title:on"}));
    EXPECT_TRUE(title->gameObject()->activeSelf());
}

TEST_F(ScreenManagerTest, ClosingHidesOnlyTheCurrentScreen) {
    screens->ShowScreen(title);
    // The game screen is not current, so closing it must leave the title in place.
    screens->CloseScreen(game);
    EXPECT_EQ(screens->currentScreen(), title);
    screens->CloseScreen(title);
    EXPECT_EQ(screens->currentScreen(), nullptr);
    EXPECT_FALSE(title->gameObject()->activeSelf());
    journal.clear();
    // With no current screen left, showing another writes a single entry and no second title:off.
    screens->ShowScreen(game);
    EXPECT_EQ(journal, std::vector<std::string>{"game:on"});
}

TEST_F(ScreenManagerTest, PopupsLieOverTheCurrentScreen) {
    screens->ShowScreen(title);
    screens->ShowPopup(popup);
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_TRUE(title->gameObject()->activeSelf());
    EXPECT_EQ(screens->currentScreen(), title);
    screens->ClosePopup(popup);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_EQ(screens->currentScreen(), title);
}

TEST_F(ScreenManagerTest, ADestroyedCurrentScreenCountsAsNone) {
    screens->ShowScreen(title);
    engine::Object::DestroyImmediate(title->gameObject());
    EXPECT_EQ(screens->currentScreen(), nullptr);
    journal.clear();
    screens->ShowScreen(game);  // nothing to hide; no call on the destroyed screen
    EXPECT_EQ(journal, std::vector<std::string>{"game:on"});
    // Showing null is allowed: it hides the current screen and leaves none.
    screens->ShowScreen(nullptr);
    EXPECT_EQ(screens->currentScreen(), nullptr);
    EXPECT_FALSE(game->gameObject()->activeSelf());
}

}  // namespace
