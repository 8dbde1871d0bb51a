#pragma once
// Where things live on disk: the user's data (stored preferences), the user's cache, and the
// resources shipped with the game. Every function here is pure path arithmetic plus environment
// and existence checks; none creates a folder.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {

class DataPaths {
public:
    /// Looks up an environment variable; nullopt when it is not set. Tests pass a table here
    /// instead of changing the process environment.
    using EnvLookup = std::function<std::optional<std::string>(const std::string& name)>;

    /// The process environment (getenv).
    static std::optional<std::string> ProcessEnvironment(const std::string& name);

    /// The user's data folder, first match wins:
    ///   1. `commandLineDir` (the `--data-dir DIR` value) when given and non-empty;
    ///   2. ZORBLY_DATA_HOME when set and non-empty;
    ///   3. $XDG_DATA_HOME/zorbly when XDG_DATA_HOME is set, non-empty and absolute (a relative
    ///      value is ignored, as the XDG base-directory rules require);
    ///   4. $HOME/.local/share/zorbly (HOME from the password database when unset or relative).
    /// Relative values of 1 and 2 are made absolute against the current directory now, so a later
    /// change of directory does not move the data. The result is always absolute.
    static std::filesystem::path ResolveDataDir(const std::optional<std::string>& commandLineDir);
    static std::filesystem::path ResolveDataDir(const std::optional<std::string>& commandLineDir,
                                                const EnvLookup& env);

    /// The user's cache folder, by the same rules with ZORBLY_CACHE_HOME, $XDG_CACHE_HOME/zorbly
    /// and $HOME/.cache/zorbly. `commandLineDir` is a `--cache-dir DIR` value, if the caller has one.
    static std::filesystem::path ResolveCacheDir(const std::optional<std::string>& commandLineDir);
    static std::filesystem::path ResolveCacheDir(const std::optional<std::string>& commandLineDir,
                                                 const EnvLookup& env);

    /// The stored-preferences file inside a data folder: dataDir / "prefs.sqlite3".
    static std::filesystem::path PrefsFile(const std::filesystem::path& dataDir);

    /// The shipped resources (`data/`), the first of these that exists: ZORBLY_DATA_DIR when set;
    /// `<directory of the running executable>/data`; the source tree's `data/` (built in). When
    /// none exists, logs an error and returns the first candidate, so that the caller's own
    /// "cannot read" message names a meaningful place.
    static std::filesystem::path ResourceDir();
    /// As above with an explicit environment and executable folder (empty: unknown).
    static std::filesystem::path ResourceDir(const EnvLookup& env,
                                             const std::filesystem::path& executableDir);

    /// The folder holding the running executable; empty when the platform cannot tell.
    static std::filesystem::path ExecutableDir();
};

}  // namespace engine
