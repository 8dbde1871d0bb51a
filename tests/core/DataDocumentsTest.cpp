// Checks the shipped data documents (Data/config.json, Data/copy.json) letter by letter, and
// the shared enumerations whose numbers and names other data is keyed on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/Enums.h"

using nlohmann::json;

namespace {

// The environment variable wins when it is set and not empty; otherwise the data folder of the
// source tree is used. Callers add paths that begin with "Data/", so either folder must contain a
// Data folder.
std::filesystem::path DataDir() {
    if (const char* dir = std::getenv("ZORBLY_DATA_DIR"); dir && *dir) return dir;
    return std::filesystem::path(ZORBLY_SOURCE_DIR) / "data";
}

// Reports failure through the problem text, which stays untouched on success. Parsing is told not
// to throw, so a broken file yields a discarded value and a message instead of an exception.
json ReadDocument(const std::string& relative, std::string& problem) {
    std::ifstream in(DataDir() / relative);
    if (!in) {
        problem = "cannot open " + (DataDir() / relative).string();
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    json root = json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded()) problem = relative + " is not valid JSON";
    return root;
}

std::vector<std::string> Alphabet() {
    std::vector<std::string> letters;
    for (char c = 'a'; c <= 'z'; ++c) letters.emplace_back(1, c);
    return letters;
}

// Letters whose lower-case shapes a three-year-old easily takes for each other: mirror images
// (b d p q), turned shapes (m w, n u), one stroke more or less (h n, i l). Read both ways.
const std::map<char, std::string> CONFUSABLE = {
    {'a', "odgqe"}, {'b', "dpqho"}, {'c', "oea"},    {'d', "bpqa"},  {'e', "coa"},    {'f', "tlij"},
    {'g', "qpyja"}, {'h', "nkrbm"}, {'i', "ljtf"},   {'j', "ilygf"}, {'k', "xh"},     {'l', "tijf"},
    {'m', "nwuh"},  {'n', "umhr"},  {'o', "qbpace"}, {'p', "qbdgo"}, {'q', "pbdgoa"}, {'r', "nhv"},
    {'s', "z"},     {'t', "fli"},   {'u', "nvwym"},  {'v', "uwyr"},  {'w', "mvux"},   {'x', "kwyz"},
    {'y', "gjuvx"}, {'z', "sx"},
};

// Looks in both directions because the table is not symmetric: "c" lists "a" but "a" does not list
// "c", and the pair still counts. A character without a row matches only through the other one's
// row.
bool Confusable(char a, char b) {
    auto check = [](char x, char y) {
        auto it = CONFUSABLE.find(x);
        return it != CONFUSABLE.end() && it->second.find(y) != std::string::npos;
    };
    return check(a, b) || check(b, a);
}

// Both documents are read once for the whole suite and shared through static members. Loading only
// stores its problem texts; SetUp asserts them, so a file that cannot be read fails every test
// here before its body runs.
class DataDocuments : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        config = ReadDocument("Data/config.json", configProblem);
        copy = ReadDocument("Data/copy.json", copyProblem);
    }
    void SetUp() override {
        ASSERT_TRUE(configProblem.empty()) << configProblem;
        ASSERT_TRUE(copyProblem.empty()) << copyProblem;
        // Valid JSON may still have a list or a number at its root, which the key lookups in the
        // tests could not handle.
        ASSERT_TRUE(config.is_object()) << "config.json root must be an object";
        ASSERT_TRUE(copy.is_object()) << "copy.json root must be an object";
    }

    // The letter list of `game` for `letter`, or an empty list (with a failure) when it is
    // missing or not a list of strings.
    static std::vector<std::string> LetterList(const char* game, const std::string& letter) {
        std::vector<std::string> out;
        // contains comes first because the document is not const, and indexing a missing key would
        // insert a null entry into the shared copy.
        if (!config.contains(game) || !config[game].is_object()) {
            ADD_FAILURE() << "config.json has no object \"" << game << "\"";
            return out;
        }
        const json& byLetter = config[game];
        if (!byLetter.contains(letter) || !byLetter[letter].is_array()) {
            ADD_FAILURE() << game << " \"" << letter << "\": missing or not an array";
            return out;
        }
        for (const auto& entry : byLetter[letter]) {
            if (!entry.is_string()) {
                // A wrong entry is reported and left out, so the entries after it move down one
                // index and the length check fails as well.
                ADD_FAILURE() << game << " \"" << letter << "\": entry " << entry.dump()
                              << " is not a string";
                continue;
            }
            out.push_back(entry.get<std::string>());
        }
        return out;
    }

    static inline json config;
    static inline json copy;
    static inline std::string configProblem;
    static inline std::string copyProblem;
};

// One row per game whose letter lists are checked; the letter list tests below all loop over these
// rows, so a new row is covered by each of them.
struct LetterListRule {
    const char* game;
    size_t count;  // entries per letter
    size_t unit;   // size of a group within which no letter repeats
};
const LetterListRule LETTER_LISTS[] = {
    {"bubbles", 15, 5},  // three groups of five
    {"clouds", 18, 2},   // three rounds of three pairs
};

}  // namespace

TEST_F(DataDocuments, LetterListsHaveTheirLengthAndOneLowerCaseLetterPerEntry) {
    for (const auto& rule : LETTER_LISTS) {
        for (const auto& letter : Alphabet()) {
            auto list = LetterList(rule.game, letter);
            EXPECT_EQ(list.size(), rule.count)
                << rule.game << " \"" << letter << "\": wrong number of entries";
            for (size_t i = 0; i < list.size(); ++i) {
                // Size counts bytes, so an accented letter in UTF-8 fails just as an empty string,
                // a capital or a longer word does.
                bool ok = list[i].size() == 1 && list[i][0] >= 'a' && list[i][0] <= 'z';
                EXPECT_TRUE(ok) << rule.game << " \"" << letter << "\" entry " << i << " is \"" << list[i]
                                << "\", not one lower-case letter";
            }
        }
    }
}

TEST_F(DataDocuments, LetterListsNeverHoldTheLetterItself) {
    for (const auto& rule : LETTER_LISTS) {
        for (const auto& letter : Alphabet()) {
            auto list = LetterList(rule.game, letter);
            for (size_t i = 0; i < list.size(); ++i) {
                EXPECT_NE(list[i], letter)
                    << rule.game << " \"" << letter << "\" holds its own letter at " << i;
            }
        }
    }
}

TEST_F(DataDocuments, NoLetterRepeatsWithinAGroupOrPair) {
    for (const auto& rule : LETTER_LISTS) {
        for (const auto& letter : Alphabet()) {
            auto list = LetterList(rule.game, letter);
            // Only whole groups are compared. With 13 entries in groups of 5, entries 0-4 and 5-9
            // are checked and the last three are not; the wrong length is reported by the length
            // test.
            for (size_t start = 0; start + rule.unit <= list.size(); start += rule.unit) {
                // A set drops duplicates, so the group a, b, c, a, d shrinks to four and no longer
                // matches its unit of five.
                std::set<std::string> group(list.begin() + start, list.begin() + start + rule.unit);
                EXPECT_EQ(group.size(), rule.unit)
                    << rule.game << " \"" << letter << "\": a letter repeats in entries " << start << "-"
                    << start + rule.unit - 1;
            }
        }
    }
}

TEST_F(DataDocuments, LetterListsAvoidLettersConfusableWithTheLetter) {
    // The rule the whole table rests on, spelled out for the pairs children mix up most.
    ASSERT_TRUE(Confusable('b', 'd') && Confusable('b', 'p') && Confusable('b', 'q'));
    // These sample pairs guard the table itself: if it were emptied, the loop below would pass for
    // any list.
    ASSERT_TRUE(Confusable('m', 'n') && Confusable('m', 'w') && Confusable('u', 'n'));
    for (const auto& rule : LETTER_LISTS) {
        for (const auto& letter : Alphabet()) {
            for (const auto& other : LetterList(rule.game, letter)) {
                if (other.size() != 1) continue;  // reported by the shape rule
                EXPECT_FALSE(Confusable(letter[0], other[0]))
                    << rule.game << " \"" << letter << "\" holds \"" << other << "\", too like it";
            }
        }
    }
}

TEST_F(DataDocuments, PaintRectanglesAreFourIntegersInsideThePicture) {
    constexpr int PICTURE_WIDTH = 1024, PICTURE_HEIGHT = 768;
    ASSERT_TRUE(config.contains("paint") && config["paint"].is_object());
    for (const auto& letter : Alphabet()) {
        // A missing letter yields a null value instead of an exception, and then fails the check
        // for an array of four.
        const json& rect = config["paint"].value(letter, json());
        ASSERT_TRUE(rect.is_array() && rect.size() == 4) << "paint \"" << letter << "\": not four values";
        bool integers = true;
        for (const auto& v : rect) integers = integers && v.is_number_integer();
        // Must come before the conversion to int, which would silently cut 10.5 down to 10.
        ASSERT_TRUE(integers) << "paint \"" << letter << "\": " << rect.dump() << " holds a non-integer";
        int x = rect[0], y = rect[1], w = rect[2], h = rect[3];
        // The rectangle may touch the far edges: x = 1000 with width 24 reaches 1024 and passes,
        // width 25 does not.
        EXPECT_TRUE(x >= 0 && y >= 0 && w > 0 && h > 0 && x + w <= PICTURE_WIDTH && y + h <= PICTURE_HEIGHT)
            << "paint \"" << letter << "\": " << rect.dump() << " is not inside a 1024x768 picture";
    }
}

TEST_F(DataDocuments, EveryCopyTextIsANonEmptyString) {
    const std::map<std::string, std::vector<std::string>> keys = {
        {"parents",
         {"appstore_android", "appstore_ios", "info_zorbly", "visit_glim", "tm_glimmerkin",
          "info_meet_zorbly", "info_tallywick", "visit_tally", "tm_tallywick"}},
        {"settings", {"delete_all", "delete_confirm_desc"}},
    };
    for (const auto& [section, names] : keys) {
        // A missing section ends the test, since its names cannot be looked up, while a bad text
        // below only adds a failure and the other names are still checked.
        ASSERT_TRUE(copy.contains(section) && copy[section].is_object())
            << "copy.json has no \"" << section << "\"";
        for (const auto& name : names) {
            const json& value = copy[section].value(name, json());
            // The type is tested first because reading a string out of another kind of value
            // throws.
            EXPECT_TRUE(value.is_string() && !value.get<std::string>().empty())
                << "copy.json \"" << section << "\" -> \"" << name << "\" is missing or empty";
        }
    }
}

TEST_F(DataDocuments, StoreLinksAreSecureAddresses) {
    for (const char* name : {"appstore_android", "appstore_ios"}) {
        // A missing name gives an empty string, which fails the prefix check below.
        std::string link = copy["parents"].value(name, std::string());
        EXPECT_TRUE(link.starts_with("https://"))
            << "copy.json \"parents\" -> \"" << name << "\" is \"" << link << "\", not an https address";
    }
}

// Pins numbers and names together, so reordering, inserting or renaming an animation fails even if
// the code still compiles.
TEST(Enums, CharacterAnimationNamesAndFixedValues) {
    using A = Enums::CharacterAnimations;
    struct Case {
        A animation;
        int value;
        const char* name;
    };
    const Case cases[] = {
        {A::None, 0, "None"},
        {A::Idle, 1, "Idle"},
        {A::Song, 2, "Song"},
        {A::Blow_Bubbles, 3, "Blow_Bubbles"},
        {A::Cloud_Wrong, 4, "Cloud_Wrong"},
        {A::Frame_Catch, 5, "Frame_Catch"},
        {A::Frame_Throw, 6, "Frame_Throw"},
        {A::Heart_Rise, 7, "Heart_Rise"},
        {A::Jump_Offscreen, 8, "Jump_Offscreen"},
        {A::Jump_Off_Cloud, 9, "Jump_Off_Cloud"},
        {A::Run_From_Left, 10, "Run_From_Left"},
        {A::Run_From_Right, 11, "Run_From_Right"},
        {A::Wave, 12, "Wave"},
        {A::Look_At_Stars, 13, "Look_At_Stars"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(static_cast<int>(c.animation), c.value) << c.name;
        EXPECT_EQ(Enums::ToString(c.animation), c.name) << "value " << c.value;
    }
    // A number outside the enumeration gets the same name as value 0, so "None" does not prove
    // that the value was valid.
    EXPECT_EQ(Enums::ToString(static_cast<A>(99)), "None");
    // Game ids are the 1-based positions used in scene names and saved progress.
    EXPECT_EQ(static_cast<int>(Enums::GameIDs::Bubbles), 1);
    EXPECT_EQ(static_cast<int>(Enums::GameIDs::Clouds), 4);
    EXPECT_EQ(static_cast<int>(Enums::GameState::SubGame), 4);
    EXPECT_EQ(static_cast<int>(Enums::Direction::Left), 2);
    EXPECT_EQ(static_cast<int>(Enums::GameTransitionDirection::Out), 2);
}
