// Shared constants, the shipped documents and the letter-cue operations.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "core/Globals.h"
#include "core/SaveGameData.h"
#include "engine/Resources.h"
#include "engine/SystemRandom.h"
#include "support/Harness.h"

using testing_support::Harness;

namespace {

// Each test runs on a Harness and a freshly initialised SaveGameData, which Globals reaches
// through a callback rather than owning it. Globals is reset before the callback is installed, and
// again in TearDown while the fixture captured by the lambda still exists. The resource root
// outlives a single test, so it is recorded at the start and compared at the end.
class GlobalsTest : public ::testing::Test {
protected:
    void SetUp() override {
        rootAtStart = engine::Resources::ResourceRoot();
        Globals::Reset();
        saved.Init();
        Globals::SetSavedDataSource([this] { return &saved; });
    }
    void TearDown() override {
        Globals::Reset();
        // Later tests in the same process read the shipped documents from there.
        EXPECT_EQ(engine::Resources::ResourceRoot(), rootAtStart) << "the resource folder was left moved";
    }
    /// Points the resource folder at `dir` until the end of the test, even one that fails early.
    struct ResourceRootFor {
        // The old root is read in the initialiser list, before the body replaces it; in the other
        // order the destructor would restore the temporary folder.
        explicit ResourceRootFor(const std::string& dir) : saved(engine::Resources::ResourceRoot()) {
            engine::Resources::SetResourceRoot(dir);
        }
        ~ResourceRootFor() { engine::Resources::SetResourceRoot(saved); }
        std::string saved;
    };
    Harness h;
    SaveGameData saved;
    std::string rootAtStart;
};

TEST_F(GlobalsTest, TablesHoldTheFixedValues) {
    EXPECT_EQ(Globals::ALPHABET_ARR.front(), "a");
    EXPECT_EQ(Globals::ALPHABET_ARR.back(), "z");
    EXPECT_EQ(Globals::LevelNames[3], "Game4_Clouds");
    // Dropping the six characters of "Game4_" leaves the bare label, which works only while the
    // game number has one digit.
    EXPECT_EQ(Globals::LevelNames[3].substr(6), "Clouds");
    EXPECT_EQ(Globals::colorAlphaZero, (engine::Color{1, 1, 1, 0}));
}

TEST_F(GlobalsTest, LetterCueFollowsTheLetterModeSetting) {
    Globals::PlayLetterSoundOrName("m");
    // Changing the setting has to affect the very next cue, with no reload in between.
    saved.SetHearLetterNames(true);
    Globals::PlayLetterSoundOrName("m");
    auto song = Globals::PlaySongSoundOrName("b");
    ASSERT_TRUE(song);
    EXPECT_EQ(h.Cues(), (std::vector<std::string>{"m_letter_sound1", "m_letter_name1", "az_letter_name_b"}));
}

TEST_F(GlobalsTest, StopOnlyStopsTheLastCueWhenItIsThatLetters) {
    // Two seconds is long enough for both cues to count as playing when the checks read them.
    h.SetCueLength("a_letter_sound1", 2.0);
    h.SetCueLength("b_letter_sound1", 2.0);
    Globals::PlayLetterSoundOrName("a");
    Globals::PlayLetterSoundOrName("b");
    Globals::StopLetterSoundOrName("a");  // "a" is not the last one: nothing stops
    EXPECT_TRUE(h.IsCuePlaying("a_letter_sound1"));
    EXPECT_TRUE(h.IsCuePlaying("b_letter_sound1"));
    Globals::StopLetterSoundOrName("b");
    EXPECT_FALSE(h.IsCuePlaying("b_letter_sound1"));
    EXPECT_TRUE(h.IsCuePlaying("a_letter_sound1"));
}

TEST_F(GlobalsTest, CueOperationsAreSilentWithoutSavedData) {
    // With no saved data there is no letter mode to consult, so play and stop do nothing and the
    // song call returns null.
    Globals::SetSavedDataSource(nullptr);
    Globals::PlayLetterSoundOrName("a");
    Globals::StopLetterSoundOrName("a");
    EXPECT_EQ(Globals::PlaySongSoundOrName("a"), nullptr);
    EXPECT_TRUE(h.Cues().empty());
}

TEST_F(GlobalsTest, RandomLetterAndPitchStayInRange) {
    std::set<std::string> seen;
    // With an even draw, a given letter stays unseen after 400 tries with a chance of about
    // (25/26)^400, or 1.5e-7, so asking for more than 20 different letters leaves ample slack.
    for (int i = 0; i < 400; ++i) {
        seen.insert(Globals::RandomLetter());
        float p = Globals::RandomPitch();
        EXPECT_GE(p, 0.99f);
        EXPECT_LE(p, 1.01f);
    }
    EXPECT_GT(seen.size(), 20u);
    for (const auto& l : seen) EXPECT_TRUE(l.size() == 1 && l[0] >= 'a' && l[0] <= 'z') << l;
}

TEST_F(GlobalsTest, ShippedDocumentsLoadAndMissingKeysReadEmpty) {
    auto config = Globals::LoadConfig();
    auto copy = Globals::LoadCopy();
    ASSERT_TRUE(config.IsObject()) << Globals::LastDocumentError();
    EXPECT_EQ(config["bubbles"]["b"].Count(), 15u);
    // An unknown key yields an empty value with a count of 0, so lookups can be chained without
    // testing each step.
    EXPECT_EQ(config["bubbles"]["nope"].Count(), 0u);
    EXPECT_EQ(config["paint"]["a"][7].AsInt(), 0);
    EXPECT_FALSE(copy["parents"]["appstore_ios"].AsString().empty());
    EXPECT_EQ(copy["parents"]["missing"].AsString(), "");
    EXPECT_EQ(Globals::CheckDocuments(), std::nullopt);
}

TEST_F(GlobalsTest, BrokenDocumentsAreReportedWithFileAndPosition) {
    auto dir = h.tempDir() / "data";
    std::filesystem::create_directories(dir / "Data");
    // The comma before the closing bracket breaks the JSON, and it sits on the third line, the one
    // the message must name. The column is left open.
    std::ofstream(dir / "Data" / "config.json") << "{\n  \"bubbles\": {\n    \"a\": [\"b\",]\n  }\n}\n";
    const ResourceRootFor root(dir.string());
    auto problem = Globals::CheckDocuments();
    ASSERT_TRUE(problem);
    EXPECT_NE(problem->find("Data/config.json is not valid JSON at line 3, column"), std::string::npos)
        << *problem;
    EXPECT_TRUE(Globals::LoadConfig().IsNull());
    EXPECT_TRUE(h.HasLog(engine::LogLevel::Error, "[Globals] Data/config.json"));

    // An empty object is valid JSON, so the check now gets past config.json and reports copy.json,
    // which this folder does not contain.
    std::ofstream(dir / "Data" / "config.json", std::ios::trunc) << "{}";
    problem = Globals::CheckDocuments();
    ASSERT_TRUE(problem);
    EXPECT_NE(problem->find("Cannot read Data/copy.json"), std::string::npos) << *problem;
}

}  // namespace
