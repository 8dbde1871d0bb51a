// Unloading around a chosen letter and loading the row back, one character at a time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CharacterWorld.h"
#include "characters/Body.h"
#include "characters/CharacterDynamicLoader.h"
#include "core/Globals.h"
#include "engine/Quaternion.h"
#include "engine/Resources.h"
#include "engine/Transform.h"

using chars_test::World;
using engine::LogLevel;
using Direction = Enums::Direction;

namespace {

// Watches the loader from outside: two counters record how often it reports a finished load or
// unload, and the world tells which letters are in their slots.
class CharacterDynamicLoaderTest : public ::testing::Test {
protected:
    /// Runs until the loader raises EventLoadComplete (or `timeout` seconds), recording the
    /// letters in the order their slots fill.
    std::string RunLoad(double timeout = 10) {
        // Each poll compares the loaded letters with those of the poll before and appends the new
        // ones, so the result is the loading order and leaves out what was there at the start. On
        // a timeout it holds what has arrived so far.
        std::string order;
        std::string before = world.LoadedLetters();
        // Waits for a completion later than this count, because earlier passes or immediate
        // answers may already have raised some.
        const int completesBefore = completes;
        h.RunUntil(
            [&] {
                const std::string now = world.LoadedLetters();
                for (char c : now)
                    if (before.find(c) == std::string::npos) order += c;
                before = now;
                return completes > completesBefore;
            },
            timeout);
        return order;
    }
    void SetUp() override {
        world.loader->EventLoadComplete.Add([this] { ++completes; });
        world.loader->EventUnloadComplete.Add([this] { ++unloads; });
    }

    testing_support::Harness h;
    World world{h};
    int completes = 0;
    int unloads = 0;
};

// Five letters on either side of the chosen one stay: "m" is index 12, so 7 to 17 remain, "h" to
// "r". At the ends of the row the window is cut off, which leaves six. Both lists run from the
// window outward, nearest index first, and that is the order in which they are loaded back.
TEST_F(CharacterDynamicLoaderTest, UnloadKeepsTheWindowAroundTheChosenLetter) {
    struct Case {
        const char* letter;
        const char* kept;
        std::vector<int> left, right;
    };
    const Case cases[] = {
        {"a", "abcdef", {}, {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25}},
        {"m", "hijklmnopqr", {6, 5, 4, 3, 2, 1, 0}, {18, 19, 20, 21, 22, 23, 24, 25}},
        {"z", "uvwxyz", {19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.letter);
        // Every case needs the full row. The first one starts with it; the later ones reload what
        // the case before them took away.
        if (world.loader->NumCharactersLoaded() < 26) {
            world.loader->LoadAllCharacters(Direction::Right);
            RunLoad();
        }
        ASSERT_EQ(world.loader->NumCharactersLoaded(), 26);
        const int unloadsBefore = unloads;

        world.loader->UnloadAllCharacters(c.letter);
        EXPECT_EQ(world.LoadedLetters(), c.kept);
        EXPECT_EQ(world.loader->unloadedCharactersLeft, c.left);
        EXPECT_EQ(world.loader->unloadedCharactersRight, c.right);
        EXPECT_EQ(unloads, unloadsBefore + 1);
        // The slots are empty as soon as the call returns, but the objects are gone from the
        // loader's children only after a frame.
        h.RunFrames(1);
        EXPECT_EQ(world.loader->transform()->childCount(), static_cast<int>(std::string(c.kept).size()))
            << "the unloaded characters are destroyed";
    }
}

TEST_F(CharacterDynamicLoaderTest, ReloadAfterMWorksOutwardFromTheSideOfTravel) {
    struct Case {
        Direction direction;
        const char* order;
    };
    for (const Case& c :
         {Case{Direction::Right, "stuvwxyzgfedcba"}, Case{Direction::Left, "gfedcbastuvwxyz"}}) {
        // Relies on a full row, which the first case restores before the second begins. The side
        // of travel comes first: Right loads "s" to "z" and then "g" down to "a", Left the other
        // way round.
        world.loader->UnloadAllCharacters("m");
        const double requested = h.Now();
        world.loader->LoadAllCharacters(c.direction);
        EXPECT_TRUE(world.WheelShown());
        EXPECT_TRUE(world.loader->isLoadingCharacters);
        h.RunFor(0.45);
        EXPECT_EQ(world.LoadedLetters(), "hijklmnopqr") << "nothing loads in the first 0.5 s";

        EXPECT_EQ(RunLoad(), c.order);
        EXPECT_GE(h.Now() - requested, 0.5);
        EXPECT_FALSE(world.WheelShown());
        EXPECT_FALSE(world.loader->isLoadingCharacters);
        EXPECT_TRUE(world.loader->unloadedCharactersLeft.empty());
        EXPECT_TRUE(world.loader->unloadedCharactersRight.empty());
    }
}

TEST_F(CharacterDynamicLoaderTest, ReloadedCharacterStandsInRowFacingLikeTheOthers) {
    world.loader->UnloadAllCharacters("a");
    world.loader->LoadAllCharacters(Direction::Right);
    RunLoad();
    engine::GameObject* t = world.Character("t");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->name(), "t");
    EXPECT_EQ(t->transform()->parent(), world.loader->transform());
    // Characters stand 7 units apart by index, not by the order of loading: "t" is index 19, so x
    // is 133.
    EXPECT_FLOAT_EQ(t->transform()->localPosition().x, 7.0f * 19);
    EXPECT_FLOAT_EQ(t->transform()->localPosition().y, 0);
    // "a" was kept by the unload above, so it still has its original rotation and serves as the
    // reference.
    const engine::Quaternion facing = world.Character("a")->transform()->localRotation();
    EXPECT_LT(engine::Quaternion::Angle(t->transform()->localRotation(), facing), 0.01f);
}

TEST_F(CharacterDynamicLoaderTest, RequestsWhileBusyOrCompleteEndAtOnce) {
    world.loader->LoadAllCharacters(Direction::Right);
    EXPECT_EQ(completes, 1) << "all 26 loaded: done at once";
    EXPECT_FALSE(world.WheelShown());

    world.loader->UnloadAllCharacters("m");
    world.loader->LoadAllCharacters(Direction::Left);
    // The pass waits 0.5 s before its first character, so at 0.6 s "g" is in and the pass is still
    // running.
    h.RunFor(0.6);
    world.loader->LoadAllCharacters(Direction::Right);
    // The second request raises the completion at once even though the row is not full. A listener
    // cannot take the event alone as proof that all characters are loaded.
    EXPECT_EQ(completes, 2) << "a pass is running: done at once, no second pass";
    const std::string order = RunLoad();
    EXPECT_EQ(order.substr(0, 3), "fed") << "the running pass goes on in its own order (g came first)";
    // The third completion belongs to the running pass: the first came from the full row, the
    // second from the refused request.
    EXPECT_EQ(completes, 3);
    EXPECT_EQ(world.loader->NumCharactersLoaded(), 26);
    // The number of children would exceed 26 if the refused request had loaded any character a
    // second time.
    EXPECT_EQ(world.loader->transform()->childCount(), 26);
}

TEST_F(CharacterDynamicLoaderTest, StoppedPassKeepsTheRestListedForTheNext) {
    world.loader->UnloadAllCharacters("m");
    world.loader->LoadAllCharacters(Direction::Right);
    h.RunUntil([&] { return world.loader->IsLoaded(19); }, 5);  // "s" and "t" are in
    world.loader->StopLoading();
    EXPECT_FALSE(world.WheelShown());
    EXPECT_FALSE(world.loader->isLoadingCharacters);
    const int loaded = world.loader->NumCharactersLoaded();
    // The rule that makes a stopped pass resumable: an index leaves its list only once its
    // character is loaded, so loaded and listed together always make 26 here.
    EXPECT_EQ(world.loader->unloadedCharactersLeft.size() + world.loader->unloadedCharactersRight.size(),
              static_cast<size_t>(26 - loaded));
    h.RunFor(2);
    EXPECT_EQ(world.loader->NumCharactersLoaded(), loaded);
    // A stopped pass raises no completion, neither when it is stopped nor later.
    EXPECT_EQ(completes, 0);

    // The next pass may go in the other direction; it still takes the rest of both lists.
    world.loader->LoadAllCharacters(Direction::Left);
    RunLoad();
    EXPECT_EQ(world.loader->NumCharactersLoaded(), 26);
}

TEST_F(CharacterDynamicLoaderTest, OverlappingUnloadsLoadEachCharacterOnce) {
    world.loader->UnloadAllCharacters("a");  // right: g..z
    world.loader->UnloadAllCharacters("z");  // left: a..t, overlapping g..t
    // Indices 6 to 19 now stand in both lists. The pass has to skip those whose slot is already
    // filled, or "g" to "t" would exist twice and the loader would have more than 26 children.
    world.loader->LoadAllCharacters(Direction::Right);
    RunLoad();
    EXPECT_EQ(world.loader->NumCharactersLoaded(), 26);
    EXPECT_EQ(world.loader->transform()->childCount(), 26);
}

TEST_F(CharacterDynamicLoaderTest, UnknownLetterStopsTheRunningPassAndUnloadsNothing) {
    world.loader->UnloadAllCharacters("m");
    world.loader->LoadAllCharacters(Direction::Right);
    // Still within the first 0.5 s, so the running pass has loaded nothing and the letters below
    // are exactly those kept around "m".
    h.RunFor(0.2);
    world.loader->UnloadAllCharacters("?");
    EXPECT_TRUE(h.HasLog(LogLevel::Error, "Could not find Current index to remove"));
    EXPECT_FALSE(world.loader->isLoadingCharacters);
    EXPECT_EQ(world.LoadedLetters(), "hijklmnopqr");
    // The one unload counted is that of "m"; the failed request does not raise the event.
    EXPECT_EQ(unloads, 1);
}

TEST(CharacterDynamicLoaderBrokenTemplateTest, FailedTemplateLeavesItsSlotEmptyAndTheRowUsable) {
    testing_support::Harness h;
    chars_test::CharacterOptions options;
    // The template of "x" cannot be loaded. The options go in when the world is built, which is
    // why this test does not use the fixture with its default world.
    options.brokenTemplates = {"x"};
    World world(h, options);
    int completes = 0;
    world.loader->EventLoadComplete.Add([&] { ++completes; });

    world.loader->UnloadAllCharacters("m");
    world.loader->LoadAllCharacters(Direction::Right);
    // A character that fails must not hold up the pass: the letters after it and the whole other
    // side still load, and the completion is raised.
    ASSERT_TRUE(h.RunUntil([&] { return completes == 1; }, 10));
    EXPECT_EQ(world.LoadedLetters(), "abcdefghijklmnopqrstuvwyz");
    EXPECT_TRUE(h.HasLog(LogLevel::Error, "Prefabs/Characters/x"));
    EXPECT_FALSE(world.WheelShown());

    // Index 23 is "x". Staying in the list is what lets a later pass try it again.
    EXPECT_EQ(world.loader->unloadedCharactersRight, std::vector<int>{23}) << "x stays listed";
    EXPECT_TRUE(world.loader->IsWaitingToLoad(23));

    // Its template works again: the next pass loads x into its own slot.
    chars_test::RegisterTemplates({});
    engine::Resources::UnloadUnusedAssets();
    world.loader->LoadAllCharacters(Direction::Right);
    // Only "x" is left to load, so 2 s cover the waiting time and the one character.
    ASSERT_TRUE(h.RunUntil([&] { return completes == 2; }, 2));
    EXPECT_EQ(world.LoadedLetters(), "abcdefghijklmnopqrstuvwxyz");
    ASSERT_NE(world.Character("x"), nullptr);
    EXPECT_EQ(world.Character("x")->name(), "x");
    EXPECT_TRUE(world.loader->unloadedCharactersRight.empty());
}

TEST_F(CharacterDynamicLoaderTest, CharacterMissingFromTheSceneLeavesOnlyItsOwnSlotEmpty) {
    // "c" failed to build with the scene: the bodies handed to Init are the other 25, in order.
    engine::Object::DestroyImmediate(world.Character("c"));
    std::vector<Body*> bodies;
    // Leaving "c" out moves all later bodies one place forward: "d" has index 3 in the alphabet
    // but position 2 in this list. Init therefore has to find the slot by letter and not by
    // position.
    for (const auto& letter : Globals::ALPHABET_ARR)
        if (letter != "c") bodies.push_back(world.BodyOf(letter));
    world.loader->Init(bodies);

    EXPECT_EQ(world.LoadedLetters(), "abdefghijklmnopqrstuvwxyz");
    // One slot before the gap, the one right behind it and the last. Filling by position would put
    // "d" into slot 2 and leave slot 25 empty.
    for (int index : {0, 3, 25}) {
        SCOPED_TRACE(index);
        ASSERT_TRUE(world.loader->IsLoaded(index));
        EXPECT_EQ(world.loader->CharacterGOs()[static_cast<size_t>(index)].get()->name(),
                  Globals::ALPHABET_ARR[static_cast<size_t>(index)]);
    }
    // Init lists the missing character for loading by itself, so an ordinary pass brings in "c"
    // without any unload before it.
    EXPECT_TRUE(world.loader->IsWaitingToLoad(2));

    world.loader->LoadAllCharacters(Direction::Right);
    EXPECT_EQ(RunLoad(), "c");
    EXPECT_EQ(world.LoadedLetters(), "abcdefghijklmnopqrstuvwxyz");
}

TEST(CharacterDynamicLoaderUninitialisedTest, LoadOnALoaderNeverInitialisedFillsItsSlot) {
    testing_support::Harness h;
    World world(h);
    // Init is not called on this loader. It must already have its 26 empty slots, or writing a
    // loaded character into one would go out of range.
    auto* loader = engine::GameObject::Create("BareLoader")->AddComponent<CharacterDynamicLoader>();
    EXPECT_EQ(loader->NumCharactersLoaded(), 0);
    EXPECT_EQ(loader->CharacterGOs().size(), 26u);
    // Index 4 is listed by hand. The pass loads what the lists name and not every empty slot, so
    // exactly one character arrives.
    loader->unloadedCharactersRight = {4};
    int completes = 0;
    loader->EventLoadComplete.Add([&] { ++completes; });
    loader->LoadAllCharacters(Direction::Right);
    ASSERT_TRUE(h.RunUntil([&] { return completes == 1; }, 3));
    EXPECT_TRUE(loader->IsLoaded(4));
    EXPECT_EQ(loader->NumCharactersLoaded(), 1);
}

}  // namespace
