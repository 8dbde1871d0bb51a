// Saved progress and settings over a real store file.
#include <gtest/gtest.h>

#include "core/Globals.h"
#include "core/SaveGameData.h"
#include "engine/PlayerPrefs.h"
#include "engine/StoredPreferences.h"
#include "support/Harness.h"

using testing_support::Harness;

namespace {

// All tests work on the store file that the harness provides. Fresh() does what an application
// start does, so calling it twice over one store imitates a restart. Progress is kept as one
// string per letter with one digit per mini-game, next to integer settings.
class SaveGameDataTest : public ::testing::Test {
protected:
    Harness h;
    // The store is looked up on every call and not kept, because the last test installs another
    // one halfway through.
    engine::PlayerPrefs& store() { return engine::StoredPreferences::Get(); }
    SaveGameData Fresh() {
        SaveGameData data;
        data.Init();
        return data;
    }
};

TEST_F(SaveGameDataTest, FirstStartWritesDefaults) {
    SaveGameData data = Fresh();
    for (const auto& l : Globals::ALPHABET_ARR) EXPECT_EQ(store().GetString("alphabet_" + l), "0000") << l;
    // Reading with a default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(store().GetInt("settings_is_mute", -1), 0);
    EXPECT_EQ(store().GetInt("settings_hear_letter_names", -1), 0);
    EXPECT_EQ(store().GetInt("settings_autoplay_characters", -1), 1);
    EXPECT_EQ(store().GetInt("settings_play_paint_sounds", -1), 1);
    EXPECT_EQ(data.GetLetterNameOrSound(), "sound");
}

TEST_F(SaveGameDataTest, AStartOnAStoreThatHasEverythingWritesNothing) {
    Fresh();
    std::vector<std::string> writes;
    // The observer is added after the first start, so it records only what the second one writes.
    // It is removed before the list it captures goes out of scope.
    const int id =
        store().AddWriteObserver([&](const engine::PlayerPrefs::WriteEvent& e) { writes.push_back(e.key); });
    SaveGameData again = Fresh();
    again.SaveGameComplete("a", 1);
    again.SaveGameComplete("a", 1);  // the same star again is no change
    store().RemoveWriteObserver(id);
    // The second start writes nothing, the first save writes its letter, and the repeated save
    // finds the digit already set.
    EXPECT_EQ(writes, std::vector<std::string>{"alphabet_a"});
}

TEST_F(SaveGameDataTest, RestoresStoredSettings) {
    store().SetInt("settings_is_mute", 1);
    store().SetInt("settings_hear_letter_names", 7);  // anything but 1 means sounds, stored normalised
    // Unlike the letter-name setting, this value is not reduced to 0 or 1: the 5 must come back
    // and stay stored as it is.
    store().SetInt("settings_autoplay_characters", 5);
    store().SetString("alphabet_c", "0101");
    SaveGameData data = Fresh();
    EXPECT_TRUE(data.IsMute());
    EXPECT_FALSE(data.HearLetterNames());
    EXPECT_EQ(store().GetInt("settings_hear_letter_names"), 0);
    EXPECT_EQ(data.AutoPlayCharacters(), 5);
    EXPECT_EQ(store().GetInt("settings_autoplay_characters"), 5);
    EXPECT_EQ(store().GetString("alphabet_c"), "0101");
    data.SetHearLetterNames(true);
    EXPECT_EQ(data.GetLetterNameOrSound(), "name");
    EXPECT_EQ(store().GetInt("settings_hear_letter_names"), 1);
}

TEST_F(SaveGameDataTest, SavingAGameStoresItsDigitOnce) {
    SaveGameData data = Fresh();
    // Game 3 owns the third digit, so "0000" becomes "0010".
    data.SaveGameComplete("b", 3);
    EXPECT_EQ(store().GetString("alphabet_b"), "0010");
    data.SaveGameComplete("b", 3);
    EXPECT_EQ(store().GetString("alphabet_b"), "0010");
    EXPECT_TRUE(data.GetSaveGame("b", 3));
    EXPECT_FALSE(data.GetSaveGame("b", 1));
    EXPECT_TRUE(h.Events().empty());
}

TEST_F(SaveGameDataTest, CompletingLettersRaisesTheirEventsOnce) {
    SaveGameData data = Fresh();
    // The other 25 letters are filled in directly in the store, which raises no events and leaves
    // z as the only letter to finish. It also shows that progress is read from the store when
    // needed, not cached by Init.
    for (const auto& l : Globals::ALPHABET_ARR)
        if (l != "z") store().SetString("alphabet_" + l, "1111");
    data.SaveGameComplete("z", 1);
    data.SaveGameComplete("z", 2);
    data.SaveGameComplete("z", 3);
    EXPECT_TRUE(h.Events().empty());
    data.SaveGameComplete("z", 4);
    // Repeating the last game must not raise the events again.
    data.SaveGameComplete("z", 4);
    ASSERT_EQ(h.Events().size(), 2u);
    // The letter's own event comes before the one for the whole alphabet.
    EXPECT_EQ(h.Events()[0].name, "ALL_MINIGAMES_COMPLETE");
    EXPECT_EQ(h.Events()[0].data, (std::map<std::string, std::string>{{"letter", "z"}}));
    EXPECT_EQ(h.Events()[1].name, "ALL_CHARACTERS_COMPLETE");
}

TEST_F(SaveGameDataTest, InvalidLettersAndGamesAreRejectedWithWarnings) {
    SaveGameData data = Fresh();
    // Saving accepts a capital and stores it under the lower-case key, but reading does not
    // convert: the first case below asks for "B" and is refused.
    data.SaveGameComplete("B", 1);  // lower-cased on save
    EXPECT_EQ(store().GetString("alphabet_b"), "1000");
    struct Case {
        std::string letter;
        int game;
        std::string message;
    };
    const Case cases[] = {
        {"B", 1, "[LoadSaveGameData] CharacterLetter is not in the alphabet: B"},
        {"ab", 1, "[LoadSaveGameData] CharacterLetter is not in the alphabet: ab"},
        {"a", 0, "[LoadSaveGameData] The gameId is invalid, make sure it does not start at 0:0"},
        {"a", 5, "[LoadSaveGameData] The gameId is invalid, make sure it does not start at 0:5"},
    };
    for (const auto& c : cases) {
        // Clearing the log for every case keeps an earlier warning from satisfying a later check.
        h.ClearLog();
        EXPECT_FALSE(data.GetSaveGame(c.letter, c.game)) << c.letter << c.game;
        EXPECT_TRUE(h.HasLog(engine::LogLevel::Warning, c.message)) << c.message;
    }
    h.ClearLog();
    data.SaveGameComplete("?", 2);
    data.SaveGameComplete("a", -1);
    EXPECT_TRUE(h.HasLog(engine::LogLevel::Warning, "not in the alphabet: ?"));
    EXPECT_TRUE(h.HasLog(engine::LogLevel::Warning, "does not start at 0:-1"));
    // Rejected saves must leave the store alone, including the valid letter that came with a bad
    // game number.
    EXPECT_EQ(store().GetString("alphabet_a"), "0000");
}

TEST_F(SaveGameDataTest, StrangeStoredProgressIsReadWithoutLoss) {
    SaveGameData data = Fresh();
    store().SetString("alphabet_d", "");
    // An empty string is read as four unfinished games.
    EXPECT_EQ(data.GetSavedDataForCharacter("d"), "0000");
    store().SetString("alphabet_e", "1x");
    EXPECT_TRUE(data.GetSaveGame("e", 1));
    EXPECT_FALSE(data.GetSaveGame("e", 2)) << "not a digit: not finished";
    EXPECT_FALSE(data.GetSaveGame("e", 4)) << "missing position: not finished";
    // The short string is padded with zeros before the digit is set: "1x" becomes "1x00" and then
    // "1x01". The unknown character stays where it was.
    data.SaveGameComplete("e", 4);
    EXPECT_EQ(store().GetString("alphabet_e"), "1x01");
    store().SetString("alphabet_f", "111111");
    data.SaveGameComplete("f", 2);
    EXPECT_EQ(store().GetString("alphabet_f"), "111111") << "extra characters are kept";
    // More than four digits can still count as complete, while fewer than four cannot, even when
    // all of them are 1.
    EXPECT_TRUE(SaveGameData::IsComplete("111111"));
    EXPECT_FALSE(SaveGameData::IsComplete("111"));
}

TEST_F(SaveGameDataTest, ResetKeepsOnlyTheLetterNameChoice) {
    SaveGameData data = Fresh();
    data.SetHearLetterNames(true);
    data.SetIsMute(true);
    data.SetAutoPlayCharacters(0);
    data.SaveGameComplete("q", 2);
    // This key belongs to neither letters nor settings, so its absence afterwards shows that the
    // whole store is cleared.
    store().SetString("rate_prompt_count", "3");
    h.ClearEvents();
    data.DeleteAllSavedGameData();
    EXPECT_EQ(store().GetString("alphabet_q"), "0000");
    EXPECT_FALSE(store().HasKey("rate_prompt_count"));
    // The mute setting is removed, not set to 0, and gets its default only at the next start; the
    // letters are written back as "0000" straight away.
    EXPECT_FALSE(store().HasKey("settings_is_mute"));
    EXPECT_EQ(store().GetInt("settings_hear_letter_names"), 1);
    ASSERT_EQ(h.Events().size(), 1u);
    EXPECT_EQ(h.Events()[0].name, "PARENTS_RESET_PROGRESS");
    SaveGameData next = Fresh();  // the next start
    EXPECT_TRUE(next.HearLetterNames());
    EXPECT_FALSE(next.IsMute());
    // Autoplay was set to 0 above, so a 1 here proves that the default came back.
    EXPECT_EQ(next.AutoPlayCharacters(), 1);
}

TEST_F(SaveGameDataTest, ProgressSurvivesReopeningTheFile) {
    auto file = h.prefsPath();
    {
        SaveGameData data = Fresh();
        data.SaveGameComplete("k", 1);
    }
    // The file is opened as a new store before Install replaces the old one, so the star has to be
    // on disk already and cannot come from memory.
    engine::StoredPreferences::Install(engine::PlayerPrefs::Open(file));
    SaveGameData again = Fresh();
    EXPECT_TRUE(again.GetSaveGame("k", 1));
}

}  // namespace
