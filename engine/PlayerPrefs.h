#pragma once
// Stored preferences: a persistent key-value store of strings and integers in one SQLite file.
//
// Contract:
// - The whole store is read when it opens; reads come from memory and never fail.
// - Every setter has committed its change to disk when it returns (one transaction, full sync).
//   A setter that changes nothing writes nothing. When a write fails (a full disk, a folder made
//   read-only) the change is kept in memory, so the session goes on seeing it, one warning is
//   logged, and the change is written with the next one (or by Save()).
// - A key holds either a string or an integer. Setting a key with the other kind replaces it;
//   reading it as the wrong kind gives the caller's default; HasKey is true for either kind.
// - Opening never fails and never loses what can be read:
//   - a damaged or foreign file (not ours, no readable key-value table) is renamed aside, never
//     deleted, with a warning, and a fresh store takes its place;
//   - a file of a later version (more tables, columns or indexes, a higher user_version) is read
//     and written as usual; what this version does not know is left untouched;
//   - a file that cannot be opened in place (held by another process, read-only, a hot journal
//     that cannot be rolled back where it lies) is read from a copy; the session then keeps its
//     changes in memory (IsPersistent() is false, SessionOnlyReason() says why), with a warning;
//   - when nothing can be read either, the store starts empty in memory and an error is logged.
// - Nothing is thrown. One instance per file; use it from one thread (the main thread).
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class PlayerPrefs {
public:
    /// Opens or creates the store at `file`, creating missing parent folders.
    static std::unique_ptr<PlayerPrefs> Open(const std::filesystem::path& file);
    /// A store that lives only as long as the object (headless runs, tests).
    static std::unique_ptr<PlayerPrefs> OpenInMemory();

    ~PlayerPrefs();
    PlayerPrefs(const PlayerPrefs&) = delete;
    PlayerPrefs& operator=(const PlayerPrefs&) = delete;

    /// True while the store writes to its file; false for a store that lives in memory.
    bool IsPersistent() const;
    /// Why a store opened on a file keeps its changes in memory only; empty otherwise.
    const std::string& SessionOnlyReason() const;
    /// True while a change failed to reach the file and waits for the next write.
    bool HasUnsavedChanges() const;

    bool HasKey(const std::string& key) const;
    /// The string stored under `key`, or `defaultValue` when the key is absent or holds an integer.
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    void SetString(const std::string& key, const std::string& value);
    /// The integer stored under `key`, or `defaultValue` when the key is absent or holds a string.
    int GetInt(const std::string& key, int defaultValue = 0) const;
    void SetInt(const std::string& key, int value);
    void DeleteKey(const std::string& key);
    void DeleteAll();
    /// Every write is already durable when its setter returns; this retries one that failed.
    void Save();

    /// Every stored key, sorted by byte value (tools and tests).
    std::vector<std::string> Keys() const;

    /// A change as it is made: the trace of a scripted run records each one.
    struct WriteEvent {
        enum class Action { Set, Delete, DeleteAll };
        Action action = Action::Set;
        std::string key{};                  ///< empty for DeleteAll
        std::optional<std::string> text{};  ///< Set of a string
        std::optional<int> number{};        ///< Set of an integer
        bool saved = false;                 ///< the file holds it (false: kept in memory for now)
    };
    using WriteObserver = std::function<void(const WriteEvent&)>;
    /// Called after every change (not for a set that changes nothing); returns an id for Remove.
    int AddWriteObserver(WriteObserver observer);
    void RemoveWriteObserver(int id);

private:
    struct Impl;
    explicit PlayerPrefs(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
