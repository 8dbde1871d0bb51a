// The favourites data: the shipped document for all 26 letters against the rules of the game
// (counts, sounds, pictures that exist, a voice line for every item), and how the reader treats a
// faulty document.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "art/Font.h"
#include "art/Fonts.h"
#include "content/favourites/FavoritesArt.h"
#include "content/favourites/FavoritesData.h"
#include "core/Globals.h"
#include "engine/JsonValue.h"
#include "engine/Resources.h"
#include "engine/audio/CueTable.h"
#include "support/Harness.h"

namespace {

// The root is asked for on each call, so paths follow SetResourceRoot, which the last test here
// changes and puts back.
std::filesystem::path DataDir() {
    return engine::Resources::ResourceRoot();
}

// The table is read on the first call and shared by the tests that follow. If the load fails, the
// test that happened to call first reports the error, and later callers get an empty table, so
// their lookups fail as ordinary expectations.
const engine::CueTable& Cues() {
    static const engine::CueTable table = [] {
        std::string error;
        auto loaded = engine::CueTable::Load(DataDir() / "Audio" / "cues.json", &error);
        EXPECT_TRUE(loaded) << error;
        return loaded ? *loaded : engine::CueTable{};
    }();
    return table;
}

/// letters.json: each letter's sound as espeak phonemes, as its "_letter_sound1" cue says it.
std::map<std::string, std::string> LetterSounds() {
    // A missing file is not checked for here: the parse of an unreadable stream throws, and the
    // calling test fails with that exception.
    std::ifstream in(DataDir() / "Audio" / "letters.json");
    const nlohmann::json letters = nlohmann::json::parse(in);
    std::map<std::string, std::string> out;
    // at() throws for a letter without a "sound", so an incomplete entry stops the test instead of
    // passing on an empty sound.
    for (const auto& [letter, vars] : letters.items()) out[letter] = vars.at("sound").get<std::string>();
    return out;
}

// An unknown cue and a cue that is not speech both give "". The texts compared with it end in "!"
// or ".", so either case shows up as a mismatch.
std::string SpeechText(const std::string& cue) {
    const engine::CueRecipe* recipe = Cues().Find(cue);
    if (!recipe) return "";
    const auto* speech = std::get_if<engine::SpeechRecipe>(recipe);
    return speech ? speech->text : "";
}

// Works on ASCII a-z and on the first character alone: "ice cream" becomes "Ice cream". An empty
// word, or one that starts with anything else, comes back unchanged.
std::string Capitalised(std::string word) {
    if (!word.empty() && word[0] >= 'a' && word[0] <= 'z') word[0] = static_cast<char>(word[0] - 'a' + 'A');
    return word;
}

/// Letters whose sounds a young child mixes up: a wrong item never starts with one of them.
const std::map<char, std::string> CONFUSABLE = {
    {'b', "dpq"}, {'d', "bpqt"}, {'p', "bdq"}, {'q', "bdpck"}, {'m', "nw"},  {'n', "mw"},  {'w', "mnr"},
    {'r', "w"},   {'i', "l"},    {'l', "i"},   {'c', "kqg"},   {'k', "cqg"}, {'g', "jkc"}, {'j', "g"},
    {'s', "zc"},  {'z', "s"},    {'f', "v"},   {'v', "fw"},    {'t', "d"},
};
// Added as a block to the excluded first letters of a vowel or x, so vowels need no sets of their
// own in CONFUSABLE beyond look-alikes such as i and l.
const std::string VOWELS = "aeiou";

// The parse result is dereferenced unchecked, so the text must be well-formed JSON. Faults given
// to it belong in the content, such as a wrong type or an unknown name; broken syntax is tested
// through Load.
FavoritesData ReadText(const std::string& text, std::vector<std::string>& problems) {
    return FavoritesData::Read(*engine::JsonValue::Parse(text), problems);
}

}  // namespace

TEST(FavoritesData, TheShippedDocumentReadsWithoutAProblem) {
    testing_support::Harness h;
    const std::optional<FavoritesData> data = FavoritesData::Load();
    ASSERT_TRUE(data);
    // A result alone would prove too little: the reader can list problems and still return the
    // parts that are sound.
    EXPECT_EQ(h.LogCount(engine::LogLevel::Error, "[FavoritesData]"), 0u);
    EXPECT_EQ(data->letters.size(), 26u);
}

TEST(FavoritesData, EveryLetterHasEnoughFavouritesThatSoundRightAndWrongOnesThatClearlyDoNot) {
    testing_support::Harness h;
    const std::optional<FavoritesData> data = FavoritesData::Load();
    ASSERT_TRUE(data);
    for (const std::string& letter : Globals::ALPHABET_ARR) {
        SCOPED_TRACE(letter);
        const FavoritesData::Letter* entry = data->FindLetter(letter);
        ASSERT_NE(entry, nullptr);
        EXPECT_GE(entry->correct.size(), 4u);
        EXPECT_GE(entry->wrong.size(), 4u);
        const char l = letter[0];
        // The string holds the first characters a wrong item may not have. For "b" it is "bdpq";
        // for "a", which has no entry in CONFUSABLE, it is "a" and then the vowels, "aaeiou".
        // count() comes first because at() throws on a missing key.
        std::string excluded = letter + (CONFUSABLE.count(l) ? CONFUSABLE.at(l) : "");
        // Vowels (and x, whose sound starts like "egg") are never set against a vowel.
        if (VOWELS.find(l) != std::string::npos || l == 'x') excluded += VOWELS;
        for (const std::string& type : entry->correct) {
            // A favourite starts with the letter's sound; the few marked in the data end with it.
            if (!entry->SoundAtEnd(type)) {
                // This compares spelling, not phonemes: the first character of the type must be
                // the letter itself. A word that has the sound but is spelt with another first
                // letter fails unless the data marks it in soundAtEnd.
                EXPECT_EQ(type[0], l) << type;
            }
        }
        for (const std::string& type : entry->wrong) {
            EXPECT_EQ(excluded.find(type[0]), std::string::npos)
                << type << " starts too much like " << letter;
            EXPECT_EQ(std::count(entry->correct.begin(), entry->correct.end(), type), 0) << type;
        }
        // A set drops repeats, so the sizes agree only when no type occurs twice. Four correct and
        // four wrong items with one repeat give 7 instead of 8. This also catches a repeat within
        // one list, which the count above does not see.
        std::set<std::string> distinct(entry->correct.begin(), entry->correct.end());
        distinct.insert(entry->wrong.begin(), entry->wrong.end());
        EXPECT_EQ(distinct.size(), entry->correct.size() + entry->wrong.size()) << "no item twice";
    }
    // Only letters with few picturable words lean on words that end with the sound.
    for (const FavoritesData::Letter& entry : data->letters) {
        if (entry.soundAtEnd.empty()) continue;
        EXPECT_NE(std::string("qxyz").find(entry.letter), std::string::npos) << entry.letter;
    }
}

TEST(FavoritesData, EveryItemHasAPictureThatExistsAndADistinctOne) {
    testing_support::Harness h;
    const std::optional<FavoritesData> data = FavoritesData::Load();
    ASSERT_TRUE(data);
    const std::vector<std::string>& drawings = FavoritesArt::DrawingNames();
    std::set<std::string> pictures;
    for (const FavoritesData::Item& item : data->items) {
        SCOPED_TRACE(item.type);
        EXPECT_TRUE(FavoritesData::IsValidType(item.type));
        // An item has either an emoji or a drawing, so its key looks like "x|" or "|igloo", and
        // the bar keeps the two kinds apart. insert() reports false when the key is already in the
        // set.
        EXPECT_TRUE(pictures.insert(item.emoji + "|" + item.drawing).second) << "two items, one picture";
        if (!item.drawing.empty()) {
            EXPECT_NE(std::find(drawings.begin(), drawings.end(), item.drawing), drawings.end())
                << item.drawing;
        } else {
            // The glyph is the emoji face's own, not a fallback face's stand-in.
            EXPECT_TRUE(art::Fonts::HasGlyphs(art::EMOJI_FAMILY, item.emoji)) << item.emoji;
        }
    }
}

TEST(FavoritesData, EveryItemOfEveryLetterHasItsNameAndEveryFavouriteItsLine) {
    testing_support::Harness h;
    const std::optional<FavoritesData> data = FavoritesData::Load();
    ASSERT_TRUE(data);
    const std::map<std::string, std::string> sounds = LetterSounds();
    for (const FavoritesData::Letter& entry : data->letters) {
        SCOPED_TRACE(entry.letter);
        const std::string group = "letter_" + entry.letter;
        const std::vector<std::string>& groupCues = Cues().Group(group);
        auto inGroup = [&](const std::string& cue) {
            return std::find(groupCues.begin(), groupCues.end(), cue) != groupCues.end();
        };
        EXPECT_TRUE(inGroup(entry.letter + "_start_favorites"));
        // Wrong items are included because a press says the name of whichever item it lands on,
        // before anything is chosen.
        std::vector<std::string> all = entry.correct;
        all.insert(all.end(), entry.wrong.begin(), entry.wrong.end());
        for (const std::string& type : all) {
            const std::string cue = entry.letter + "_favorites_" + type;
            EXPECT_TRUE(inGroup(cue)) << cue;
            // FindItem can be dereferenced because the reader drops types that have no item, which
            // the faulty-document test checks. For the word "ball" the line must be exactly
            // "Ball!".
            EXPECT_EQ(SpeechText(cue), Capitalised(data->FindItem(type)->word) + "!") << cue;
        }
        for (const std::string& type : entry.correct) {
            const std::string cue = entry.letter + "_favorites_correct_" + type;
            EXPECT_TRUE(inGroup(cue)) << cue;
            // The letter's sound in the same phonemes as its letter cue, where the word has it.
            const std::string word = Capitalised(data->FindItem(type)->word);
            const std::string where = entry.SoundAtEnd(type) ? " ends with " : " starts with ";
            // For "ball" under b the text is "Ball! Ball starts with [[...]].", with the phonemes
            // from letters.json between the brackets. at() throws if that file lacks the letter.
            EXPECT_EQ(SpeechText(cue), word + "! " + word + where + "[[" + sounds.at(entry.letter) + "]].")
                << cue;
        }
    }
    // No line is left over for an item the data no longer has.
    for (const std::string& name : Cues().Names()) {
        // Index 1 means a one-letter prefix, as in "b_favorites_ball". Names without the marker
        // give npos and are skipped, among them "b_start_favorites", which has no underscore at
        // its end.
        const size_t at = name.find("_favorites_");
        if (at != 1) continue;
        const FavoritesData::Letter* entry = data->FindLetter(name.substr(0, 1));
        ASSERT_NE(entry, nullptr) << name;
        // 11 is the length of "_favorites_" and the 8 below that of "correct_".
        // "b_favorites_correct_ball" is cut to "correct_ball" and then to "ball". Both numbers
        // must change if the cue names do.
        std::string type = name.substr(at + 11);
        const bool correctLine = type.rfind("correct_", 0) == 0;
        if (correctLine) type = type.substr(8);
        const auto& list = entry->correct;
        const bool isCorrect = std::find(list.begin(), list.end(), type) != list.end();
        const bool isWrong = std::find(entry->wrong.begin(), entry->wrong.end(), type) != entry->wrong.end();
        // A "correct" line needs a correct item, while a plain name line may belong to either
        // list.
        EXPECT_TRUE(correctLine ? isCorrect : isCorrect || isWrong)
            << name << " belongs to no item of its letter";
    }
    // The scene's sounds.
    for (const char* cue : {"fav_heart_rise", "fav_item_appear", "fav_item_correct", "fav_item_wrong",
                            "fav_item_press", "game_end"})
        EXPECT_TRUE(Cues().Has(cue)) << cue;
}

TEST(FavoritesData, AFaultyDocumentNamesEachFaultAndKeepsWhatIsSound) {
    struct Case {
        const char* text;
        // Fragments that must occur somewhere in the reported problems, so a case need not spell
        // out a whole message.
        std::vector<std::string> problems;
        size_t items, letters;
    };
    // The counts show how far the reader gets after a fault. A document that is no object yields
    // one problem and nothing else, while in the last case two of three letters and the one item
    // stay although eight problems are reported.
    const Case cases[] = {
        {R"({"items": {"ball": {"emoji": "x", "word": "ball"}}, "letters": {"b": {"correct": ["ball"], "wrong": []}}})",
         {},
         1,
         1},
        {R"([1, 2])", {"the document must be a JSON object"}, 0, 0},
        {R"({"items": {"ice-cream": {"emoji": "x", "word": "ice cream"}, "Ball": {"emoji": "x", "word": "b"}}})",
         {"item \"Ball\": a type is made of the letters a-z only", "item \"ice-cream\": a type is made",
          "\"letters\" must be an object"},
         0,
         0},
        {R"({"items": {"a": {"word": "a"}, "b": {"emoji": "x", "drawing": "igloo", "word": "b"},
                       "c": {"emoji": "x"}, "d": {"emoji": "x", "word": "d", "colour": "red"}}, "letters": {}})",
         {"item \"a\" needs exactly one of", "item \"b\" needs exactly one of", "item \"c\" needs a \"word\"",
          "item \"d\": unknown member \"colour\""},
         1,
         0},
        {R"({"items": {"ball": {"emoji": "x", "word": "ball"}},
             "letters": {"b": {"correct": ["ball", "bat", 3], "wrong": "fish", "soundAtEnd": ["fish"], "nots": 1},
                         "bb": {}, "c": {"correct": ["ball"], "wrong": ["ball"]}}, "extra": 1})",
         {"unknown member \"extra\"", "letter \"b\" \"correct\": no item \"bat\"",
          "letter \"b\" \"correct\": entry 2 is not a string", "letter \"b\" \"wrong\" must be an array",
          "letter \"b\" \"soundAtEnd\": \"fish\" is not one of its correct items",
          "letter \"b\": unknown member \"nots\"", "letter \"bb\": not a letter",
          "letter \"c\": \"ball\" is both correct and wrong"},
         1,
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<std::string> problems;
        const FavoritesData data = ReadText(c.text, problems);
        // Comparing the number as well makes a problem that the case does not expect fail the
        // test; the fragment search below would pass over it.
        EXPECT_EQ(problems.size(), c.problems.size()) << testing::PrintToString(problems);
        for (const std::string& expected : c.problems)
            EXPECT_TRUE(
                std::any_of(problems.begin(), problems.end(),
                            [&](const std::string& p) { return p.find(expected) != std::string::npos; }))
                << expected << " in " << testing::PrintToString(problems);
        EXPECT_EQ(data.items.size(), c.items);
        EXPECT_EQ(data.letters.size(), c.letters);
    }
    // A letter keeps the types that exist.
    std::vector<std::string> problems;
    const FavoritesData data = ReadText(
        R"({"items": {"ball": {"emoji": "x", "word": "ball"}}, "letters": {"b": {"correct": ["ball", "bat"]}}})",
        problems);
    // Fatal, because the next line dereferences the result.
    ASSERT_NE(data.FindLetter("b"), nullptr);
    EXPECT_EQ(data.FindLetter("b")->correct, std::vector<std::string>{"ball"});
}

TEST(FavoritesData, AMissingOrBrokenDocumentIsAnErrorAndNoData) {
    testing_support::Harness h;
    const std::filesystem::path file = h.tempDir() / "broken.json";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before Load opens it.
    std::ofstream(file) << "{\"items\": {";
    // The root is shared by the whole process, so it must be put back for later tests. The checks
    // in between are EXPECT and not ASSERT, since an early return would skip the restoring call.
    const std::string saved = engine::Resources::ResourceRoot();
    engine::Resources::SetResourceRoot(h.tempDir().string());
    EXPECT_FALSE(FavoritesData::Load("broken.json"));
    EXPECT_FALSE(FavoritesData::Load("missing.json"));
    engine::Resources::SetResourceRoot(saved);
    EXPECT_TRUE(h.HasLog(engine::LogLevel::Error, "[FavoritesData] broken.json:1:"));
    EXPECT_TRUE(h.HasLog(engine::LogLevel::Error, "[FavoritesData] Cannot read missing.json"));
}
