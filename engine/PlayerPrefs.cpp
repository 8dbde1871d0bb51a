#include "engine/PlayerPrefs.h"

#include <fcntl.h>
#include <sqlite3.h>

#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <system_error>
#include <thread>

#include "engine/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// ---------------------------------------------------------------------------------------------
// Format of the file
// ---------------------------------------------------------------------------------------------

// One row per key. `kind` says which of `text` / `number` holds the value; the other is NULL.
constexpr int KIND_STRING = 1;
constexpr int KIND_INT = 2;

/// Written into the database header so that tools (and we) can tell our file from any other
/// SQLite file: "ZORB".
constexpr int APPLICATION_ID = 0x5A4F5242;
/// Schema version in the header (user_version), for migrations to come. Set when the table is
/// created; a higher number (a later version's file) is kept, and the file is still read.
constexpr int SCHEMA_VERSION = 1;

const char* const CREATE_TABLE =
    "CREATE TABLE IF NOT EXISTS prefs("
    "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, text TEXT, number INTEGER)";

/// The columns this version reads and writes. A later version may add columns, tables and
/// indexes; they are kept as they are.
const char* const REQUIRED_COLUMNS[] = {"key", "kind", "text", "number"};

/// Files SQLite may keep beside the database; they belong to it and move with it.
const char* const COMPANION_SUFFIXES[] = {"-journal", "-wal", "-shm"};

/// How long to wait for another process holding the file (a second copy of the game) before
/// reading a copy of it instead. Milliseconds.
constexpr int BUSY_TIMEOUT_MS = 2000;

// ---------------------------------------------------------------------------------------------
// SQLite handles
// ---------------------------------------------------------------------------------------------

struct DbCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Database = std::unique_ptr<sqlite3, DbCloser>;

struct StatementFinalizer {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

/// Resets a cached statement and drops its bindings when the scope ends, so the next use starts
/// clean and no read transaction is left open.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* s) : s_(s) {}
    ~StatementUse() {
        sqlite3_reset(s_);
        sqlite3_clear_bindings(s_);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* s_;
};

std::string ErrorText(sqlite3* db) {
    return db ? sqlite3_errmsg(db) : "out of memory";
}

bool Exec(sqlite3* db, const char* sql, std::string* error) {
    char* message = nullptr;
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    if (rc != SQLITE_OK && error) *error = message ? message : sqlite3_errstr(rc);
    sqlite3_free(message);
    return rc == SQLITE_OK;
}

/// Null on failure; the caller reports it with the connection's error.
Statement Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    return Statement(raw);
}

/// SQLite's multi-line reports as one log line.
std::string OneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

void BindText(sqlite3_stmt* s, int index, const std::string& text) {
    sqlite3_bind_text64(s, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

std::string ColumnText(sqlite3_stmt* s, int index) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, index));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(s, index))) : std::string();
}

/// Opens a connection; on failure returns null and the reason.
Database OpenConnection(const std::string& name, int flags, std::string* error) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
    Database db(raw);
    if (rc != SQLITE_OK) {
        if (error) *error = ErrorText(raw);
        return nullptr;
    }
    sqlite3_busy_timeout(db.get(), BUSY_TIMEOUT_MS);
    sqlite3_extended_result_codes(db.get(), 1);
    return db;
}

// ---------------------------------------------------------------------------------------------
// Judging an existing file
// ---------------------------------------------------------------------------------------------

enum class FileState { Missing, Empty, SqliteHeader, NotADatabase, Unreadable };

/// Looks at the file before SQLite does. A file that does not start with the SQLite header is
/// moved aside untouched: handing it to SQLite first could make it act on companion files
/// (replay or drop a journal) that belong to whatever the file really is.
FileState Sniff(const fs::path& file, std::string* reason) {
    std::error_code ec;
    auto status = fs::symlink_status(file, ec);
    if (ec || status.type() == fs::file_type::not_found) {
        if (!ec || ec == std::errc::no_such_file_or_directory) return FileState::Missing;
        *reason = "cannot be examined: " + ec.message();
        return FileState::Unreadable;
    }
    if (fs::is_symlink(status)) status = fs::status(file, ec);
    if (ec || !fs::is_regular_file(status)) {
        *reason = "is not a regular file";
        return FileState::NotADatabase;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        *reason = "cannot be read";
        return FileState::Unreadable;
    }
    static constexpr char HEADER[] = "SQLite format 3";  // 16 bytes with its NUL
    char head[sizeof HEADER] = {};
    in.read(head, sizeof head);
    auto got = in.gcount();
    if (got == 0) return FileState::Empty;
    if (got == static_cast<std::streamsize>(sizeof head) && std::equal(head, head + sizeof head, HEADER)) {
        return FileState::SqliteHeader;
    }
    *reason = "is not a database";
    return FileState::NotADatabase;
}

enum class Verdict { Usable, Damaged, Unavailable };

struct Judgement {
    Verdict verdict;
    /// Damaged: completes "<file> ...", e.g. "is not a database". Unavailable: the cause.
    std::string reason;
};

/// Damaged when SQLite calls the file malformed or not a database; anything else (locked by
/// another process, I/O error, out of memory) says nothing about the file, which is then left
/// alone.
Judgement FromFailure(sqlite3* db, int rc, const std::string& what) {
    int primary = rc & 0xff;
    std::string cause = what + ": " + OneLine(ErrorText(db));
    if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) {
        return {Verdict::Damaged, "is damaged (" + cause + ")"};
    }
    return {Verdict::Unavailable, cause};
}

/// Checks that an opened file is sound and holds our key-value table, or is empty enough to get
/// one. Whatever else a later version keeps in the file (tables, columns, indexes) is left alone.
Judgement Judge(sqlite3* db) {
    {
        Statement check = Prepare(db, "PRAGMA integrity_check(1)");
        if (!check) return FromFailure(db, sqlite3_errcode(db), "integrity check");
        int rc = sqlite3_step(check.get());
        if (rc != SQLITE_ROW) return FromFailure(db, rc, "integrity check");
        std::string result = ColumnText(check.get(), 0);
        if (result != "ok") return {Verdict::Damaged, "failed its integrity check (" + OneLine(result) + ")"};
    }
    {
        Statement id = Prepare(db, "PRAGMA application_id");
        int rc = id ? sqlite3_step(id.get()) : sqlite3_errcode(db);
        if (rc != SQLITE_ROW) return FromFailure(db, rc, "reading the header");
        int appId = sqlite3_column_int(id.get(), 0);
        if (appId != 0 && appId != APPLICATION_ID) {
            return {Verdict::Damaged, "belongs to another application"};
        }
    }
    bool hasTable = false;
    std::string other;
    {
        Statement objects = Prepare(db,
                                    "SELECT type, name FROM sqlite_master WHERE type = 'table' AND name NOT "
                                    "LIKE 'sqlite\\_%' ESCAPE '\\'");
        if (!objects) return FromFailure(db, sqlite3_errcode(db), "reading the schema");
        int rc;
        while ((rc = sqlite3_step(objects.get())) == SQLITE_ROW) {
            std::string name = ColumnText(objects.get(), 1);
            if (name == "prefs")
                hasTable = true;
            else if (other.empty())
                other = name;
        }
        if (rc != SQLITE_DONE) return FromFailure(db, rc, "reading the schema");
    }
    if (!hasTable) {
        // Tables but none of ours: another program's database, nothing here to read.
        if (!other.empty()) return {Verdict::Damaged, "holds a foreign schema (table " + other + ")"};
        return {Verdict::Usable, ""};
    }
    Statement info = Prepare(db, "PRAGMA table_info(prefs)");
    if (!info) return FromFailure(db, sqlite3_errcode(db), "reading the schema");
    std::set<std::string> columns;
    int rc;
    while ((rc = sqlite3_step(info.get())) == SQLITE_ROW) columns.insert(ColumnText(info.get(), 1));
    if (rc != SQLITE_DONE) return FromFailure(db, rc, "reading the schema");
    for (const char* want : REQUIRED_COLUMNS) {
        if (!columns.count(want)) {
            return {Verdict::Damaged,
                    "holds a foreign schema (prefs table without the column " + std::string(want) + ")"};
        }
    }
    return {Verdict::Usable, ""};
}

/// Connection settings; they change nothing in the file.
bool Configure(sqlite3* db, std::string* error) {
    // DELETE journal with synchronous=FULL: the store is tiny and written a few times a session,
    // so WAL's cheaper commits buy nothing, while with a rollback journal each commit leaves the
    // whole truth in the one file: nothing to checkpoint (Save() has no work), no -wal/-shm pair to
    // lose when the file is copied, no shared-memory file that some sandboxed or network storage
    // cannot map. A commit cut short by a crash or a power cut is rolled back from the journal at
    // the next open: FULL syncs the journal before the file is changed and the file before the
    // journal is deleted. A file a later version switched to WAL stays in WAL (equally safe).
    Statement mode = Prepare(db, "PRAGMA journal_mode");
    const bool wal = mode && sqlite3_step(mode.get()) == SQLITE_ROW && ColumnText(mode.get(), 0) == "wal";
    mode.reset();
    if (!wal && !Exec(db, "PRAGMA journal_mode=DELETE", error)) return false;
    return Exec(db, "PRAGMA synchronous=FULL", error);
}

int PragmaInt(sqlite3* db, const char* pragma) {
    Statement s = Prepare(db, pragma);
    return s && sqlite3_step(s.get()) == SQLITE_ROW ? sqlite3_column_int(s.get(), 0) : 0;
}

/// Creates the table and stamps the header when the file lacks them; a file that has them is not
/// written to at all (a start writes nothing).
bool MakeReady(sqlite3* db, std::string* error) {
    Statement exists = Prepare(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'prefs'");
    int rc = exists ? sqlite3_step(exists.get()) : sqlite3_errcode(db);
    exists.reset();
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        *error = ErrorText(db);
        return false;
    }
    const bool created = rc == SQLITE_DONE;
    const bool stamped = PragmaInt(db, "PRAGMA application_id") == APPLICATION_ID;
    const int version = PragmaInt(db, "PRAGMA user_version");
    if (!created && stamped && version != 0) return true;
    if (!Exec(db, "BEGIN IMMEDIATE", error)) return false;
    bool ok = Exec(db, CREATE_TABLE, error);
    if (ok && !stamped)
        ok = Exec(db, ("PRAGMA application_id=" + std::to_string(APPLICATION_ID)).c_str(), error);
    // A newer version's number is kept: it says what else the file holds.
    if (ok && version == 0)
        ok = Exec(db, ("PRAGMA user_version=" + std::to_string(SCHEMA_VERSION)).c_str(), error);
    ok = ok && Exec(db, "COMMIT", error);
    if (!ok) Exec(db, "ROLLBACK", nullptr);
    return ok;
}

// ---------------------------------------------------------------------------------------------
// Moving a damaged file aside
// ---------------------------------------------------------------------------------------------

std::string UtcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

fs::path WithSuffix(const fs::path& p, const std::string& suffix) {
    fs::path result = p;
    result += suffix;
    return result;
}

bool PathExists(const fs::path& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

/// Renames without ever replacing an existing target.
std::error_code RenameNoReplace(const fs::path& from, const fs::path& to) {
#if defined(__linux__) && defined(RENAME_NOREPLACE)
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return {};
    if (errno != EINVAL && errno != ENOSYS) return {errno, std::generic_category()};
        // The filesystem cannot refuse replacement itself; check first (one process owns this file).
#endif
    if (PathExists(to)) return std::make_error_code(std::errc::file_exists);
    std::error_code ec;
    fs::rename(from, to, ec);
    return ec;
}

/// Renames `file` and its companions to "<file>.corrupt-<UTC stamp>[-n]" (companions keep their
/// suffix after it, so SQLite finds them if someone opens the moved file). Returns the new name
/// of `file`, or nullopt with the reason when `file` or a companion could not be moved.
std::optional<fs::path> MoveAside(const fs::path& file, std::string* error) {
    const std::string base = ".corrupt-" + UtcStamp();
    fs::path aside;
    for (int n = 0;; ++n) {
        if (n > 1000) {
            *error = "no free name for it";
            return std::nullopt;
        }
        aside = WithSuffix(file, n == 0 ? base : base + "-" + std::to_string(n));
        bool taken = false;
        for (const char* suffix : COMPANION_SUFFIXES) taken = taken || PathExists(WithSuffix(aside, suffix));
        if (taken) continue;
        std::error_code ec = RenameNoReplace(file, aside);
        if (!ec) break;
        if (ec == std::errc::file_exists) continue;
        *error = "cannot rename it: " + ec.message();
        return std::nullopt;
    }
    for (const char* suffix : COMPANION_SUFFIXES) {
        fs::path companion = WithSuffix(file, suffix);
        if (!PathExists(companion)) continue;
        if (std::error_code ec = RenameNoReplace(companion, WithSuffix(aside, suffix))) {
            // A journal left behind would be replayed into the fresh store; do not start one.
            *error = "moved it to " + aside.string() + " but cannot move " + companion.string() + ": " +
                     ec.message();
            return std::nullopt;
        }
    }
    return aside;
}

// ---------------------------------------------------------------------------------------------
// The contents
// ---------------------------------------------------------------------------------------------

struct Value {
    int kind = KIND_STRING;
    std::string text;
    sqlite3_int64 number = 0;
    bool operator==(const Value&) const = default;
};
using Values = std::map<std::string, Value, std::less<>>;

/// Reads every row of the key-value table (none when the table does not exist yet).
bool LoadValues(sqlite3* db, Values& out, std::string* error) {
    out.clear();
    Statement exists = Prepare(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'prefs'");
    if (!exists || sqlite3_step(exists.get()) != SQLITE_ROW) return true;
    Statement rows = Prepare(db, "SELECT key, kind, text, number FROM prefs");
    if (!rows) {
        *error = ErrorText(db);
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
        out[ColumnText(rows.get(), 0)] = Value{sqlite3_column_int(rows.get(), 1), ColumnText(rows.get(), 2),
                                               sqlite3_column_int64(rows.get(), 3)};
    }
    if (rc != SQLITE_DONE) {
        *error = ErrorText(db);
        return false;
    }
    return true;
}

/// The committed contents of a file this process cannot open in place (held by another process,
/// or a hot journal that cannot be rolled back where it lies): the file and its journal are
/// copied into a private folder, where SQLite rolls the journal back, and read there. The copy is
/// retried a few times in case it caught the other process mid-commit.
std::optional<Values> ReadSnapshot(const fs::path& file, std::string* error) {
    std::error_code ec;
    std::string pattern = (fs::temp_directory_path(ec) / "zorbly-prefs-XXXXXX").string();
    if (ec || !mkdtemp(pattern.data())) {
        *error = "no private folder to read a copy in";
        return std::nullopt;
    }
    const fs::path folder = pattern;
    const fs::path copy = folder / "prefs.sqlite3";
    std::optional<Values> result;
    for (int attempt = 0; attempt < 3 && !result; ++attempt) {
        if (attempt > 0) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        fs::remove_all(folder, ec);
        fs::create_directories(folder, ec);
        // The journal first: a commit that ends between the two copies leaves a journal with no
        // effect, never changed pages without their journal.
        for (const char* suffix : COMPANION_SUFFIXES) {
            if (std::string_view(suffix) == "-shm") continue;
            if (PathExists(WithSuffix(file, suffix)))
                fs::copy_file(WithSuffix(file, suffix), WithSuffix(copy, suffix), ec);
        }
        if (!fs::copy_file(file, copy, ec)) {
            *error = "cannot copy it: " + ec.message();
            continue;
        }
        Database db = OpenConnection(copy.string(), SQLITE_OPEN_READWRITE, error);
        if (!db) continue;
        Judgement judgement = Judge(db.get());
        if (judgement.verdict != Verdict::Usable) {
            *error = "its copy " + judgement.reason;
            continue;
        }
        Values values;
        if (LoadValues(db.get(), values, error)) result = std::move(values);
    }
    fs::remove_all(folder, ec);
    return result;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The store
// ---------------------------------------------------------------------------------------------

struct PlayerPrefs::Impl {
    enum class Mode { Persistent, SessionOnly, Memory };

    Mode mode = Mode::Memory;
    Database db;                               // Persistent only
    std::string where;                         // for messages: the file, or "memory"
    std::string note;                          // SessionOnly: why changes are not written
    Values values;                             // the store as this session sees it
    std::set<std::string, std::less<>> dirty;  // keys whose value (or absence) is not on disk yet
    bool clearPending = false;                 // a delete-all not on disk yet
    bool warned = false;                       // the one warning of a run of failed writes
    Statement upsert, remove, removeAll;
    std::vector<std::pair<int, WriteObserver>> observers;
    int nextObserver = 1;

    static std::unique_ptr<Impl> Memory(Values contents = {}, std::string reason = "",
                                        std::string name = "memory") {
        auto impl = std::make_unique<Impl>();
        impl->mode = reason.empty() ? Mode::Memory : Mode::SessionOnly;
        impl->values = std::move(contents);
        impl->note = std::move(reason);
        impl->where = std::move(name);
        return impl;
    }
    static std::unique_ptr<Impl> File(Database database, Values contents, std::string name) {
        auto impl = std::make_unique<Impl>();
        impl->mode = Mode::Persistent;
        impl->db = std::move(database);
        impl->values = std::move(contents);
        impl->where = std::move(name);
        return impl;
    }

    const Value* Find(std::string_view key) const {
        auto it = values.find(key);
        return it == values.end() ? nullptr : &it->second;
    }

    /// Writes everything not yet on disk in one transaction. On failure the values stay in memory
    /// (what the session reads) and are written with the next change; one warning per run of
    /// failures. Returns whether the store's file now holds every value.
    bool Commit() {
        if (mode != Mode::Persistent) return false;
        if (dirty.empty() && !clearPending) return true;
        std::string error;
        bool ok = Prepared(error) && Exec(db.get(), "BEGIN IMMEDIATE", &error);
        if (ok && clearPending) ok = Step(removeAll.get(), error);
        for (auto it = dirty.begin(); ok && it != dirty.end(); ++it) {
            if (const Value* v = Find(*it)) {
                StatementUse use(upsert.get());
                BindText(upsert.get(), 1, *it);
                sqlite3_bind_int(upsert.get(), 2, v->kind);
                if (v->kind == KIND_STRING) BindText(upsert.get(), 3, v->text);
                if (v->kind == KIND_INT) sqlite3_bind_int64(upsert.get(), 4, v->number);
                ok = Step(upsert.get(), error);
            } else {
                StatementUse use(remove.get());
                BindText(remove.get(), 1, *it);
                ok = Step(remove.get(), error);
            }
        }
        ok = ok && Exec(db.get(), "COMMIT", &error);
        if (!ok) {
            if (db && !sqlite3_get_autocommit(db.get())) Exec(db.get(), "ROLLBACK", nullptr);
            if (!warned) {
                warned = true;
                Log::Warning("[PlayerPrefs] could not write to " + where + " (" + OneLine(error) +
                             "); keeping the changes in memory for this session and trying again at "
                             "the next change");
            }
            return false;
        }
        dirty.clear();
        clearPending = false;
        if (warned) {
            warned = false;
            Log::Info("[PlayerPrefs] " + where + " holds every change again");
        }
        return true;
    }

    bool Prepared(std::string& error) {
        if (!upsert) {
            upsert =
                Prepare(db.get(),
                        "INSERT INTO prefs(key, kind, text, number) VALUES(?1, ?2, ?3, ?4) ON CONFLICT(key) "
                        "DO UPDATE SET kind = excluded.kind, text = excluded.text, number = excluded.number");
            remove = Prepare(db.get(), "DELETE FROM prefs WHERE key = ?1");
            removeAll = Prepare(db.get(), "DELETE FROM prefs");
        }
        if (upsert && remove && removeAll) return true;
        error = ErrorText(db.get());
        upsert.reset();
        return false;
    }

    bool Step(sqlite3_stmt* s, std::string& error) {
        if (sqlite3_step(s) == SQLITE_DONE) {
            sqlite3_reset(s);
            return true;
        }
        error = ErrorText(db.get());
        sqlite3_reset(s);
        return false;
    }

    void Set(const std::string& key, Value value) {
        if (const Value* old = Find(key); old && *old == value) return;  // unchanged: nothing to write
        values[key] = value;
        dirty.insert(key);
        const bool saved = Commit();
        WriteEvent e{.action = WriteEvent::Action::Set, .key = key, .saved = saved};
        if (value.kind == KIND_INT)
            e.number = static_cast<int>(value.number);
        else
            e.text = value.text;
        Notify(e);
    }

    void Notify(const WriteEvent& e) {
        auto copy = observers;  // an observer may remove itself
        for (auto& [id, observer] : copy)
            if (observer) observer(e);
    }
};

PlayerPrefs::PlayerPrefs(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
PlayerPrefs::~PlayerPrefs() = default;

std::unique_ptr<PlayerPrefs> PlayerPrefs::OpenInMemory() {
    return std::unique_ptr<PlayerPrefs>(new PlayerPrefs(Impl::Memory()));
}

std::unique_ptr<PlayerPrefs> PlayerPrefs::Open(const fs::path& file) {
    auto make = [](std::unique_ptr<Impl> impl) {
        return std::unique_ptr<PlayerPrefs>(new PlayerPrefs(std::move(impl)));
    };
    const std::string name = file.string();
    const char* const MEMORY_NOTE =
        "; keeping preferences in memory for this session, changes will not be kept";
    // What cannot be opened in place is read from a copy; the session then keeps its changes in
    // memory and leaves the file to whoever holds it.
    auto sessionOnly = [&](const std::string& cause) {
        std::string error;
        if (auto values = ReadSnapshot(file, &error)) {
            std::string note = name + " cannot be written (" + cause + ")";
            Log::Warning("[PlayerPrefs] " + note +
                         "; read what it holds, changes are kept in memory for this session only");
            return make(Impl::Memory(std::move(*values), note, name));
        }
        Log::Error("[PlayerPrefs] " + name + " cannot be read (" + cause + "; " + error +
                   "); it is left as it is" + MEMORY_NOTE);
        return make(Impl::Memory({}, name + " cannot be read (" + cause + ")", name));
    };

    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    if (ec) {
        Log::Error("[PlayerPrefs] cannot create the folder of " + name + " (" + ec.message() + ")" +
                   MEMORY_NOTE);
        return make(
            Impl::Memory({}, "the folder of " + name + " cannot be created (" + ec.message() + ")", name));
    }

    std::string reason;
    FileState state = Sniff(file, &reason);
    if (state == FileState::Unreadable) return sessionOnly(reason);
    if (state == FileState::Empty || state == FileState::SqliteHeader) {
        Database db = OpenConnection(name, SQLITE_OPEN_READWRITE, &reason);
        Judgement judgement =
            db ? Judge(db.get()) : Judgement{Verdict::Unavailable, "cannot be opened (" + reason + ")"};
        if (judgement.verdict == Verdict::Unavailable) {
            db.reset();
            return sessionOnly(judgement.reason);
        }
        if (judgement.verdict == Verdict::Usable) {
            Values values;
            if (!LoadValues(db.get(), values, &reason)) {
                db.reset();
                return sessionOnly(reason);
            }
            if (sqlite3_db_readonly(db.get(), "main") == 1) {
                std::string note = name + " is read-only";
                Log::Warning("[PlayerPrefs] " + note +
                             "; read what it holds, changes are kept in memory for this session only");
                return make(Impl::Memory(std::move(values), note, name));
            }
            if (!Configure(db.get(), &reason) || !MakeReady(db.get(), &reason)) {
                std::string note = name + " cannot be written (" + OneLine(reason) + ")";
                Log::Warning("[PlayerPrefs] " + note +
                             "; read what it holds, changes are kept in memory for this session only");
                return make(Impl::Memory(std::move(values), note, name));
            }
            return make(Impl::File(std::move(db), std::move(values), name));
        }
        reason = judgement.reason;
        db.reset();  // release the file before it is renamed
        state = FileState::NotADatabase;
    }
    if (state != FileState::Missing) {
        std::string error;
        std::optional<fs::path> aside = MoveAside(file, &error);
        if (!aside) {
            Log::Error("[PlayerPrefs] " + name + " " + reason + " and could not be moved aside (" + error +
                       ")" + MEMORY_NOTE);
            return make(Impl::Memory({}, name + " " + reason, name));
        }
        Log::Warning("[PlayerPrefs] " + name + " " + reason + "; moved aside to " + aside->string() +
                     "; starting a fresh store");
    }

    Database db = OpenConnection(name, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, &reason);
    if (!db || !Configure(db.get(), &reason) || !MakeReady(db.get(), &reason)) {
        db.reset();
        Log::Error("[PlayerPrefs] cannot create " + name + " (" + OneLine(reason) + ")" + MEMORY_NOTE);
        return make(Impl::Memory({}, name + " cannot be created (" + OneLine(reason) + ")", name));
    }
    return make(Impl::File(std::move(db), {}, name));
}

bool PlayerPrefs::IsPersistent() const {
    return impl_->mode == Impl::Mode::Persistent;
}

const std::string& PlayerPrefs::SessionOnlyReason() const {
    return impl_->note;
}

bool PlayerPrefs::HasUnsavedChanges() const {
    return !impl_->dirty.empty() || impl_->clearPending;
}

bool PlayerPrefs::HasKey(const std::string& key) const {
    return impl_->Find(key) != nullptr;
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) const {
    const Value* value = impl_->Find(key);
    return value && value->kind == KIND_STRING ? value->text : defaultValue;
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    impl_->Set(key, Value{KIND_STRING, value, 0});
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) const {
    const Value* value = impl_->Find(key);
    if (!value || value->kind != KIND_INT) return defaultValue;
    if (value->number < INT_MIN || value->number > INT_MAX) {
        Log::Warning("[PlayerPrefs] \"" + key + "\" holds " + std::to_string(value->number) +
                     ", which is out of range; using the default");
        return defaultValue;
    }
    return static_cast<int>(value->number);
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    impl_->Set(key, Value{KIND_INT, "", value});
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    auto it = impl_->values.find(key);
    if (it == impl_->values.end()) return;
    impl_->values.erase(it);
    impl_->dirty.insert(key);
    const bool saved = impl_->Commit();
    impl_->Notify({.action = WriteEvent::Action::Delete, .key = key, .saved = saved});
}

void PlayerPrefs::DeleteAll() {
    impl_->values.clear();
    impl_->dirty.clear();
    impl_->clearPending = true;
    const bool saved = impl_->Commit();
    impl_->Notify({.action = WriteEvent::Action::DeleteAll, .saved = saved});
}

void PlayerPrefs::Save() {
    // Each change was committed with a full sync when it was made; one that failed is tried again.
    impl_->Commit();
}

std::vector<std::string> PlayerPrefs::Keys() const {
    std::vector<std::string> result;
    for (const auto& [key, value] : impl_->values) result.push_back(key);
    return result;
}

int PlayerPrefs::AddWriteObserver(WriteObserver observer) {
    const int id = impl_->nextObserver++;
    impl_->observers.emplace_back(id, std::move(observer));
    return id;
}

void PlayerPrefs::RemoveWriteObserver(int id) {
    auto& list = impl_->observers;
    list.erase(
        std::remove_if(list.begin(), list.end(), [id](const auto& entry) { return entry.first == id; }),
        list.end());
}

}  // namespace engine
