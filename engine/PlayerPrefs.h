#pragma once
// Stored preferences: a persistent key-value store of strings and integers in one SQLite file.
//
// Contract:
// - Every setter has committed its change to disk when it returns; Save() exists for callers
//   that want to say "flush now" and has nothing left to do.
// - A key holds either a string or an integer. Setting a key with the other kind replaces it;
//   reading it as the wrong kind gives the caller's default; HasKey is true for either kind.
// - Opening never fails: a damaged or foreign file is renamed aside (never deleted) and a fresh
//   store takes its place; when nothing can be written at all, the store lives in memory for this
//   session (IsPersistent() is false) and an error is logged.
// - Failures while reading or writing log "[PlayerPrefs] ..." and return the default / leave the
//   store as it was; nothing is thrown.
// - One instance per file; use it from one thread (the main thread).
#include <filesystem>
#include <memory>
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

    /// True while the store writes to its file; false for the in-memory fallback.
    bool IsPersistent() const;

    bool HasKey(const std::string& key) const;
    /// The string stored under `key`, or `defaultValue` when the key is absent or holds an integer.
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    void SetString(const std::string& key, const std::string& value);
    /// The integer stored under `key`, or `defaultValue` when the key is absent or holds a string.
    int GetInt(const std::string& key, int defaultValue = 0) const;
    void SetInt(const std::string& key, int value);
    void DeleteKey(const std::string& key);
    void DeleteAll();
    /// Kept for callers; every write is already durable when its setter returns.
    void Save();

    /// Every stored key, sorted by byte value (tools and tests).
    std::vector<std::string> Keys() const;

private:
    struct Impl;
    explicit PlayerPrefs(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
