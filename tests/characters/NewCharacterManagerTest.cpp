// The row: moving along it, random jumps, autoplay, the title screen's modes, mini-games.
// These run with the application manager, UI manager and camera controller of the game flow.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "CharacterWorld.h"
#include "characters/Body.h"
#include "characters/BodyAnimation.h"
#include "characters/CharacterDynamicLoader.h"
#include "characters/NewCharacterManager.h"
#include "characters/SongModeWrapper.h"
#include "characters/SwipeDetector.h"
#include "core/Globals.h"
#include "core/Manager.h"
#include "core/SaveGameData.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/input/InputFeed.h"
#include "support/PointerWorld.h"
#include "ui/GameSelectUI.h"

using chars_test::World;
using engine::LogLevel;
using Direction = Enums::Direction;
using State = Enums::GameState;
using Swipe = SwipeDetector::SwipeDirection;

namespace {

// Ids 0 to 25 index the alphabet, so 3 gives "d". Any other id gives "-" instead of reading
// outside the array; the row uses −1 between two song performers, and a failed comparison then
// still prints something readable.
std::string LetterOf(int id) {
    return id >= 0 && id < 26 ? Globals::ALPHABET_ARR[static_cast<size_t>(id)] : "-";
}

// GoogleTest builds a new fixture for each test, so every test begins with its own harness, world
// and pointer, and nothing moved, unloaded or saved in one test reaches the next.
class NewCharacterManagerTest : public ::testing::Test {
protected:
    NewCharacterManager& row() { return *world.characters; }
    std::string Current() { return LetterOf(row().CurrentId()); }
    /// The title screen's interactive play, then the camera's glide to the current letter.
    void StartInteractive() {
        // The game state is set before the mode is chosen, in the same order for every mode in
        // these tests. The ready counter is read before the call, so an event raised inside the
        // call would count too. A failed ASSERT leaves this helper but not the calling test, which
        // is why tests check Current() again afterwards.
        world.manager->SetGameState(State::Interactive);
        const int ready = world.charactersReady;
        row().ModeSelectedFromTitleScreen(true);
        ASSERT_TRUE(h.RunUntil([&] { return world.charactersReady > ready; }, 30));
    }
    /// One move, waiting for the camera to arrive (or `seconds`).
    void MoveAndArrive(Direction direction, double seconds = 3) {
        // The outcome of the wait is not asserted: a move that never arrives just uses up
        // `seconds`. Callers therefore have to check Current() themselves.
        const int ready = world.charactersReady;
        row().UserInteraction(direction);
        h.RunUntil([&] { return world.charactersReady > ready; }, seconds);
    }
    // Finishes the letters strictly before `letter` in alphabet order: "d" finishes a, b and c,
    // while "a" finishes nothing. With autoplay on, the next interactive start then lands on
    // `letter`, which is how tests choose their starting point.
    void CompleteLettersBefore(const std::string& letter) {
        for (const auto& l : Globals::ALPHABET_ARR) {
            if (l == letter) break;
            world.CompleteLetter(l);
        }
    }
    // A character that has been reset has no display at all, so the pointer is tested first.
    // activeInHierarchy also counts buttons as absent when a parent object is switched off.
    bool ShowsButtons(const std::string& letter) {
        GameSelectUI* ui = world.DisplayOf(letter);
        return ui && ui->gameObject()->activeInHierarchy();
    }

    // The harness is declared first because the world and the pointer are both built from it;
    // members are constructed in this order and destroyed in reverse.
    testing_support::Harness h;
    World world{h};
    testing_support::PointerWorld pointer{h, testing_support::PointerWorld::InputOnly()};
};

TEST_F(NewCharacterManagerTest, CreationSelectsAOverTheFullRow) {
    EXPECT_EQ(row().CurrentId(), 0);
    EXPECT_EQ(row().CurrentCharacterGO(), world.Character("a"));
    EXPECT_EQ(row().currentCharacterBody.get(), world.BodyOf("a"));
    EXPECT_EQ(world.loader->NumCharactersLoaded(), 26);
    EXPECT_FALSE(world.swipe->enabled());
    // The spacing between neighbours. Camera positions in the later tests follow from it as index
    // times 7: "b" is at 7 and "d" at 21.
    EXPECT_FLOAT_EQ(row().CharacterOffset(), 7);
}

TEST_F(NewCharacterManagerTest, MoveGlidesToTheNextCharacterAndSelectsIt) {
    StartInteractive();
    ASSERT_EQ(Current(), "a");
    EXPECT_TRUE(world.swipe->enabled());
    EXPECT_TRUE(ShowsButtons("a"));

    // Taken before the request so that the whole glide is measured.
    const double start = h.Now();
    row().UserInteraction(Direction::Right);
    EXPECT_FALSE(world.swipe->enabled()) << "no swipes while the camera moves";
    // The selection changes inside the request itself; the camera catches up afterwards. The
    // letter, previousId and the old display are therefore checked before any frame has run.
    EXPECT_EQ(Current(), "b");
    EXPECT_EQ(row().previousId, 0);
    EXPECT_EQ(world.DisplayOf("a"), nullptr) << "the character left behind is reset";
    // Read after the request, so that only the camera's arrival can end the wait.
    const int ready = world.charactersReady;
    ASSERT_TRUE(h.RunUntil([&] { return world.charactersReady > ready; }, 3));
    EXPECT_NEAR(h.Now() - start, 1.0, 0.05) << "the controller's own duration";
    EXPECT_FLOAT_EQ(world.CameraX(), 7);
    EXPECT_TRUE(world.swipe->enabled());
    EXPECT_TRUE(ShowsButtons("b"));
}

TEST_F(NewCharacterManagerTest, RequestsBeyondTheEndsChangeNothing) {
    StartInteractive();
    // From the first letter only Right leads anywhere. A refused request must also leave the
    // swipes and buttons on, because no camera arrival follows that would switch them on again.
    for (Direction d : {Direction::Left, Direction::Up, Direction::Down, Direction::None}) {
        row().UserInteraction(d);
        EXPECT_EQ(Current(), "a");
        EXPECT_TRUE(world.swipe->enabled()) << "interactivity kept at the first letter";
        EXPECT_TRUE(ShowsButtons("a"));
    }

    world.manager->SetGameState(State::Menus);
    row().BackToTitleScreen();
    // Finishing a to y leaves "z" as the first unfinished letter, so autoplay starts at the far
    // end without 25 separate moves.
    CompleteLettersBefore("z");
    StartInteractive();
    ASSERT_EQ(Current(), "z");
    row().UserInteraction(Direction::Right);
    EXPECT_EQ(Current(), "z");
    EXPECT_TRUE(world.swipe->enabled()) << "interactivity kept at the last letter";
}

TEST_F(NewCharacterManagerTest, SwipeLeftIsTheNextLetterEveryOtherSwipeThePrevious) {
    // Starting at "k" keeps all four steps away from both ends of the row: k, l, k, j, i.
    CompleteLettersBefore("k");
    StartInteractive();
    ASSERT_EQ(Current(), "k");
    const std::pair<Swipe, const char*> steps[] = {
        {Swipe::Left, "l"}, {Swipe::Right, "k"}, {Swipe::Up, "j"}, {Swipe::Down, "i"}};
    for (const auto& [swipe, expected] : steps) {
        const int ready = world.charactersReady;
        // Raises the detector's event directly, so this checks how the row maps directions,
        // without the detector's distance rules.
        world.swipe->SwipeDirectionEvent.Raise(swipe);
        ASSERT_TRUE(h.RunUntil([&] { return world.charactersReady > ready; }, 3));
        EXPECT_EQ(Current(), expected);
    }
}

TEST_F(NewCharacterManagerTest, ADragAcrossTheScreenMovesTheRow) {
    StartInteractive();
    // 300 pixels to the left with 20 upward: a left swipe, which means the next letter.
    pointer.Drag({900, 300}, {600, 320}, 1, engine::InputFeed::MOUSE_ID);
    h.RunFrames(1);
    EXPECT_EQ(Current(), "b");
    // The first ready event came from StartInteractive; the second is this move's arrival.
    ASSERT_TRUE(h.RunUntil([&] { return world.charactersReady == 2; }, 3));
    EXPECT_FLOAT_EQ(world.CameraX(), 7);
}

TEST_F(NewCharacterManagerTest, MoveTowardAnUnloadedCharacterWaitsForTheNextRequest) {
    // Starts at "r", index 17, the last letter kept around "m" (index 12, five to each side: 7 to
    // 17). The next one, "s" at 18, is then certain to be unloaded.
    CompleteLettersBefore("r");
    StartInteractive();
    row().SubGameSelected("m");  // keeps h..r
    row().SubGameRemoved();
    ASSERT_FALSE(world.loader->IsLoaded(18));

    // This request does not move. It starts a loading pass and shows the wheel, and the selection
    // stays on "r" even after the pass has finished.
    row().UserInteraction(Direction::Right);
    EXPECT_EQ(Current(), "r");
    EXPECT_TRUE(world.WheelShown());
    const int loaded = world.allCharactersLoaded;
    ASSERT_TRUE(h.RunUntil([&] { return world.allCharactersLoaded > loaded; }, 10));
    EXPECT_EQ(world.loader->NumCharactersLoaded(), 26);
    EXPECT_EQ(Current(), "r");
    EXPECT_FALSE(world.swipe->enabled()) << "non-interactive until a later request succeeds";

    // The same request made again, now that "s" is loaded, moves and brings the swipes back.
    MoveAndArrive(Direction::Right);
    EXPECT_EQ(Current(), "s");
    EXPECT_TRUE(world.swipe->enabled());
}

TEST_F(NewCharacterManagerTest, RandomJumpStaysWithinTheWindowAndAvoidsTheLastTwo) {
    struct Case {
        const char* from;
        const char* allowed;
    };
    // The reachable letters are not symmetrical: from index 25 they go five back, to "u" at 20,
    // while from index 0 they go only four ahead, to "e" at 4. The upper end of the window is
    // itself left out, and so is the letter jumped from.
    for (const Case& c : {Case{"a", "bcde"}, Case{"z", "uvwxy"}}) {
        SCOPED_TRACE(c.from);
        std::set<std::string> landed;
        for (int jump = 0; jump < 12; ++jump) {
            // Back to the start letter, with it as the previous letter too.
            row().SetCurrentId(static_cast<int>(std::string("abcdefghijklmnopqrstuvwxyz").find(c.from)));
            // Making the previous letter equal to the current one leaves a single letter to avoid,
            // so the expected set is the same for every jump.
            row().previousId = row().CurrentId();
            row().SetCurrentCharacter();
            const int loadedEvents = world.allCharactersLoaded;
            row().GoToRandomCharacter();
            EXPECT_EQ(world.allCharactersLoaded, loadedEvents + 1)
                << "all 26 loaded: the random button returns";
            const std::string to = Current();
            EXPECT_NE(std::string(c.allowed).find(to), std::string::npos) << to;
            landed.insert(to);
        }
        // Twelve jumps that all ended on one letter would satisfy the window check without showing
        // any randomness.
        EXPECT_GT(landed.size(), 1u);
        // Longer than the 1 s glide, so the last jump's camera move is over before the other end
        // of the row is tried.
        h.RunFor(1.2);
    }
}

TEST_F(NewCharacterManagerTest, RandomJumpTakesTheTwentiethDrawWhenNothingElseFits) {
    world.loader->numToSave = 1;  // from "a" the window is "a" alone
    // The draw counter runs on across the program, so the test compares two readings.
    const uint64_t draws = engine::Random::DrawCount();
    row().GoToRandomCharacter();
    // Each draw can only give index 0, which is the current letter and is rejected. The limit of
    // twenty ends the search and accepts that letter; without it the loop would never finish.
    EXPECT_EQ(engine::Random::DrawCount() - draws, 20u);
    EXPECT_EQ(Current(), "a");
}

TEST_F(NewCharacterManagerTest, AutoplayStartsAtTheFirstUnfinishedLetter) {
    for (const char* l : {"a", "b", "c"}) world.CompleteLetter(l);
    // One finished game out of four does not finish the letter, so "d" is still the first
    // unfinished one after a, b and c.
    world.Saved().SaveGameComplete("d", 2);
    StartInteractive();
    EXPECT_EQ(Current(), "d");
    EXPECT_FLOAT_EQ(world.CameraX(), 21);
    EXPECT_TRUE(ShowsButtons("d"));

    world.manager->SetGameState(State::Menus);
    row().BackToTitleScreen();
    EXPECT_EQ(Current(), "a");
    // With autoplay off the start stays on "a" although "a" is finished.
    world.Saved().SetAutoPlayCharacters(0);
    StartInteractive();
    EXPECT_EQ(Current(), "a") << "autoplay off";
}

TEST_F(NewCharacterManagerTest, InteractiveStartReloadsMissingCharactersFirst) {
    // Opening a mini-game unloads the characters far from its letter, which is the quickest way to
    // get a row with gaps.
    row().SubGameSelected("a");
    world.manager->SetGameState(State::Interactive);
    row().ModeSelectedFromTitleScreen(true);
    EXPECT_TRUE(world.WheelShown());
    // The counter is still 0 here, so the first ready event ends the wait. It comes after both the
    // reload and the camera's glide.
    ASSERT_TRUE(h.RunUntil([&] { return world.charactersReady > 0; }, 20));
    EXPECT_EQ(world.loader->NumCharactersLoaded(), 26);
    EXPECT_EQ(Current(), "a");
}

TEST_F(NewCharacterManagerTest, SongStartsAtOnceWithTheFullRowAndAfterReloadingOtherwise) {
    world.manager->SetGameState(State::Song);
    row().ModeSelectedFromTitleScreen(false);
    // No frame has run since the mode was chosen: with all 26 loaded the intro starts inside the
    // call.
    EXPECT_EQ(h.CueCount("song_intro"), 1u);
    EXPECT_FALSE(world.Character("a")->activeSelf()) << "the first performer waits hidden";
    EXPECT_FALSE(world.WheelShown());

    world.manager->SetGameState(State::Menus);
    world.manager->BackToMenu(0);  // the camera's move home ends the sequence
    // Makes gaps in the row for the second start, which then has to load first.
    row().SubGameSelected("m");
    world.manager->SetGameState(State::Song);
    row().ModeSelectedFromTitleScreen(false);
    EXPECT_TRUE(world.WheelShown());
    EXPECT_EQ(h.CueCount("song_intro"), 1u) << "waits for the characters";
    ASSERT_TRUE(h.RunUntil([&] { return h.CueCount("song_intro") == 2; }, 20));
    EXPECT_EQ(world.loader->NumCharactersLoaded(), 26);
    EXPECT_FALSE(world.WheelShown());
}

TEST_F(NewCharacterManagerTest, BackToTitleWhileLoadingForSongDropsTheStart) {
    row().SubGameSelected("m");
    world.manager->SetGameState(State::Song);
    row().ModeSelectedFromTitleScreen(false);
    // Stops part of the way through the loading pass, so that going back to the title meets a pass
    // still running.
    h.RunFor(0.7);
    world.manager->SetGameState(State::Menus);
    row().BackToTitleScreen();
    EXPECT_TRUE(row().backToTitle);
    EXPECT_FALSE(world.WheelShown());
    ASSERT_TRUE(h.RunUntil([&] { return world.loader->NumCharactersLoaded() == 26; }, 20))
        << "the running pass goes on";
    // Two more frames let the end of the pass be handled. A song start that had not been dropped
    // would play its intro here, and this is also when the flag is cleared.
    h.RunFrames(2);
    EXPECT_EQ(h.CueCount("song_intro"), 0u);
    EXPECT_FALSE(row().backToTitle) << "the flag is cleared";
    EXPECT_EQ(row().CurrentId(), 0);
}

TEST_F(NewCharacterManagerTest, BackToTitleWhileLoadingForInteractiveDoesNotMoveTheCamera) {
    row().SubGameSelected("m");
    world.manager->SetGameState(State::Interactive);
    row().ModeSelectedFromTitleScreen(true);
    h.RunFor(0.3);
    world.manager->SetGameState(State::Menus);
    row().BackToTitleScreen();
    ASSERT_TRUE(h.RunUntil([&] { return world.loader->NumCharactersLoaded() == 26; }, 20));
    // Longer than the 1 s glide, so a camera move begun at the end of the pass would have raised
    // the ready count by now.
    h.RunFor(1.5);
    EXPECT_EQ(world.charactersReady, 0);
    EXPECT_FALSE(world.swipe->enabled());
}

TEST_F(NewCharacterManagerTest, SongStartWaitsForAPassAlreadyRunning) {
    CompleteLettersBefore("m");
    StartInteractive();
    row().SubGameSelected("m");
    row().SubGameRemoved();
    row().UserInteraction(Direction::Right);  // starts a pass
    world.manager->SetGameState(State::Menus);
    row().BackToTitleScreen();
    world.manager->SetGameState(State::Song);
    row().ModeSelectedFromTitleScreen(false);
    EXPECT_EQ(h.CueCount("song_intro"), 0u) << "not with characters still missing";
    // The pass begun by the move also serves the song: the intro plays once, and not before that
    // pass has filled the row.
    ASSERT_TRUE(h.RunUntil([&] { return h.CueCount("song_intro") == 1; }, 20));
    EXPECT_EQ(world.loader->NumCharactersLoaded(), 26);
}

TEST_F(NewCharacterManagerTest, ReturningFromTheFourthGameSingsAndAutoplayMovesOn) {
    CompleteLettersBefore("d");
    StartInteractive();
    ASSERT_EQ(Current(), "d");
    row().SubGameSelected("d");
    // All four games are finished while the mini-game is open, so the letter is complete by the
    // time the row takes over again.
    for (int id = 1; id <= 4; ++id) world.Saved().SaveGameComplete("d", id);
    h.RunFor(2);
    world.manager->SetGameState(State::Interactive);

    const double back = h.Now();
    row().SubGameRemoved();
    EXPECT_TRUE(world.swipe->enabled());
    EXPECT_FALSE(ShowsButtons("d"));
    // The two short runs bracket the 0.2 s delay: still silent at 0.15 s, singing by 0.25 s.
    h.RunFor(0.15);
    EXPECT_EQ(h.CueCount("az_letter_sound_d"), 0u);
    h.RunFor(0.1);
    EXPECT_EQ(h.CueCount("az_letter_sound_d"), 1u) << "sings 0.2 s after coming back";
    EXPECT_TRUE(world.BodyOf("d")->IsAnimating());

    ASSERT_TRUE(h.RunUntil([&] { return Current() == "e"; }, 12));
    EXPECT_NEAR(h.Now() - back, 0.2 + 10, 0.1) << "moves on when the 10 s song ends";
    EXPECT_FALSE(ShowsButtons("d")) << "no buttons in between";
    // "e" is selected as soon as the song ends, but its buttons wait for the camera, so a further
    // ready event is needed.
    const int ready = world.charactersReady;
    ASSERT_TRUE(h.RunUntil([&] { return world.charactersReady > ready; }, 3));
    EXPECT_TRUE(ShowsButtons("e"));
}

TEST_F(NewCharacterManagerTest, WithoutAutoplayTheButtonsReturnAfterTheSong) {
    world.Saved().SetAutoPlayCharacters(0);
    world.CompleteLetter("a");
    StartInteractive();
    ASSERT_EQ(Current(), "a");
    EXPECT_FALSE(ShowsButtons("a")) << "a finished letter sings instead";
    // 12 s leaves room for the 10 s song that has to end before the buttons return.
    ASSERT_TRUE(h.RunUntil([&] { return ShowsButtons("a"); }, 12));
    EXPECT_EQ(Current(), "a");
}

TEST_F(NewCharacterManagerTest, MovingAwayFromASingingCharacterShowsNoButtonsOnIt) {
    world.Saved().SetAutoPlayCharacters(0);
    // "b" is finished here and "a" by the next line, so once autoplay is on again the start is at
    // "c", with a finished neighbour on its left to move back to.
    world.CompleteLetter("b");
    CompleteLettersBefore("b");
    world.Saved().SetAutoPlayCharacters(1);
    StartInteractive();
    ASSERT_EQ(Current(), "c");
    MoveAndArrive(Direction::Left);
    ASSERT_EQ(Current(), "b");
    h.RunFor(1);
    ASSERT_TRUE(world.BodyOf("b")->IsAnimating()) << "b sings";

    MoveAndArrive(Direction::Right);
    ASSERT_EQ(Current(), "c");
    // The song on "b" would have ended within these 12 s. If its end were still acted on, buttons
    // would appear on "b" or autoplay would move the row away from "c".
    h.RunFor(12);
    EXPECT_EQ(world.DisplayOf("b"), nullptr) << "the interrupted song's end is ignored";
    EXPECT_EQ(Current(), "c");
}

TEST_F(NewCharacterManagerTest, BackToTitleResetsTheRowToA) {
    CompleteLettersBefore("f");
    StartInteractive();
    ASSERT_EQ(Current(), "f");
    world.manager->SetGameState(State::Menus);
    row().BackToTitleScreen();
    // No frame has run since the call: the selection, swipes and display are all reset inside
    // BackToTitleScreen.
    EXPECT_EQ(row().CurrentId(), 0);
    EXPECT_EQ(row().previousId, 0);
    EXPECT_EQ(row().CurrentCharacterGO(), world.Character("a"));
    EXPECT_FALSE(world.swipe->enabled());
    EXPECT_EQ(world.DisplayOf("f"), nullptr);
    EXPECT_FALSE(world.WheelShown());
}

TEST_F(NewCharacterManagerTest, EmptySlotMadeCurrentKeepsTheBodyAndWarnsUnlessItIsToBeLoaded) {
    // Index 20 is far outside the letters kept around "a", so its slot is empty and it is listed
    // for the next pass on the right-hand side.
    row().SubGameSelected("a");
    for (const bool listed : {true, false}) {
        SCOPED_TRACE(listed ? "unloaded, listed for the next pass" : "empty and listed nowhere");
        // An empty slot that no pass will fill is a mismatch between the row and its letters.
        if (!listed) world.loader->unloadedCharactersRight.clear();
        // Each round must see its own log; otherwise a warning from one case could be read as
        // belonging to the other.
        h.ClearLog();
        row().SetCurrentId(20);
        row().SetCurrentCharacter();
        EXPECT_EQ(
            h.HasLog(LogLevel::Warning, "[CharacterManager] Character GO is null. The letters do not match."),
            !listed);
        EXPECT_EQ(row().CurrentCharacterGO(), nullptr);
        // The object becomes null but the body is not replaced, so code that reads the body
        // between passes still finds that of "a".
        EXPECT_EQ(row().currentCharacterBody.get(), world.BodyOf("a"));
    }
}

// Runs the row fixture once per game id. Games 1 and 4 bring the character back and set it to
// idle; game 2 never hid it and leaves its animation alone; game 3 sets idle but leaves the
// character hidden.
class MiniGameClosingTest : public NewCharacterManagerTest, public ::testing::WithParamInterface<int> {};

TEST_P(MiniGameClosingTest, BringsTheCharacterBackAsTheGameNeeds) {
    const int gameId = GetParam();
    world.manager->MiniGameSelected("a", gameId, 0.4f);
    h.RunFor(0.2);
    BodyAnimation* animation = world.AnimationOf("a");
    // A clip other than idle has to be playing first, or the change to idle could not be told from
    // no change.
    animation->Play(Enums::CharacterAnimations::Wave);
    // The paint game keeps the character on screen; the others hide it.
    if (gameId != 2) world.Character("a")->SetActive(false);
    row().OnMiniGameClosing();
    EXPECT_EQ(world.Character("a")->activeSelf(), gameId != 3) << "not after the favourites game";
    EXPECT_EQ(animation->currentAnimation == Enums::CharacterAnimations::Idle, gameId != 2)
        << "the paint game plays its own leaving animation";
}

INSTANTIATE_TEST_SUITE_P(EachGame, MiniGameClosingTest, ::testing::Values(1, 2, 3, 4));

TEST_F(NewCharacterManagerTest, SongModeFollowsThePerformers) {
    world.manager->SetGameState(State::Song);
    // Shortened before the mode is chosen, so the 2.5 s run below ends with the first performer
    // already on stage.
    world.song->LinearMode().introSongDuration = 2;
    row().ModeSelectedFromTitleScreen(false);
    h.RunFor(2.5);
    EXPECT_EQ(Current(), "a");
    // Allows for the whole of the first performer's 10 s song before "b" takes over.
    ASSERT_TRUE(h.RunUntil([&] { return row().CurrentId() == 1; }, 12));
    EXPECT_EQ(row().previousId, -1) << "between performers the current letter is −1";
}

}  // namespace
