// Song mode: the camera's trip along the row, each performer's timing, the outro and interruption.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "CharacterWorld.h"
#include "characters/CharacterDynamicLoader.h"
#include "characters/NewCharacterManager.h"
#include "characters/SongModeWrapper.h"
#include "core/Manager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

using chars_test::CharacterOptions;
using chars_test::World;
using State = Enums::GameState;

namespace {

/// Virtual time of the first play of `cue`, if any.
std::optional<double> PlayedAt(const testing_support::Harness& h, const std::string& cue) {
    // Events are scanned from the oldest, so the first match is the first play. Other event kinds
    // for the same cue are skipped. An optional is returned because 0 could be a real time.
    for (const auto& e : h.CueEvents())
        if (e.kind == engine::CueEvent::Kind::Played && e.cue == cue) return e.time;
    return std::nullopt;
}

// The harness is declared before the world, so it is destroyed after it; the world keeps a
// reference to it.
class CharactersLinearModeTest : public ::testing::Test {
protected:
    // Listeners are attached before the mode is started, and the game state is set to Song before
    // the selection. No frame runs between reading the clock and starting, so times measured from
    // started are exact to a frame.
    void Start(CharacterOptions options) {
        world.emplace(h, options);
        mode = &world->song->LinearMode();
        // Records the mode's own event, while World::songModeComplete records the one the
        // character manager raises. Comparing the two shows whether the value is passed on.
        mode->CompleteEvent.Add([this](float d) { completes.push_back(d); });
        world->manager->SetGameState(State::Song);
        started = h.Now();
        world->characters->ModeSelectedFromTitleScreen(false);
    }

    testing_support::Harness h;
    std::optional<World> world;
    CharactersLinearMode* mode = nullptr;
    std::vector<float> completes;
    double started = 0;
};

// The expected timeline for a 10 s song: "a" sings at 1 s, the pan starts at 2 s (10 %), ends at
// 10.5 s (another 85 %), and "b" follows at once. Each performer thus takes 0.95 of the song
// length.
TEST_F(CharactersLinearModeTest, TenSecondSongTiming) {
    Start({.songSeconds = 10});
    ASSERT_EQ(mode->introSongDuration, 0) << "no intro length: the opening move takes 1 s";
    // Stops a sixtieth of a second early and then runs two frames, so the checks lie on both sides
    // of the expected moment.
    h.RunFor(1.0 - 1.0 / 60);
    EXPECT_FALSE(PlayedAt(h, "az_letter_sound_a"));
    h.RunFrames(2);
    const auto a = PlayedAt(h, "az_letter_sound_a");
    ASSERT_TRUE(a);
    EXPECT_NEAR(*a - started, 1.0, 0.02);
    EXPECT_NEAR(world->CameraX(), -1.1f * 0.2f, 0.01f) << "opening move ends just left of a";
    EXPECT_TRUE(world->Character("a")->activeSelf());

    h.RunFor(1.0);
    EXPECT_NEAR(world->CameraX(), -0.2f, 0.01f) << "the pan's start after 10 % of the song";
    // By now about 10.5 s minus one frame have passed since the start. Reading here catches the
    // end of the pan just before the camera leaves for "b".
    h.RunFor(8.5 - 2.0 / 60);
    EXPECT_NEAR(world->CameraX(), 0.2f, 0.01f) << "the pan ends after another 85 %";

    ASSERT_TRUE(h.RunUntil([&] { return PlayedAt(h, "az_letter_sound_b").has_value(); }, 1));
    EXPECT_NEAR(*PlayedAt(h, "az_letter_sound_b") - *a, 9.5, 0.02);
    // The cue comes one frame before the id changes, so the id is still -1 in this frame and
    // becomes 1, the index of "b", in the next.
    EXPECT_EQ(world->characters->CurrentId(), -1) << "between performers";
    h.RunFrames(1);
    EXPECT_EQ(world->characters->CurrentId(), 1);
}

TEST_F(CharactersLinearModeTest, IntroDurationSetsTheOpeningMove) {
    Start({.songSeconds = 2});
    // A second start with an intro: the camera move of the new Init replaces the first.
    mode->introSongDuration = 3;
    // The clock is read again because the expected 3 s count from the second Init. The first
    // sequence would have sung at 1 s, so a first cue at 3 s also proves that it was cancelled.
    started = h.Now();
    mode->Init(world->loader->CharacterGOs());
    ASSERT_TRUE(h.RunUntil([&] { return h.CueCount("az_letter_sound_a") > 0; }, 5));
    EXPECT_NEAR(*PlayedAt(h, "az_letter_sound_a") - started, 3.0, 0.02);
}

TEST_F(CharactersLinearModeTest, AfterZTheOutroPlaysTheBedShrinksAndCompleteCarriesTheOutroDuration) {
    engine::GameObject* bed = engine::GameObject::Create("zbed_rig_asset:zBed_geo_grp");
    // Half size makes the later return to full scale visible.
    bed->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
    Start({.songSeconds = 1});
    mode->outroSongDuration = 2;
    h.RunFrames(2);
    EXPECT_FLOAT_EQ(bed->transform()->localScale().x, 1) << "the bed is shown at once";

    // One second of opening move plus 26 performers at 0.95 s each gives 25.7 s. The tolerance
    // below is wider than elsewhere because frame rounding adds up over 26 steps.
    const double expectedEnd = 1.0 + 26 * 0.95;
    ASSERT_TRUE(h.RunUntil([&] { return PlayedAt(h, "song_outro").has_value(); }, 40));
    const double outro = *PlayedAt(h, "song_outro");
    EXPECT_NEAR(outro - started, expectedEnd, 0.2);
    h.RunFor(0.12);
    EXPECT_FLOAT_EQ(bed->transform()->localScale().x, 0) << "shrunk in 0.1 s";
    EXPECT_TRUE(completes.empty());

    ASSERT_TRUE(h.RunUntil([&] { return !completes.empty(); }, 3));
    // Completion waits the 2 s set as the outro duration, while the value that the event carries
    // is 0.2.
    EXPECT_NEAR(h.Now() - outro, 2.0, 0.05);
    EXPECT_FLOAT_EQ(completes[0], 0.2f);
    EXPECT_EQ(world->songModeComplete, std::vector<float>{0.2f});
    EXPECT_TRUE(mode->characters.empty()) << "reset before the event";
    for (const char* l : {"a", "m", "z"}) EXPECT_FALSE(world->Character(l)->activeSelf()) << l;
    // Exactly one cue per letter: nobody is skipped and nobody sings twice.
    for (int i = 0; i < 26; ++i)
        EXPECT_EQ(h.CueCount("az_letter_sound_" + std::string(1, char('a' + i))), 1u);
}

TEST_F(CharactersLinearModeTest, HomeStopsTheSequenceWithoutItsCompletion) {
    Start({.songSeconds = 1});
    h.RunFor(4);
    // Marks how many cues exist before going home, so that only later ones are examined. After 4 s
    // about four letters have sung (at 1, 1.95, 2.9 and 3.85 s).
    const size_t sung = h.Cues().size();
    world->manager->OnGameScreenHomeClick();  // the camera goes home: every camera tween ends
    // Longer than the whole 25.7 s sequence, so a sequence that was still running would have
    // reached its outro.
    h.RunFor(40);
    EXPECT_TRUE(completes.empty());
    EXPECT_TRUE(world->songModeComplete.empty());
    EXPECT_FALSE(PlayedAt(h, "song_outro"));
    size_t songsAfter = 0;
    // rfind with position 0 matches only at the start of the string, so this is a prefix test.
    for (size_t i = sung; i < h.Cues().size(); ++i)
        if (h.Cues()[i].rfind("az_letter_", 0) == 0) ++songsAfter;
    EXPECT_EQ(songsAfter, 0u);
    EXPECT_FALSE(mode->characters.empty()) << "the list stays until the next start";
}

TEST_F(CharactersLinearModeTest, MissingSongClipSingsForThreeSeconds) {
    Start({.songSeconds = 1, .withoutSongClip = {"a"}});
    ASSERT_TRUE(h.RunUntil([&] { return PlayedAt(h, "az_letter_sound_b").has_value(); }, 10));
    // The 3 s replace the missing clip's length even though songSeconds is 1, and the usual factor
    // 0.95 still applies: 2.85 s between "a" and "b".
    EXPECT_NEAR(*PlayedAt(h, "az_letter_sound_b") - *PlayedAt(h, "az_letter_sound_a"), 0.95 * 3, 0.02);
}

TEST_F(CharactersLinearModeTest, EmptySlotIsSkipped) {
    // The world's first row is built without templates and so contains "c". Its broken template
    // matters only once the slot has been unloaded and is loaded again.
    Start({.songSeconds = 1, .brokenTemplates = {"c"}});
    // Back home, unload around "a" and sing again: "c"'s template fails, so its slot stays empty.
    world->manager->OnGameScreenHomeClick();
    world->characters->SubGameSelected("a");
    world->loader->numToSave = 1;
    world->characters->SubGameSelected("a");
    world->manager->SetGameState(State::Song);
    world->characters->ModeSelectedFromTitleScreen(false);
    ASSERT_TRUE(h.RunUntil([&] { return PlayedAt(h, "song_outro").has_value(); }, 60));
    EXPECT_EQ(h.CueCount("az_letter_sound_c"), 0u);
    EXPECT_EQ(h.CueCount("az_letter_sound_b"), 1u);
    // Both neighbours sing once, so the empty slot neither ends the sequence nor repeats a
    // performer.
    EXPECT_EQ(h.CueCount("az_letter_sound_d"), 1u);
    EXPECT_TRUE(h.HasLog(engine::LogLevel::Warning, "[CharactersLinearMode] No character at 2"));
}

}  // namespace

TEST(CharactersLinearModeCopyTest, ACopyFallsSilentOnceItIsGoneWhileTheOriginalLives) {
    testing_support::Harness h;
    World world(h, {.songSeconds = 1});
    world.manager->SetGameState(State::Song);
    world.characters->ModeSelectedFromTitleScreen(false);
    CharactersLinearMode& original = world.song->LinearMode();

    // The copy's sequence takes over the camera (its moves cancel the original's), then the copy
    // goes: its pending camera callbacks must see their own record gone, not the original alive.
    auto copy = std::make_unique<CharactersLinearMode>(original);
    copy->Init(world.loader->CharacterGOs());
    // Destroyed before a single frame has run, so everything the copy scheduled is still pending.
    copy.reset();
    // Well past the 1 s opening move, at whose end "a" would have sung.
    h.RunFor(3);
    EXPECT_FALSE(PlayedAt(h, "az_letter_sound_a"));
}
