#include "engine/PlayerPrefs.h"

#include <fcntl.h>
#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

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
/// Schema version in the header, for migrations to come. Set when the table is created.
constexpr int SCHEMA_VERSION = 1;

const char* const CREATE_TABLE =
    "CREATE TABLE IF NOT EXISTS prefs("
    "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, text TEXT, number INTEGER)";

struct Column {
    const char* name;
    const char* type;
    int pk;
};
const Column EXPECTED_COLUMNS[] = {
    {"key", "TEXT", 1}, {"kind", "INTEGER", 0}, {"text", "TEXT", 0}, {"number", "INTEGER", 0}};

/// Files SQLite may keep beside the database; they belong to it and move with it.
const char* const COMPANION_SUFFIXES[] = {"-journal", "-wal", "-shm"};

/// How long to wait for another process holding the file (a second copy of the game) before
/// treating the file as unavailable. Milliseconds.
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

/// A statement the store keeps for its whole life; a failure here leaves that operation inert.
Statement PrepareKept(sqlite3* db, const char* sql) {
    Statement s = Prepare(db, sql);
    if (!s) Log::Error("[PlayerPrefs] cannot prepare a statement: " + ErrorText(db));
    return s;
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

/// Checks that an opened file is sound and is ours, or empty enough to become ours.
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
    {
        Statement objects =
            Prepare(db, "SELECT type, name FROM sqlite_master WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\'");
        if (!objects) return FromFailure(db, sqlite3_errcode(db), "reading the schema");
        int rc;
        while ((rc = sqlite3_step(objects.get())) == SQLITE_ROW) {
            std::string type = ColumnText(objects.get(), 0), name = ColumnText(objects.get(), 1);
            if (type != "table" || name != "prefs") {
                return {Verdict::Damaged, "holds a foreign schema (" + type + " " + name + ")"};
            }
            hasTable = true;
        }
        if (rc != SQLITE_DONE) return FromFailure(db, rc, "reading the schema");
    }
    if (hasTable) {
        Statement info = Prepare(db, "PRAGMA table_info(prefs)");
        if (!info) return FromFailure(db, sqlite3_errcode(db), "reading the schema");
        size_t n = 0;
        int rc;
        bool same = true;
        while ((rc = sqlite3_step(info.get())) == SQLITE_ROW) {
            if (n < std::size(EXPECTED_COLUMNS)) {
                const Column& want = EXPECTED_COLUMNS[n];
                same = same && ColumnText(info.get(), 1) == want.name &&
                       sqlite3_stricmp(ColumnText(info.get(), 2).c_str(), want.type) == 0 &&
                       sqlite3_column_int(info.get(), 5) == want.pk;
            }
            ++n;
        }
        if (rc != SQLITE_DONE) return FromFailure(db, rc, "reading the schema");
        if (!same || n != std::size(EXPECTED_COLUMNS)) {
            return {Verdict::Damaged, "holds a foreign schema (prefs table with other columns)"};
        }
    }
    return {Verdict::Usable, ""};
}

/// Makes the connection ours: journal settings, the table, the header stamp. The stamp is written
/// on every open on purpose, so that an unwritable file (read-only folder or file, full disk) is
/// found now rather than at the first setter.
bool MakeReady(sqlite3* db, std::string* error) {
    // DELETE journal with synchronous=FULL: the store is tiny and written a few times a session,
    // so WAL's cheaper commits buy nothing, while with a rollback journal each commit leaves the
    // whole truth in the one file: nothing to checkpoint (Save() has no work), no -wal/-shm pair to
    // lose when the file is copied, no shared-memory file that some sandboxed or network storage
    // cannot map. A commit cut short by a crash is rolled back from the journal at the next open.
    if (!Exec(db, "PRAGMA journal_mode=DELETE", error)) return false;
    if (!Exec(db, "PRAGMA synchronous=FULL", error)) return false;
    if (!Exec(db, "BEGIN IMMEDIATE", error)) return false;
    bool created = false;
    {
        Statement exists = Prepare(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'prefs'");
        int rc = exists ? sqlite3_step(exists.get()) : sqlite3_errcode(db);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
            *error = ErrorText(db);
            Exec(db, "ROLLBACK", nullptr);
            return false;
        }
        created = rc == SQLITE_DONE;
    }
    const std::string stamp = "PRAGMA application_id=" + std::to_string(APPLICATION_ID);
    bool ok = Exec(db, CREATE_TABLE, error) && Exec(db, stamp.c_str(), error);
    if (ok && created) {
        ok = Exec(db, ("PRAGMA user_version=" + std::to_string(SCHEMA_VERSION)).c_str(), error);
    }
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

}  // namespace

// ---------------------------------------------------------------------------------------------
// The store
// ---------------------------------------------------------------------------------------------

struct PlayerPrefs::Impl {
    Database db;
    bool persistent = false;
    std::string where;  // for messages: the file, or "memory"
    Statement get, set, remove, removeAll, keys;

    Impl(Database database, bool isPersistent, std::string name)
        : db(std::move(database)), persistent(isPersistent), where(std::move(name)) {
        if (!db) return;
        get = PrepareKept(db.get(), "SELECT kind, text, number FROM prefs WHERE key = ?1");
        set = PrepareKept(db.get(),
                          "INSERT OR REPLACE INTO prefs(key, kind, text, number) VALUES(?1, ?2, ?3, ?4)");
        remove = PrepareKept(db.get(), "DELETE FROM prefs WHERE key = ?1");
        removeAll = PrepareKept(db.get(), "DELETE FROM prefs");
        keys = PrepareKept(db.get(), "SELECT key FROM prefs ORDER BY key");
    }

    /// Runs a write statement to completion; each runs in its own autocommit transaction, so it is
    /// on disk (synchronous=FULL) when this returns.
    void RunWrite(sqlite3_stmt* s, const std::string& what) {
        if (!s) return;
        int rc = sqlite3_step(s);
        if (rc != SQLITE_DONE) {
            Log::Error("[PlayerPrefs] could not " + what + " in " + where + ": " + ErrorText(db.get()));
        }
    }

    struct Value {
        int kind;
        std::string text;
        sqlite3_int64 number;
    };

    std::optional<Value> Read(const std::string& key) const {
        if (!get) return std::nullopt;
        StatementUse use(get.get());
        BindText(get.get(), 1, key);
        int rc = sqlite3_step(get.get());
        if (rc == SQLITE_ROW) {
            return Value{sqlite3_column_int(get.get(), 0), ColumnText(get.get(), 1),
                         sqlite3_column_int64(get.get(), 2)};
        }
        if (rc != SQLITE_DONE) {
            Log::Error("[PlayerPrefs] could not read \"" + key + "\": " + ErrorText(db.get()));
        }
        return std::nullopt;
    }

    void Write(const std::string& key, int kind, const std::string* text, const int* number) {
        if (!set) return;
        StatementUse use(set.get());
        BindText(set.get(), 1, key);
        sqlite3_bind_int(set.get(), 2, kind);
        if (text) BindText(set.get(), 3, *text);
        if (number) sqlite3_bind_int(set.get(), 4, *number);
        RunWrite(set.get(), "store \"" + key + "\"");
    }

    /// An in-memory store, optionally starting with the contents of `source`.
    static std::unique_ptr<Impl> Memory(sqlite3* source) {
        std::string error;
        Database db = OpenConnection(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, &error);
        if (db && source) {
            sqlite3_backup* copy = sqlite3_backup_init(db.get(), "main", source, "main");
            int rc = copy ? sqlite3_backup_step(copy, -1) : SQLITE_ERROR;
            sqlite3_backup_finish(copy);
            if (rc != SQLITE_DONE) {
                Log::Error("[PlayerPrefs] could not copy the stored preferences into memory: " +
                           std::string(sqlite3_errstr(rc)));
                Exec(db.get(), "DROP TABLE IF EXISTS prefs", nullptr);
            }
        }
        if (db && !MakeReady(db.get(), &error)) db.reset();
        if (!db) {
            Log::Error("[PlayerPrefs] cannot create even an in-memory store (" + error +
                       "); nothing is kept");
        }
        return std::make_unique<Impl>(std::move(db), false, "memory");
    }
};

PlayerPrefs::PlayerPrefs(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
PlayerPrefs::~PlayerPrefs() = default;

std::unique_ptr<PlayerPrefs> PlayerPrefs::OpenInMemory() {
    return std::unique_ptr<PlayerPrefs>(new PlayerPrefs(Impl::Memory(nullptr)));
}

std::unique_ptr<PlayerPrefs> PlayerPrefs::Open(const fs::path& file) {
    auto inMemory = [](sqlite3* source = nullptr) {
        return std::unique_ptr<PlayerPrefs>(new PlayerPrefs(Impl::Memory(source)));
    };
    const std::string name = file.string();
    const char* const MEMORY_NOTE =
        "; keeping preferences in memory for this session, changes will not be kept";

    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    if (ec) {
        Log::Error("[PlayerPrefs] cannot create the folder of " + name + " (" + ec.message() + ")" +
                   MEMORY_NOTE);
        return inMemory();
    }

    std::string reason;
    FileState state = Sniff(file, &reason);
    if (state == FileState::Empty || state == FileState::SqliteHeader) {
        Database db = OpenConnection(name, SQLITE_OPEN_READWRITE, &reason);
        Judgement judgement =
            db ? Judge(db.get()) : Judgement{Verdict::Damaged, "cannot be opened (" + reason + ")"};
        if (judgement.verdict == Verdict::Unavailable) {
            Log::Error("[PlayerPrefs] " + name + " cannot be used (" + judgement.reason +
                       "); it is left as it is" + MEMORY_NOTE);
            return inMemory();
        }
        if (judgement.verdict == Verdict::Usable) {
            if (!MakeReady(db.get(), &reason)) {
                Log::Error("[PlayerPrefs] " + name + " cannot be written (" + reason +
                           "); using its contents in memory for this session, changes will not be kept");
                return inMemory(db.get());
            }
            return std::unique_ptr<PlayerPrefs>(
                new PlayerPrefs(std::make_unique<Impl>(std::move(db), true, name)));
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
            return inMemory();
        }
        Log::Warning("[PlayerPrefs] " + name + " " + reason + "; moved aside to " + aside->string() +
                     "; starting a fresh store");
    }

    Database db = OpenConnection(name, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, &reason);
    if (!db || !MakeReady(db.get(), &reason)) {
        Log::Error("[PlayerPrefs] cannot create " + name + " (" + reason + ")" + MEMORY_NOTE);
        return inMemory();
    }
    return std::unique_ptr<PlayerPrefs>(new PlayerPrefs(std::make_unique<Impl>(std::move(db), true, name)));
}

bool PlayerPrefs::IsPersistent() const {
    return impl_->persistent;
}

bool PlayerPrefs::HasKey(const std::string& key) const {
    return impl_->Read(key).has_value();
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) const {
    auto value = impl_->Read(key);
    return value && value->kind == KIND_STRING ? value->text : defaultValue;
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    impl_->Write(key, KIND_STRING, &value, nullptr);
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) const {
    auto value = impl_->Read(key);
    if (!value || value->kind != KIND_INT) return defaultValue;
    if (value->number < INT_MIN || value->number > INT_MAX) {
        Log::Warning("[PlayerPrefs] \"" + key + "\" holds " + std::to_string(value->number) +
                     ", which is out of range; using the default");
        return defaultValue;
    }
    return static_cast<int>(value->number);
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    impl_->Write(key, KIND_INT, nullptr, &value);
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    if (!impl_->remove) return;
    StatementUse use(impl_->remove.get());
    BindText(impl_->remove.get(), 1, key);
    impl_->RunWrite(impl_->remove.get(), "delete \"" + key + "\"");
}

void PlayerPrefs::DeleteAll() {
    if (!impl_->removeAll) return;
    StatementUse use(impl_->removeAll.get());
    impl_->RunWrite(impl_->removeAll.get(), "delete every key");
}

void PlayerPrefs::Save() {
    // Nothing is pending: each setter committed its own transaction with a full sync.
}

std::vector<std::string> PlayerPrefs::Keys() const {
    std::vector<std::string> result;
    if (!impl_->keys) return result;
    StatementUse use(impl_->keys.get());
    int rc;
    while ((rc = sqlite3_step(impl_->keys.get())) == SQLITE_ROW) {
        result.push_back(ColumnText(impl_->keys.get(), 0));
    }
    if (rc != SQLITE_DONE) Log::Error("[PlayerPrefs] could not list the keys: " + ErrorText(impl_->db.get()));
    return result;
}

}  // namespace engine
