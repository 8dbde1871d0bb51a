// The parents area on the real main scene: the rate prompt stands in it, and a reset made through
// the area's own buttons leaves every star of the row empty the next time the buttons show.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/Body.h"
#include "content/MainSceneWorld.h"
#include "content/parents/AlertDialogTemplate.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/StoredPreferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "parents/AlertDialog.h"
#include "parents/ParentsScreen.h"
#include "parents/RateMe.h"
#include "ui/GameSelectUI.h"
#include "ui/TitleScreen.h"
#include "ui/UIManager.h"

using content_test::MainSceneWorld;
using testing_support::Harness;

namespace {

// Returns the first button of that name that is active in the hierarchy, or null. Tap turns null
// into a point off the screen, so a missing button shows up as a later check failing, unless it is
// asserted first.
engine::Button* Named(const std::string& name) {
    for (engine::Button* b : engine::GameObject::FindObjectsOfType<engine::Button>())
        if (b->gameObject()->name() == name && b->gameObject()->activeInHierarchy()) return b;
    return nullptr;
}

TEST(ParentsMainSceneTest, TheRatePromptStandsInTheSceneWithItsDialogs) {
    Harness h;
    MainSceneWorld world(h);
    h.RunFrames(2);
    const auto rates = engine::GameObject::FindObjectsOfType<RateMe>(true);
    ASSERT_EQ(rates.size(), 1u);
    EXPECT_NE(engine::Resources::LoadTemplate(rates[0]->alertTemplate), nullptr);
    // Gives the prompt time to open a dialog by itself before its absence is checked.
    h.RunFor(2.1);
    EXPECT_TRUE(rates[0]->isEnabled);
    EXPECT_EQ(AlertDialog::Current(), nullptr) << "a first session is never asked";
}

TEST(ParentsMainSceneTest, AResetThroughTheAreaLeavesEveryStarOfTheRowEmpty) {
    Harness h;
    // Stored before the world is built, so the scene loads with progress already there. Both
    // values contain ones; otherwise the zeros expected later would prove nothing about the reset.
    engine::StoredPreferences::Get().SetString("alphabet_a", "1011");
    engine::StoredPreferences::Get().SetString("alphabet_b", "1111");
    MainSceneWorld world(h);
    ASSERT_TRUE(h.RunUntil([&] { return world.TitleTouchable(); }, 6));
    world.title->ParentsClickEvent.Raise();  // what holding the padlock raises
    h.RunFor(0.6);
    ParentsScreen* screen = world.ui->parentsScreen.get();
    ASSERT_NE(screen, nullptr);
    // The tab reference is not itself the button, so the Button component on the same object is
    // looked up.
    world.Tap(screen->tabSettings.get()->gameObject()->GetComponent<engine::Button>());
    h.RunFor(0.3);
    ASSERT_NE(Named("btnDeleteAll"), nullptr);
    world.Tap(Named("btnDeleteAll"));
    h.RunFor(0.4);
    ASSERT_NE(Named("DeleteYes"), nullptr);
    // Deleting takes two taps: the first button only brings up this confirmation.
    world.Tap(Named("DeleteYes"));
    h.RunFor(0.4);
    // The rate prompt's question follows a reset; it takes the taps until it is answered.
    ASSERT_NE(AlertDialog::Current(), nullptr);
    world.Tap(Named("AlertNo"));
    h.RunFor(0.2);
    world.Tap(Named("ParentsHomeButton"));
    h.RunFor(0.6);
    // The reference reads as empty once the area has closed.
    EXPECT_FALSE(world.ui->parentsScreenGO);
    // Letter b is checked in storage, as the row opens at a; letter a is checked below through
    // what its buttons show.
    EXPECT_EQ(engine::StoredPreferences::Get().GetString("alphabet_b"), "0000");

    // This also proves that the title came back, since it first waits for the title to take
    // touches again.
    ASSERT_TRUE(world.EnterInteractiveMode());
    h.RunFor(1.5);
    const Body* a = nullptr;
    // The search skips inactive bodies, so a must be active in the row to be found.
    for (const Body* body : engine::GameObject::FindObjectsOfType<Body>())
        if (body->characterLetter == "a") a = body;
    ASSERT_NE(a, nullptr);
    const GameSelectUI* buttons = a->gameSelectUI.get();
    ASSERT_NE(buttons, nullptr) << "the first letter shows its game buttons";
    // Comparing whole lists also checks the length: an empty list, from buttons never filled in,
    // would fail here.
    EXPECT_EQ(buttons->gamesCompleteList, std::vector<bool>(4, false));
    EXPECT_FALSE(buttons->AllGamesComplete());
    EXPECT_EQ(world.ProblemCount(), 0u) << world.Problems();
}

}  // namespace
