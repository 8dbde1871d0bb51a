#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using engine::Log;
using engine::LogLevel;
using engine::PlayerPrefs;

namespace {

/// Collects log lines while alive.
class LogCapture {
public:
    LogCapture() {
        id_ = Log::AddSink([this](LogLevel level, const std::string& text) {
            lines_.push_back({level, text});
        });
    }
    ~LogCapture() { Log::RemoveSink(id_); }

    bool Has(LogLevel level, const std::string& part) const {
        for (const auto& line : lines_) {
            if (line.level == level && line.text.find(part) != std::string::npos) return true;
        }
        return false;
    }
    bool Any(LogLevel level) const { return Has(level, ""); }

private:
    struct Line {
        LogLevel level;
        std::string text;
    };
    int id_ = 0;
    std::vector<Line> lines_;
};

std::string ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

/// Runs SQL on a raw connection: builds files the store did not write.
void RunSql(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << message;
}

/// True for "prefs.sqlite3.corrupt-YYYYMMDDTHHMMSSZ", optionally followed by "-<n>".
bool IsAsideName(const std::string& name) {
    const std::string prefix = "prefs.sqlite3.corrupt-";
    const std::string shape = std::string(8, 'd') + "T" + std::string(6, 'd') + "Z";  // d: a digit
    if (!name.starts_with(prefix) || name.size() < prefix.size() + shape.size()) return false;
    for (size_t i = 0; i < shape.size(); ++i) {
        char c = name[prefix.size() + i];
        if (shape[i] == 'd' ? !std::isdigit(static_cast<unsigned char>(c)) : c != shape[i]) return false;
    }
    std::string rest = name.substr(prefix.size() + shape.size());
    if (rest.empty()) return true;
    return rest.size() > 1 && rest[0] == '-' && std::all_of(rest.begin() + 1, rest.end(), [](char c) {
               return std::isdigit(static_cast<unsigned char>(c));
           });
}

class PlayerPrefsTest : public ::testing::Test {
protected:
    testing_support::TempDir temp;
    fs::path folder = temp.path() / "data" / "zorbly";
    fs::path file = folder / "prefs.sqlite3";
    LogCapture log;

    /// Files the store moved aside, by name.
    std::vector<fs::path> MovedAside() const {
        std::vector<fs::path> found;
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(folder, ec)) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("prefs.sqlite3.corrupt-") && !name.ends_with("-journal") &&
                !name.ends_with("-wal"))
                found.push_back(entry.path());
        }
        std::sort(found.begin(), found.end());
        return found;
    }
};

TEST_F(PlayerPrefsTest, WritesAreDurableAtOnceAndSurviveReopening) {
    auto prefs = PlayerPrefs::Open(file);  // parent folders do not exist yet
    ASSERT_TRUE(prefs->IsPersistent());
    prefs->SetString("alphabet_a", "1010");
    prefs->SetInt("settings_is_mute", 1);
    prefs->SetInt("low", INT_MIN);
    prefs->SetInt("high", INT_MAX);

    // A second connection sees the values while the first is still open: nothing is held back in an
    // open transaction waiting for Save().
    {
        auto other = PlayerPrefs::Open(file);
        ASSERT_TRUE(other->IsPersistent());
        EXPECT_EQ(other->GetString("alphabet_a"), "1010");
        EXPECT_EQ(other->GetInt("settings_is_mute"), 1);
    }
    prefs->Save();
    prefs.reset();

    prefs = PlayerPrefs::Open(file);
    EXPECT_TRUE(prefs->IsPersistent());
    EXPECT_EQ(prefs->GetString("alphabet_a"), "1010");
    EXPECT_EQ(prefs->GetInt("settings_is_mute"), 1);
    EXPECT_EQ(prefs->GetInt("low"), INT_MIN);
    EXPECT_EQ(prefs->GetInt("high"), INT_MAX);
    EXPECT_EQ(prefs->Keys(), (std::vector<std::string>{"alphabet_a", "high", "low", "settings_is_mute"}));
    EXPECT_TRUE(MovedAside().empty());
    EXPECT_FALSE(log.Any(LogLevel::Warning));
    EXPECT_FALSE(log.Any(LogLevel::Error));
}

TEST_F(PlayerPrefsTest, StringAndIntegerAreDifferentKinds) {
    for (bool persistent : {true, false}) {
        SCOPED_TRACE(persistent ? "file" : "memory");
        auto prefs = persistent ? PlayerPrefs::Open(file) : PlayerPrefs::OpenInMemory();
        EXPECT_EQ(prefs->IsPersistent(), persistent);

        EXPECT_FALSE(prefs->HasKey("k"));
        EXPECT_EQ(prefs->GetString("k", "none"), "none");
        EXPECT_EQ(prefs->GetInt("k", -7), -7);

        prefs->SetString("k", "5");
        EXPECT_TRUE(prefs->HasKey("k"));
        EXPECT_EQ(prefs->GetInt("k", -7), -7);  // a string that looks like a number is still a string
        EXPECT_EQ(prefs->GetString("k"), "5");

        prefs->SetInt("k", 0);
        EXPECT_TRUE(prefs->HasKey("k"));
        EXPECT_EQ(prefs->GetString("k", "none"), "none");
        EXPECT_EQ(prefs->GetInt("k", -7), 0);
        EXPECT_EQ(prefs->Keys(), std::vector<std::string>{"k"});

        prefs->SetString("empty", "");  // an empty string is a value, not an absence
        EXPECT_TRUE(prefs->HasKey("empty"));
        EXPECT_EQ(prefs->GetString("empty", "none"), "");
        prefs->DeleteAll();
    }
    // The kind is stored with the value.
    auto prefs = PlayerPrefs::Open(file);
    prefs->SetInt("n", 42);
    prefs->SetString("s", "42");
    prefs.reset();
    prefs = PlayerPrefs::Open(file);
    EXPECT_EQ(prefs->GetString("n", "none"), "none");
    EXPECT_EQ(prefs->GetInt("n"), 42);
    EXPECT_EQ(prefs->GetInt("s", -1), -1);
    EXPECT_EQ(prefs->GetString("s"), "42");
}

TEST_F(PlayerPrefsTest, DeleteKeyAndDeleteAllAreKept) {
    auto prefs = PlayerPrefs::Open(file);
    prefs->SetString("a", "x");
    prefs->SetInt("b", 2);
    prefs->SetString("c", "z");
    prefs->DeleteKey("b");
    prefs->DeleteKey("missing");  // harmless
    prefs.reset();

    prefs = PlayerPrefs::Open(file);
    EXPECT_FALSE(prefs->HasKey("b"));
    EXPECT_EQ(prefs->GetInt("b", 9), 9);
    EXPECT_EQ(prefs->Keys(), (std::vector<std::string>{"a", "c"}));
    prefs->DeleteAll();
    prefs.reset();

    prefs = PlayerPrefs::Open(file);
    EXPECT_TRUE(prefs->Keys().empty());
    prefs->SetInt("after", 1);  // the store still works after being emptied
    EXPECT_EQ(prefs->GetInt("after"), 1);
    EXPECT_FALSE(log.Any(LogLevel::Error));
}

TEST_F(PlayerPrefsTest, AnyTextIsStoredVerbatimAsKeyAndValue) {
    const std::vector<std::string> texts = {
        "it's",           "\"quoted\"", "'); DROP TABLE prefs; --", "100%_done", "back\\slash",
        "tab\tnew\nline", "Zürich ñ ß", "\xF0\x9F\xA6\x92 giraffe", "   ",       "?1",
    };
    auto prefs = PlayerPrefs::Open(file);
    for (size_t i = 0; i < texts.size(); ++i) prefs->SetString(texts[i], texts[(i + 1) % texts.size()]);
    prefs->DeleteKey("100%");  // no pattern matching on keys
    prefs.reset();

    prefs = PlayerPrefs::Open(file);
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(prefs->GetString(texts[i], "absent"), texts[(i + 1) % texts.size()]) << texts[i];
    }
    EXPECT_EQ(prefs->Keys().size(), texts.size());
}

// ---------------------------------------------------------------------------------------------
// Damaged and foreign files
// ---------------------------------------------------------------------------------------------

struct DamageCase {
    const char* label;
    void (*make)(const fs::path& file);
};
void PrintTo(const DamageCase& c, std::ostream* os) {
    *os << c.label;
}

void Garbage(const fs::path& file) {
    std::string bytes;
    for (int i = 0; i < 5000; ++i) bytes.push_back(static_cast<char>((i * 7919 + 13) % 251));
    WriteBytes(file, bytes);
}

void ShortFile(const fs::path& file) {
    WriteBytes(file, "SQLite for");
}

/// A real store of ours whose table pages were overwritten after it was written.
void TrashedPages(const fs::path& file) {
    {
        auto prefs = PlayerPrefs::Open(file);
        for (int i = 0; i < 400; ++i) prefs->SetString("key_" + std::to_string(i), std::string(40, 'v'));
    }
    std::string bytes = ReadBytes(file);
    ASSERT_GT(bytes.size(), 3u * 4096u);
    std::fill(bytes.begin() + 4096, bytes.begin() + 3 * 4096, '\xAB');
    WriteBytes(file, bytes);
}

void ForeignTable(const fs::path& file) {
    RunSql(file, "CREATE TABLE scores(player TEXT, points INTEGER)");
}

void PrefsWithOtherColumns(const fs::path& file) {
    RunSql(file, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT); INSERT INTO prefs VALUES('a', 'b')");
}

void OurTableAndAForeignOne(const fs::path& file) {
    {
        auto prefs = PlayerPrefs::Open(file);
        prefs->SetInt("a", 1);
    }
    RunSql(file, "CREATE TABLE extra(x)");
}

void OtherApplicationId(const fs::path& file) {
    RunSql(file,
           "PRAGMA application_id=1234;"
           "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, text TEXT, number "
           "INTEGER)");
}

class PlayerPrefsDamageTest : public PlayerPrefsTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(PlayerPrefsDamageTest, FileIsMovedAsideUnchangedAndAFreshStoreStarts) {
    fs::create_directories(folder);
    GetParam().make(file);
    const std::string original = ReadBytes(file);
    ASSERT_FALSE(original.empty());

    auto prefs = PlayerPrefs::Open(file);
    ASSERT_TRUE(prefs->IsPersistent());
    EXPECT_TRUE(prefs->Keys().empty());
    prefs->SetString("alphabet_b", "0001");
    EXPECT_EQ(prefs->GetString("alphabet_b"), "0001");

    auto aside = MovedAside();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(IsAsideName(aside[0].filename().string())) << aside[0];
    EXPECT_EQ(ReadBytes(aside[0]), original);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "[PlayerPrefs] "));
    EXPECT_TRUE(log.Has(LogLevel::Warning, "moved aside to " + aside[0].string()));

    // The fresh store is sound: reopening keeps it and moves nothing else aside.
    prefs.reset();
    prefs = PlayerPrefs::Open(file);
    EXPECT_EQ(prefs->GetString("alphabet_b"), "0001");
    EXPECT_EQ(MovedAside().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Files, PlayerPrefsDamageTest,
                         ::testing::Values(DamageCase{"Garbage", Garbage}, DamageCase{"ShortFile", ShortFile},
                                           DamageCase{"TrashedPages", TrashedPages},
                                           DamageCase{"ForeignTable", ForeignTable},
                                           DamageCase{"PrefsWithOtherColumns", PrefsWithOtherColumns},
                                           DamageCase{"OurTableAndAForeignOne", OurTableAndAForeignOne},
                                           DamageCase{"OtherApplicationId", OtherApplicationId}),
                         [](const auto& testInfo) { return std::string(testInfo.param.label); });

TEST_F(PlayerPrefsTest, CompanionFilesMoveAlongAndNoEarlierCopyIsOverwritten) {
    fs::create_directories(folder);
    // Three damaged files in a row, usually within one second: each keeps its own name.
    std::vector<std::string> originals;
    for (int round = 0; round < 3; ++round) {
        std::string bytes = "not a database, round " + std::to_string(round);
        originals.push_back(bytes);
        WriteBytes(file, bytes);
        WriteBytes(fs::path(file.string() + "-journal"), "journal " + bytes);
        auto prefs = PlayerPrefs::Open(file);
        EXPECT_TRUE(prefs->IsPersistent());
    }
    auto aside = MovedAside();
    ASSERT_EQ(aside.size(), 3u);
    std::vector<std::string> contents;
    for (const auto& p : aside) {
        EXPECT_TRUE(IsAsideName(p.filename().string())) << p;
        contents.push_back(ReadBytes(p));
        EXPECT_EQ(ReadBytes(p.string() + "-journal"), "journal " + contents.back()) << p;
    }
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, originals);
    EXPECT_FALSE(fs::exists(file.string() + "-journal"));
}

TEST_F(PlayerPrefsTest, EmptyFileIsAdoptedNotMovedAside) {
    fs::create_directories(folder);
    WriteBytes(file, "");
    auto prefs = PlayerPrefs::Open(file);
    EXPECT_TRUE(prefs->IsPersistent());
    prefs->SetInt("x", 3);
    prefs.reset();
    EXPECT_EQ(PlayerPrefs::Open(file)->GetInt("x"), 3);
    EXPECT_TRUE(MovedAside().empty());
    EXPECT_FALSE(log.Any(LogLevel::Warning));
}

TEST_F(PlayerPrefsTest, FileHeldByAnotherProcessIsLeftAloneAndTheSessionRunsInMemory) {
    {
        auto prefs = PlayerPrefs::Open(file);
        prefs->SetString("alphabet_c", "1111");
    }
    const std::string original = ReadBytes(file);
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    auto prefs = PlayerPrefs::Open(file);
    EXPECT_FALSE(prefs->IsPersistent());
    prefs->SetInt("x", 1);
    EXPECT_EQ(prefs->GetInt("x"), 1);
    EXPECT_TRUE(log.Has(LogLevel::Error, "[PlayerPrefs] "));

    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    EXPECT_TRUE(MovedAside().empty());
    EXPECT_EQ(ReadBytes(file), original);
}

// ---------------------------------------------------------------------------------------------
// Nowhere to write
// ---------------------------------------------------------------------------------------------

TEST_F(PlayerPrefsTest, FolderThatCannotBeCreatedFallsBackToMemory) {
    WriteBytes(temp.path() / "data", "a file where the folder should be");
    auto prefs = PlayerPrefs::Open(file);
    EXPECT_FALSE(prefs->IsPersistent());
    prefs->SetString("a", "b");
    EXPECT_EQ(prefs->GetString("a"), "b");
    EXPECT_TRUE(log.Has(LogLevel::Error, "[PlayerPrefs] "));
    EXPECT_EQ(ReadBytes(temp.path() / "data"), "a file where the folder should be");
}

/// Makes a folder read-only for the scope, and gives its rights back before the TempDir removes it.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const fs::path& p) : path_(p) { chmod(p.c_str(), 0555); }
    ~ReadOnlyFolder() { chmod(path_.c_str(), 0755); }
    /// False when the process may write anyway (running as root).
    bool Effective() const { return access(path_.c_str(), W_OK) != 0; }

private:
    fs::path path_;
};

TEST_F(PlayerPrefsTest, ReadOnlyFolderFallsBackToMemoryKeepingWhatIsStored) {
    fs::create_directories(folder);
    fs::path stored = folder / "existing.sqlite3";
    {
        auto prefs = PlayerPrefs::Open(stored);
        prefs->SetString("alphabet_d", "1100");
    }
    const std::string original = ReadBytes(stored);
    ReadOnlyFolder readOnly(folder);
    if (!readOnly.Effective()) GTEST_SKIP() << "the folder stays writable for this user (root)";

    auto fresh = PlayerPrefs::Open(file);  // nothing there yet, and it cannot be created
    EXPECT_FALSE(fresh->IsPersistent());
    fresh->SetInt("x", 5);
    EXPECT_EQ(fresh->GetInt("x"), 5);

    auto existing = PlayerPrefs::Open(stored);  // readable, not writable: its values stay visible
    EXPECT_FALSE(existing->IsPersistent());
    EXPECT_EQ(existing->GetString("alphabet_d"), "1100");
    existing->SetString("alphabet_d", "1110");
    EXPECT_EQ(existing->GetString("alphabet_d"), "1110");

    EXPECT_TRUE(log.Has(LogLevel::Error, "[PlayerPrefs] "));
    EXPECT_FALSE(log.Any(LogLevel::Warning));  // nothing was judged damaged
    EXPECT_EQ(ReadBytes(stored), original);
    EXPECT_FALSE(fs::exists(file));
}

}  // namespace
