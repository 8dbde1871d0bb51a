// The rising letter: where it appears, how it rises, and the song-mode touches.
#include <gtest/gtest.h>

#include "CharacterWorld.h"
#include "characters/NewCharacterManager.h"
#include "characters/RisingLetter.h"
#include "core/Manager.h"
#include "core/SaveGameData.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/input/InputFeed.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "support/PointerWorld.h"

using chars_test::World;
using engine::InputFeed;
using State = Enums::GameState;

namespace {

// Raised letters become children of the effect's own transform, so counting its children counts
// the letters still alive.
class RisingLetterTest : public ::testing::Test {
protected:
    int Letters() { return world.rising->transform()->childCount(); }
    engine::GameObject* Letter(int i) { return world.rising->transform()->GetChild(i)->gameObject(); }

    testing_support::Harness h;
    World world{h};
    testing_support::PointerWorld pointer{h, testing_support::PointerWorld::InputOnly()};
};

TEST_F(RisingLetterTest, LetterPopsInAtThePointerRisesTurnsAndGoes) {
    // A known height for the effect: this 2 plus the rise distance of 3 gives the target of 5 used
    // below.
    world.rising->transform()->SetPosition({0, 2, 0});
    pointer.Move({700, 450}, InputFeed::MOUSE_ID);
    world.rising->CreateLetter("q");
    ASSERT_EQ(Letters(), 1);
    // A Ref reads as null once its object is destroyed, so the same variable can check both the
    // rise and the removal. A raw pointer would be left dangling.
    engine::Ref<engine::GameObject> letter = Letter(0);
    const engine::Vector3 expected =
        world.camera->ScreenToWorldPoint({700, 450, 9});  // 10 − zOffset in front
    EXPECT_NEAR(letter.get()->transform()->position().x, expected.x, 1e-3f);
    EXPECT_NEAR(letter.get()->transform()->position().z, -1, 1e-3f);
    EXPECT_TRUE(letter.get()->transform()->Find("q")->gameObject()->activeSelf());
    EXPECT_FALSE(letter.get()->transform()->Find("p")->gameObject()->activeSelf());
    EXPECT_EQ(h.CueCount("q_letter_sound1"), 1u);

    // By 0.35 s the pop-in is over: full size and fully opaque.
    h.RunFor(0.35);
    EXPECT_NEAR(letter.get()->transform()->localScale().x, 1, 1e-3f);
    EXPECT_NEAR(letter.get()->transform()->Find("q")->GetComponent<engine::SpriteRenderer>()->GetAlpha(), 1,
                1e-3f);
    // 0.9 s in total. A linear rise is then about 90 % done, so it must have passed three quarters
    // of the way without having reached 5.
    h.RunFor(0.55);
    ASSERT_NE(letter.get(), nullptr);
    // Linear toward the effect's height + distance (5) over the 1 s rise: most of the way by now.
    const float y = letter.get()->transform()->localPosition().y;
    EXPECT_GT(y, expected.y + 0.75f * (5 - expected.y));
    EXPECT_LT(y, 5);
    const float angle = letter.get()->transform()->eulerAngles().z;
    // Euler angles read from 0 to 360, so a turn of −20 degrees shows as 340. Both sides of zero
    // are accepted, with a little slack for rounding.
    EXPECT_TRUE(angle <= 20.01f || angle >= 339.99f) << angle;
    // 1.1 s in total, just past the 1 s rise.
    h.RunFor(0.2);
    EXPECT_EQ(letter.get(), nullptr) << "destroyed when the turn completes";
    EXPECT_EQ(Letters(), 0);
}

TEST_F(RisingLetterTest, LetterNamesFollowTheParentsSetting) {
    world.Saved().SetHearLetterNames(true);
    world.rising->CreateLetter("b");
    EXPECT_EQ(h.CueCount("b_letter_name1"), 1u);
}

TEST_F(RisingLetterTest, SongModeTouchesRaiseThePerformersLetterOnly) {
    world.manager->SetGameState(State::Song);
    // Index 12 is "m"; the letter raised comes from the row's current id, not from the place
    // touched.
    world.characters->SetCurrentId(12);
    pointer.Tap({300, 200});
    ASSERT_EQ(Letters(), 1);
    EXPECT_TRUE(Letter(0)->transform()->Find("m")->gameObject()->activeSelf());
    EXPECT_EQ(h.CueCount("m_letter_sound1"), 1u);

    // With no current letter the tap adds neither an object nor a cue. Both counts stay at one,
    // left from the first tap.
    world.characters->SetCurrentId(-1);  // between two performers
    pointer.Tap({300, 200});
    EXPECT_EQ(Letters(), 1);
    EXPECT_EQ(h.Cues().size(), 1u);
}

TEST_F(RisingLetterTest, InteractiveTouchesAwayFromTheCharacterRaiseNothing) {
    world.manager->SetGameState(State::Interactive);
    // A point away from the character, which in interactive play is not enough to raise a letter.
    pointer.Tap({100, 100});
    EXPECT_EQ(Letters(), 0);

    world.rising->onlyInSongMode = false;
    pointer.Tap({100, 100});
    EXPECT_EQ(Letters(), 1) << "with onlyInSongMode off every touch counts";
}

}  // namespace
