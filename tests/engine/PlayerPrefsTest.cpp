/*
 * Exercises a key-value store kept in an SQLite file, from plain reads and writes to damaged,
 * locked, full and read-only storage. The fixture gives each test its own temporary folder and a
 * log recorder; tests typically open the store, change it, close it and open the same path again
 * to see what reached the disk. Files the store did not write are built with raw bytes or SQL:
 * unusable ones must be renamed and replaced by an empty store, while files that merely cannot be
 * written must stay as they are, with changes held in memory. Disk failures come from a file layer
 * that becomes SQLite's default while it lives, so it has to exist before the store is opened and
 * outlive it.
 */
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
#include "support/Recorders.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using engine::LogLevel;
using engine::PlayerPrefs;

namespace {

// A file that cannot be opened gives an empty string and no error, so callers that depend on the
// content check that it is not empty.
std::string ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& p, const std::string& bytes) {
    // Replaces the whole content. The parent folder must exist already, as a stream does not
    // create folders.
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

/// Runs SQL on a raw connection: builds files the store did not write.
void RunSql(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    // Copied before sqlite3_free releases the text; the pointer stays null when the statement
    // succeeds.
    std::string message = error ? error : "";
    sqlite3_free(error);
    // Closed before the result is asserted, because a failing ASSERT returns at once and would
    // leave the connection open.
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << message;
}

/// True for "prefs.sqlite3.corrupt-YYYYMMDDTHHMMSSZ", optionally followed by "-<n>".
bool IsAsideName(const std::string& name) {
    const std::string prefix = "prefs.sqlite3.corrupt-";
    // Expands to ddddddddTddddddZ, 16 characters, which is compared place by place below.
    const std::string shape = std::string(8, 'd') + "T" + std::string(6, 'd') + "Z";  // d: a digit
    // The length check also keeps the indexing in the loop inside the name.
    if (!name.starts_with(prefix) || name.size() < prefix.size() + shape.size()) return false;
    for (size_t i = 0; i < shape.size(); ++i) {
        char c = name[prefix.size() + i];
        // A 'd' accepts any digit; the other two places, T and Z, must match exactly.
        if (shape[i] == 'd' ? !std::isdigit(static_cast<unsigned char>(c)) : c != shape[i]) return false;
    }
    std::string rest = name.substr(prefix.size() + shape.size());
    if (rest.empty()) return true;
    // Needs at least one digit after the dash: "-1" passes, while "-" and "-1a" do not.
    return rest.size() > 1 && rest[0] == '-' && std::all_of(rest.begin() + 1, rest.end(), [](char c) {
               return std::isdigit(static_cast<unsigned char>(c));
           });
}

class PlayerPrefsTest : public ::testing::Test {
protected:
    // Must stay the first member: folder and file are computed from it, and members are
    // initialised in order of declaration.
    testing_support::TempDir temp;
    // Only a path at this point. Tests that place a file here themselves create the folder first;
    // the others leave that to the store.
    fs::path folder = temp.path() / "data" / "zorbly";
    fs::path file = folder / "prefs.sqlite3";
    testing_support::LogRecorder log;

    /// Files the store moved aside, by name.
    std::vector<fs::path> MovedAside() const {
        std::vector<fs::path> found;
        std::error_code ec;
        // With an error code a missing folder gives an empty range instead of an exception, so the
        // result is simply an empty list.
        for (const auto& entry : fs::directory_iterator(folder, ec)) {
            const std::string name = entry.path().filename().string();
            // A moved database may bring its journal along; leaving those companions out makes the
            // size of the list the number of moved databases.
            if (name.starts_with("prefs.sqlite3.corrupt-") && !name.ends_with("-journal") &&
                !name.ends_with("-wal"))
                found.push_back(entry.path());
        }
        // Directory iteration has no defined order.
        std::sort(found.begin(), found.end());
        return found;
    }
};

TEST_F(PlayerPrefsTest, WritesAreDurableAtOnceAndSurviveReopening) {
    auto prefs = PlayerPrefs::Open(file);  // parent folders do not exist yet
    ASSERT_TRUE(prefs->IsPersistent());
    prefs->SetString("alphabet_a", "1010");
    prefs->SetInt("settings_is_mute", 1);
    // The two ends of the int range would show a value that gets narrowed or loses its sign on the
    // way to the file and back.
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
    // Drops the first connection, so the values read next come from the file and not from what
    // this store held in memory.
    prefs.reset();

    prefs = PlayerPrefs::Open(file);
    EXPECT_TRUE(prefs->IsPersistent());
    EXPECT_EQ(prefs->GetString("alphabet_a"), "1010");
    EXPECT_EQ(prefs->GetInt("settings_is_mute"), 1);
    EXPECT_EQ(prefs->GetInt("low"), INT_MIN);
    EXPECT_EQ(prefs->GetInt("high"), INT_MAX);
    // Keys come back sorted, not in the order they were set: "low" was set before "high" but
    // follows it here.
    EXPECT_EQ(prefs->Keys(), (std::vector<std::string>{"alphabet_a", "high", "low", "settings_is_mute"}));
    EXPECT_TRUE(MovedAside().empty());
    EXPECT_FALSE(log.Has(LogLevel::Warning, ""));
    EXPECT_FALSE(log.Has(LogLevel::Error, ""));
}

TEST_F(PlayerPrefsTest, StringAndIntegerAreDifferentKinds) {
    // The same steps run on both kinds of store, so code that falls back to memory can rely on the
    // same behaviour.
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

        // Replaces the text under the same key. The key then has one kind only: GetString gives
        // its default again, and Keys lists "k" once.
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
    // Closing and reopening makes the kinds come from the file; both entries read as 42, so only
    // the stored kind can tell them apart.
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
    // Closed without Save, so the deletions seen after reopening were written by the calls
    // themselves.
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
    EXPECT_FALSE(log.Has(LogLevel::Error, ""));
}

TEST_F(PlayerPrefsTest, AnyTextIsStoredVerbatimAsKeyAndValue) {
    const std::vector<std::string> texts = {
        "it's",           "\"quoted\"", "'); DROP TABLE prefs; --", "100%_done", "back\\slash",
        "tab\tnew\nline", "Zürich ñ ß", "\xF0\x9F\xA6\x92 giraffe", "   ",       "?1",
    };
    auto prefs = PlayerPrefs::Open(file);
    // Each text is the key for the one after it, and the last, "?1", wraps round to "it's". Key
    // and value always differ, so swapping them or mixing up rows would show.
    for (size_t i = 0; i < texts.size(); ++i) prefs->SetString(texts[i], texts[(i + 1) % texts.size()]);
    prefs->DeleteKey("100%");  // no pattern matching on keys
    prefs.reset();

    prefs = PlayerPrefs::Open(file);
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(prefs->GetString(texts[i], "absent"), texts[(i + 1) % texts.size()]) << texts[i];
    }
    // An unchanged count shows that no two texts fell together as keys and that deleting "100%"
    // did not take "100%_done" with it.
    EXPECT_EQ(prefs->Keys().size(), texts.size());
}

// ---------------------------------------------------------------------------------------------
// Damaged and foreign files
// ---------------------------------------------------------------------------------------------

struct DamageCase {
    // Also becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* label;
    // Writes the damaged file at the given path; the folder has to exist by then.
    void (*make)(const fs::path& file);
};
// GoogleTest finds this overload through the namespace of DamageCase and prints the label in place
// of the raw bytes of the struct.
void PrintTo(const DamageCase& c, std::ostream* os) {
    *os << c.label;
}

void Garbage(const fs::path& file) {
    std::string bytes;
    // A fixed formula keeps the bytes the same on every run. They begin 13, 151, which already
    // differs from the text that opens an SQLite file.
    for (int i = 0; i < 5000; ++i) bytes.push_back(static_cast<char>((i * 7919 + 13) % 251));
    WriteBytes(file, bytes);
}

void ShortFile(const fs::path& file) {
    // The first 10 bytes of SQLite's 16-byte header text, as if writing had stopped part way.
    WriteBytes(file, "SQLite for");
}

/// A real store of ours whose table pages were overwritten after it was written.
void TrashedPages(const fs::path& file) {
    {
        // The inner scope closes the store, so the file is complete before its bytes are read and
        // changed.
        auto prefs = PlayerPrefs::Open(file);
        for (int i = 0; i < 400; ++i) prefs->SetString("key_" + std::to_string(i), std::string(40, 'v'));
    }
    std::string bytes = ReadBytes(file);
    // Guards the fill below, which writes up to byte 12288 and would run past the end of a smaller
    // file.
    ASSERT_GT(bytes.size(), 3u * 4096u);
    // Overwrites bytes 4096 to 12287. With 4096-byte pages that is pages two and three, so the
    // header on page one stays valid and the damage lies deeper in.
    std::fill(bytes.begin() + 4096, bytes.begin() + 3 * 4096, '\xAB');
    WriteBytes(file, bytes);
}

void ForeignTable(const fs::path& file) {
    // A sound SQLite database that has no prefs table: it is not corrupt, it just belongs to
    // something else.
    RunSql(file, "CREATE TABLE scores(player TEXT, points INTEGER)");
}

void PrefsWithOtherColumns(const fs::path& file) {
    // The table name fits but the columns do not: kind, text and number are missing, so checking
    // the name alone would accept this file.
    RunSql(file, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT); INSERT INTO prefs VALUES('a', 'b')");
}

void OtherApplicationId(const fs::path& file) {
    // Here the table has key, kind, text and number columns, so it is the application id that sets
    // the file apart.
    RunSql(file,
           "PRAGMA application_id=1234;"
           "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, text TEXT, number "
           "INTEGER)");
}

// Joins the temporary folder and log of the base fixture with a DamageCase, so the test body runs
// once for each way of spoiling the file.
class PlayerPrefsDamageTest : public PlayerPrefsTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(PlayerPrefsDamageTest, FileIsMovedAsideUnchangedAndAFreshStoreStarts) {
    // The makers write straight to the path, and neither a stream nor SQLite creates missing
    // folders.
    fs::create_directories(folder);
    GetParam().make(file);
    // Taken before the store sees the file. An ASSERT that fails inside a maker leaves only the
    // maker, so the next line also stops the test when no file was made.
    const std::string original = ReadBytes(file);
    ASSERT_FALSE(original.empty());

    auto prefs = PlayerPrefs::Open(file);
    ASSERT_TRUE(prefs->IsPersistent());
    EXPECT_TRUE(prefs->Keys().empty());
    prefs->SetString("alphabet_b", "0001");
    EXPECT_EQ(prefs->GetString("alphabet_b"), "0001");

    auto aside = MovedAside();
    // Has to be an ASSERT, since the lines below index the first entry.
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(IsAsideName(aside[0].filename().string())) << aside[0];
    // Byte equality shows that looking at the file did not change it: no page was repaired or
    // rewritten before the move.
    EXPECT_EQ(ReadBytes(aside[0]), original);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "[PlayerPrefs] "));
    EXPECT_TRUE(log.Has(LogLevel::Warning, "moved aside to " + aside[0].string()));

    // The fresh store is sound: reopening keeps it and moves nothing else aside.
    prefs.reset();
    prefs = PlayerPrefs::Open(file);
    EXPECT_EQ(prefs->GetString("alphabet_b"), "0001");
    // Still one: had the fresh store been judged damaged on the second opening, a second copy
    // would appear here.
    EXPECT_EQ(MovedAside().size(), 1u);
}

// The last argument names each run after its label, so a single case can be picked with a filter
// that ends in /Garbage, for instance.
INSTANTIATE_TEST_SUITE_P(Files, PlayerPrefsDamageTest,
                         ::testing::Values(DamageCase{"Garbage", Garbage}, DamageCase{"ShortFile", ShortFile},
                                           DamageCase{"TrashedPages", TrashedPages},
                                           DamageCase{"ForeignTable", ForeignTable},
                                           DamageCase{"PrefsWithOtherColumns", PrefsWithOtherColumns},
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
        // The journal repeats the bytes of its round, so that after the renaming each database can
        // be matched with its own companion.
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
        // The companion must take the full new name plus "-journal". It is compared with the
        // content next to it, so it does not matter which round a name belongs to.
        EXPECT_EQ(ReadBytes(p.string() + "-journal"), "journal " + contents.back()) << p;
    }
    // Names need not sort in the order of the rounds. The originals already do, as they differ
    // only in the digits 0, 1 and 2, so sorting the contents is enough.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, originals);
    // A journal left behind would sit beside the fresh database under the name SQLite looks for.
    EXPECT_FALSE(fs::exists(file.string() + "-journal"));
}

TEST_F(PlayerPrefsTest, EmptyFileIsAdoptedNotMovedAside) {
    fs::create_directories(folder);
    // SQLite treats a file of zero bytes as a new, empty database, so there is nothing here to
    // rescue or to warn about.
    WriteBytes(file, "");
    auto prefs = PlayerPrefs::Open(file);
    EXPECT_TRUE(prefs->IsPersistent());
    prefs->SetInt("x", 3);
    prefs.reset();
    // This store is a temporary that closes at the end of the statement, before the folder is
    // listed.
    EXPECT_EQ(PlayerPrefs::Open(file)->GetInt("x"), 3);
    EXPECT_TRUE(MovedAside().empty());
    EXPECT_FALSE(log.Has(LogLevel::Warning, ""));
}

TEST_F(PlayerPrefsTest, FileHeldByAnotherProcessIsReadAndTheSessionKeepsItsChangesInMemory) {
    {
        auto prefs = PlayerPrefs::Open(file);
        prefs->SetString("alphabet_c", "1111");
        prefs->SetInt("settings_hear_letter_names", 1);
    }
    const std::string original = ReadBytes(file);
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &holder), SQLITE_OK);
    // With a rollback journal an exclusive transaction keeps other connections from reading as
    // well as writing, so a plain query by the store would be refused. A second connection is
    // enough to play the other process.
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    auto prefs = PlayerPrefs::Open(file);
    EXPECT_FALSE(prefs->IsPersistent());
    EXPECT_NE(prefs->SessionOnlyReason().find(file.string() + " cannot be written"), std::string::npos)
        << prefs->SessionOnlyReason();
    EXPECT_EQ(prefs->GetString("alphabet_c"), "1111");  // the child's stars are there
    EXPECT_EQ(prefs->GetInt("settings_hear_letter_names"), 1);
    // The session sees its own change at once, although the comparison at the end shows that the
    // file never received it.
    prefs->SetString("alphabet_c", "0000");
    EXPECT_EQ(prefs->GetString("alphabet_c"), "0000");
    EXPECT_TRUE(log.Has(LogLevel::Warning, "changes are kept in memory for this session only"));
    EXPECT_FALSE(log.Has(LogLevel::Error, ""));

    // The holder is closed before the file is read again: on POSIX systems, closing another
    // descriptor of the same file drops the locks this process has on it.
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    EXPECT_TRUE(MovedAside().empty());
    EXPECT_EQ(ReadBytes(file), original);
}

// ---------------------------------------------------------------------------------------------
// Full disks, read-only folders and hot journals, through a file layer that can fail
// ---------------------------------------------------------------------------------------------

/// Wraps SQLite's default file layer while alive (made the default, so the store uses it too):
/// with `full` set every write and truncate fails as on a full disk; files inside `readOnly`
/// open read-only and cannot be created or deleted, as in a folder without write rights (which
/// root, who runs CI, does not otherwise meet).
class FailingFiles {
public:
    FailingFiles() {
        // With a null name SQLite returns the current default layer, to which the calls are passed
        // on.
        real_ = sqlite3_vfs_find(nullptr);
        // Starts as a full copy, so every entry not replaced below, such as sleeping or random
        // numbers, keeps its real function.
        vfs_ = *real_;
        vfs_.zName = "failing-files";
        // SQLite allocates this many bytes for each open file: our File first, then room for the
        // real layer's own structure right behind it.
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
        // SQLite calls plain functions, so this pointer is how they get back to the object. Calls
        // are passed on with real_, whose own pAppData is left alone.
        vfs_.pAppData = this;
        vfs_.xOpen = Open;
        vfs_.xDelete = Delete;
        vfs_.xAccess = Access;
        methods_ = {};
        // Version 1 ends at xDeviceCharacteristics, so SQLite does not look for the shared-memory
        // and mapping methods, which are not filled in.
        methods_.iVersion = 1;
        methods_.xClose = [](sqlite3_file* f) {
            // The real part may have no methods if its opening failed, and then there is nothing
            // to close.
            int rc = Real(f)->pMethods ? Real(f)->pMethods->xClose(Real(f)) : SQLITE_OK;
            return rc;
        };
        methods_.xRead = [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) {
            return Real(f)->pMethods->xRead(Real(f), b, n, o);
        };
        methods_.xWrite = [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
            // Refuses before the real layer is called, so the bytes already in the file stay as
            // they were.
            return Self(f)->full ? SQLITE_FULL : Real(f)->pMethods->xWrite(Real(f), b, n, o);
        };
        methods_.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) {
            return Self(f)->full ? SQLITE_FULL : Real(f)->pMethods->xTruncate(Real(f), size);
        };
        methods_.xSync = [](sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); };
        methods_.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) {
            return Real(f)->pMethods->xFileSize(Real(f), size);
        };
        // Locks go through to the real file, so two stores open on the same path still see each
        // other while writes fail.
        methods_.xLock = [](sqlite3_file* f, int l) { return Real(f)->pMethods->xLock(Real(f), l); };
        methods_.xUnlock = [](sqlite3_file* f, int l) { return Real(f)->pMethods->xUnlock(Real(f), l); };
        methods_.xCheckReservedLock = [](sqlite3_file* f, int* out) {
            return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
        };
        methods_.xFileControl = [](sqlite3_file* f, int op, void* arg) {
            return Real(f)->pMethods->xFileControl(Real(f), op, arg);
        };
        methods_.xSectorSize = [](sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); };
        methods_.xDeviceCharacteristics = [](sqlite3_file* f) {
            return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
        };
        // The 1 makes this the default layer, so it is used by each connection opened from now on
        // without naming a layer; connections already open keep theirs.
        sqlite3_vfs_register(&vfs_, 1);
    }
    // Open connections point into vfs_ and methods_, so they must be closed first. The tests
    // declare the store after this object, and reverse destruction gives that order.
    ~FailingFiles() {
        sqlite3_vfs_unregister(&vfs_);
        sqlite3_vfs_register(real_, 1);
    }

    // Looked up on each write and truncate, so a test can switch it while a store is open.
    bool full = false;
    // Looked up when a file is opened, deleted or asked about; a file already open for writing
    // stays writable. Empty means that no folder is read-only.
    fs::path readOnly;

private:
    struct File {
        // Has to be the first member, because SQLite passes a sqlite3_file pointer that is cast to
        // File.
        sqlite3_file base;
        FailingFiles* owner;
    };
    static FailingFiles* Self(sqlite3_file* f) { return reinterpret_cast<File*>(f)->owner; }
    static sqlite3_file* Real(sqlite3_file* f) {
        // Adding 1 to a File pointer steps over our part to the bytes reserved behind it through
        // szOsFile.
        return reinterpret_cast<sqlite3_file*>(reinterpret_cast<File*>(f) + 1);
    }
    bool InReadOnly(const char* name) const {
        // The added slash keeps neighbours out: with /t/crashed set, /t/crashed/x matches and
        // /t/crashed2/x does not. SQLite passes a null name for temporary files.
        return name && !readOnly.empty() && std::string(name).starts_with(readOnly.string() + "/");
    }

    static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* f, int flags, int* outFlags) {
        auto* self = static_cast<FailingFiles*>(vfs->pAppData);
        auto* file = reinterpret_cast<File*>(f);
        file->owner = self;
        // SQLite calls xClose only on a file whose methods are set, so both parts start without
        // any in case opening fails.
        file->base.pMethods = nullptr;
        Real(f)->pMethods = nullptr;
        if (self->InReadOnly(name)) {
            std::error_code ec;
            // Opening a missing file would mean creating it, which a folder without write rights
            // refuses.
            if (!fs::exists(name, ec)) return SQLITE_CANTOPEN;
            // A request to read, write and create becomes a request to read only; the other flags
            // pass unchanged.
            flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
        }
        int rc = self->real_->xOpen(self->real_, name, Real(f), flags, outFlags);
        // Follows what the real layer did and not the result code: whenever it set its methods,
        // the file needs its xClose, and that is reached through ours.
        if (Real(f)->pMethods) file->base.pMethods = &self->methods_;
        return rc;
    }
    static int Delete(sqlite3_vfs* vfs, const char* name, int syncDir) {
        auto* self = static_cast<FailingFiles*>(vfs->pAppData);
        // Failing here is what keeps a journal in the folder, since SQLite normally ends a
        // rollback by deleting it.
        if (self->InReadOnly(name)) return SQLITE_IOERR_DELETE;
        return self->real_->xDelete(self->real_, name, syncDir);
    }
    static int Access(sqlite3_vfs* vfs, const char* name, int flags, int* out) {
        auto* self = static_cast<FailingFiles*>(vfs->pAppData);
        int rc = self->real_->xAccess(self->real_, name, flags, out);
        // Changes only the answer about write access; questions about existence are still answered
        // truthfully, so a journal in the folder can be found.
        if (rc == SQLITE_OK && flags == SQLITE_ACCESS_READWRITE && self->InReadOnly(name)) *out = 0;
        return rc;
    }

    sqlite3_vfs* real_ = nullptr;
    // SQLite keeps the address of this structure while it is registered, so the object must not be
    // copied or moved.
    sqlite3_vfs vfs_{};
    sqlite3_io_methods methods_{};
};

TEST_F(PlayerPrefsTest, AFailedWriteStaysInMemoryWarnsOnceAndIsWrittenWithTheNextChange) {
    FailingFiles files;
    auto prefs = PlayerPrefs::Open(file);
    // Written while there is still space, so the file holds a known state to compare with later.
    prefs->SetString("alphabet_a", "0000");
    files.full = true;  // "database or disk is full"

    prefs->SetString("alphabet_a", "1000");  // the star of this session
    prefs->SetInt("settings_is_mute", 1);
    prefs->DeleteKey("absent");
    EXPECT_EQ(prefs->GetString("alphabet_a"), "1000");
    EXPECT_EQ(prefs->GetInt("settings_is_mute"), 1);
    // A full disk does not turn the store into a memory-only one: it stays persistent and
    // separately reports that changes are waiting.
    EXPECT_TRUE(prefs->IsPersistent());
    EXPECT_TRUE(prefs->HasUnsavedChanges());
    EXPECT_TRUE(log.Has(LogLevel::Warning, "keeping the changes in memory for this session"));
    EXPECT_TRUE(log.Has(LogLevel::Warning, "full"));
    EXPECT_FALSE(log.Has(LogLevel::Error, ""));
    {
        auto other = PlayerPrefs::Open(file);  // the file still holds the last good state
        EXPECT_EQ(other->GetString("alphabet_a"), "0000");
        EXPECT_FALSE(other->HasKey("settings_is_mute"));
    }

    files.full = false;  // space again: the next change takes the earlier ones with it
    prefs->SetString("alphabet_b", "0100");
    EXPECT_FALSE(prefs->HasUnsavedChanges());
    // After closing, only the file can supply the values, so finding all three shows that the
    // waiting changes went in with the new one.
    prefs.reset();
    prefs = PlayerPrefs::Open(file);
    EXPECT_EQ(prefs->GetString("alphabet_a"), "1000");
    EXPECT_EQ(prefs->GetInt("settings_is_mute"), 1);
    EXPECT_EQ(prefs->GetString("alphabet_b"), "0100");
    EXPECT_TRUE(MovedAside().empty());
}

TEST_F(PlayerPrefsTest, OneWarningForARunOfFailedWrites) {
    FailingFiles files;
    auto prefs = PlayerPrefs::Open(file);
    // Drops whatever opening the store may have logged, so the count covers the failed writes
    // alone.
    log.Clear();
    files.full = true;
    // Five failures in a row give a single warning, while the value in memory goes on to the last
    // one, 4.
    for (int i = 0; i < 5; ++i) prefs->SetInt("n", i);
    EXPECT_EQ(log.Count(LogLevel::Warning, ""), 1u);
    EXPECT_EQ(prefs->GetInt("n"), 4);
}

TEST_F(PlayerPrefsTest, AHotJournalIsRolledBackAndInAReadOnlyFolderReadFromACopy) {
    {
        auto prefs = PlayerPrefs::Open(file);
        prefs->SetString("alphabet_e", "1010");
    }
    // The state a crash mid-commit leaves: changed pages in the file, the old ones in the journal.
    const fs::path crashed = temp.path() / "crashed";
    fs::create_directories(crashed);
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        // The transaction stays open on purpose: the copies below must catch it before it is
        // committed or undone.
        ASSERT_EQ(sqlite3_exec(db, "BEGIN; UPDATE prefs SET text = 'XXXX'", nullptr, nullptr, nullptr),
                  SQLITE_OK);
        // Forces the changed page into the file ahead of the commit. Otherwise it could stay in
        // SQLite's cache, and the copy would show no trace of the change.
        ASSERT_EQ(sqlite3_db_cacheflush(db), SQLITE_OK);
        fs::copy_file(file, crashed / "prefs.sqlite3");
        // SQLite finds a journal by the database name plus "-journal", so both copies have to be
        // renamed alike.
        fs::copy_file(file.string() + "-journal", crashed / "prefs.sqlite3-journal");
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    const fs::path writable = temp.path() / "writable";
    // Takes a second copy first, because recovering uses up the journal and the read-only part
    // needs one that is still there.
    fs::copy(crashed, writable);
    // Gives "1010" and not "XXXX": the old page is put back from the journal before the value is
    // read.
    EXPECT_EQ(PlayerPrefs::Open(writable / "prefs.sqlite3")->GetString("alphabet_e"), "1010");
    EXPECT_FALSE(fs::exists(writable / "prefs.sqlite3-journal"));  // rolled back in place

    // Created only now, so that the recovery above ran on the ordinary file layer.
    FailingFiles files;
    files.readOnly = crashed;
    auto prefs = PlayerPrefs::Open(crashed / "prefs.sqlite3");
    EXPECT_FALSE(prefs->IsPersistent());
    // The file itself still holds "XXXX" and cannot be repaired where it lies, so the right value
    // shows that the journal was applied elsewhere.
    EXPECT_EQ(prefs->GetString("alphabet_e"), "1010");
    EXPECT_TRUE(log.Has(LogLevel::Warning, "changes are kept in memory for this session only"));
    EXPECT_TRUE(fs::exists(crashed / "prefs.sqlite3-journal"));  // left for a session that can write
}

TEST_F(PlayerPrefsTest, AStoreOfALaterVersionIsReadAndWhatItAddsIsKept) {
    {
        auto prefs = PlayerPrefs::Open(file);
        prefs->SetString("alphabet_f", "1000");
    }
    // Stands for what a newer program might add: a column, an index, a table of its own and a
    // higher version number.
    RunSql(file,
           "ALTER TABLE prefs ADD COLUMN updated INTEGER DEFAULT 0;"
           "UPDATE prefs SET updated = 77;"
           "CREATE INDEX prefs_by_kind ON prefs(kind);"
           "CREATE TABLE stickers(letter TEXT, count INTEGER); INSERT INTO stickers VALUES('f', 3);"
           "PRAGMA user_version = 7");

    auto prefs = PlayerPrefs::Open(file);
    ASSERT_TRUE(prefs->IsPersistent());
    EXPECT_EQ(prefs->GetString("alphabet_f"), "1000");
    prefs->SetString("alphabet_f", "1100");
    prefs->SetString("alphabet_g", "0001");
    prefs.reset();
    EXPECT_TRUE(MovedAside().empty());
    EXPECT_FALSE(log.Has(LogLevel::Warning, ""));

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // Returns the first column of the first row as text, or an empty string when there is no row
    // or the value is null.
    auto one = [db](const char* sql) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
        std::string out = s && sqlite3_step(s) == SQLITE_ROW && sqlite3_column_text(s, 0)
                              ? reinterpret_cast<const char*>(sqlite3_column_text(s, 0))
                              : "";
        sqlite3_finalize(s);
        return out;
    };
    // The text is new while 77 is still there, so the row was changed in place; deleting and
    // inserting it again would have reset the column to its default, 0.
    EXPECT_EQ(one("SELECT text || '/' || updated FROM prefs WHERE key = 'alphabet_f'"), "1100/77");
    EXPECT_EQ(one("SELECT count FROM stickers"), "3");
    EXPECT_EQ(one("SELECT count(*) FROM sqlite_master WHERE name = 'prefs_by_kind'"), "1");
    EXPECT_EQ(one("PRAGMA user_version"), "7");
    sqlite3_close(db);
}

TEST_F(PlayerPrefsTest, ASetThatChangesNothingWritesNothingAndEveryChangeIsObserved) {
    auto prefs = PlayerPrefs::Open(file);
    std::vector<std::string> seen;
    // The id is needed later to remove the observer.
    const int id = prefs->AddWriteObserver([&](const PlayerPrefs::WriteEvent& e) {
        using Action = PlayerPrefs::WriteEvent::Action;
        std::string line = e.action == Action::DeleteAll ? "delete all"
                           : e.action == Action::Delete  ? "delete " + e.key
                                                         : e.key + "=";
        // An event carries a text or a number according to the kind that was set; the lines for
        // deletions get neither.
        if (e.text) line += *e.text;
        if (e.number) line += std::to_string(*e.number);
        // The suffix marks a change that did not reach a file, so its absence in the list below
        // also checks that each write was saved.
        seen.push_back(line + (e.saved ? "" : " (memory)"));
    });
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    auto version = [other] {  // changes when another connection commits
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(other, "PRAGMA data_version", -1, &s, nullptr);
        sqlite3_step(s);
        const int v = sqlite3_column_int(s, 0);
        sqlite3_finalize(s);
        return v;
    };
    // These numbers mean something only when compared on the same connection, so one is taken
    // before the write and the later ones come from the same handle.
    const int start = version();
    prefs->SetInt("settings_hear_letter_names", 0);
    const int afterWrite = version();
    EXPECT_NE(afterWrite, start);
    // Same key, kind and value, so nothing is committed; the Save after it has nothing to add
    // either.
    prefs->SetInt("settings_hear_letter_names", 0);
    prefs->Save();
    EXPECT_EQ(version(), afterWrite);
    prefs->SetString("settings_hear_letter_names", "0");  // another kind is a change
    prefs->DeleteKey("settings_hear_letter_names");
    prefs->DeleteKey("settings_hear_letter_names");
    prefs->DeleteAll();
    prefs->RemoveWriteObserver(id);
    prefs->SetInt("unseen", 1);
    sqlite3_close(other);
    // The two equal lines are the number 0 and then the text "0". The repeated SetInt and the
    // second DeleteKey left no line, but DeleteAll is reported even on an empty store.
    EXPECT_EQ(seen, (std::vector<std::string>{"settings_hear_letter_names=0", "settings_hear_letter_names=0",
                                              "delete settings_hear_letter_names", "delete all"}));

    auto memory = PlayerPrefs::OpenInMemory();
    memory->AddWriteObserver(
        [&](const PlayerPrefs::WriteEvent& e) { seen.push_back(e.key + (e.saved ? "" : " (memory)")); });
    // The observer is called for a memory store too, with saved false.
    memory->SetInt("m", 1);
    EXPECT_EQ(seen.back(), "m (memory)");
}

// ---------------------------------------------------------------------------------------------
// Nowhere to write
// ---------------------------------------------------------------------------------------------

TEST_F(PlayerPrefsTest, FolderThatCannotBeCreatedFallsBackToMemory) {
    // A plain file in the place of a parent folder stops the folder from being created whoever
    // runs the test, root included.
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
    // 0555 leaves reading and entering the folder but no right to create, rename or delete
    // anything in it.
    explicit ReadOnlyFolder(const fs::path& p) : path_(p) { chmod(p.c_str(), 0555); }
    ~ReadOnlyFolder() { chmod(path_.c_str(), 0755); }
    /// False when the process may write anyway (running as root).
    bool Effective() const { return access(path_.c_str(), W_OK) != 0; }

private:
    // Kept so that the destructor can find the folder again.
    fs::path path_;
};

TEST_F(PlayerPrefsTest, ReadOnlyFolderFallsBackToMemoryKeepingWhatIsStored) {
    fs::create_directories(folder);
    // A second store next to the usual path, so one test covers both a file that exists and one
    // that would have to be created.
    fs::path stored = folder / "existing.sqlite3";
    {
        auto prefs = PlayerPrefs::Open(stored);
        prefs->SetString("alphabet_d", "1100");
    }
    const std::string original = ReadBytes(stored);
    // Comes after the setup writes above and before the stores below, so those stores are closed
    // before the rights come back.
    ReadOnlyFolder readOnly(folder);
    if (!readOnly.Effective()) GTEST_SKIP() << "the folder stays writable for this user (root)";

    auto fresh = PlayerPrefs::Open(file);  // nothing there yet, and it cannot be created
    EXPECT_FALSE(fresh->IsPersistent());
    fresh->SetInt("x", 5);
    EXPECT_EQ(fresh->GetInt("x"), 5);

    auto existing = PlayerPrefs::Open(stored);  // readable, not writable: its values stay visible
    EXPECT_EQ(existing->GetString("alphabet_d"), "1100");
    // Works in memory on top of the stored value; the byte comparison at the end shows that the
    // file was left alone.
    existing->SetString("alphabet_d", "1110");
    EXPECT_EQ(existing->GetString("alphabet_d"), "1110");

    EXPECT_TRUE(log.Has(LogLevel::Error, "[PlayerPrefs] "));
    EXPECT_TRUE(log.Has(LogLevel::Warning, "in memory"));
    EXPECT_FALSE(log.Has(LogLevel::Warning, "moved aside"));  // nothing was judged damaged
    EXPECT_EQ(ReadBytes(stored), original);
    EXPECT_FALSE(fs::exists(file));
}

}  // namespace
