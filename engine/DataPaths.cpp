/*
 * Works out the folders for user data, cache and shipped resources. Data and cache share one
 * resolver that tries the command line, then the program's own variable, then the XDG variable,
 * then a default under the home folder. Resources instead come from a candidate list tested for
 * existence. Variables are read through an injected lookup, and the short overloads supply the
 * process environment.
 */
#include "engine/DataPaths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>
#include <vector>

#include "engine/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

const char* const APP_FOLDER = "zorbly";

/// The variable's value when it is set and non-empty: an empty value means "unset" everywhere
/// here, since an empty path would silently resolve to the current directory.
std::optional<std::string> NonEmpty(const DataPaths::EnvLookup& env, const std::string& name) {
    // Calling an empty std::function would throw, so a missing lookup counts as no variables set.
    if (!env) return std::nullopt;
    auto value = env(name);
    if (!value || value->empty()) return std::nullopt;
    return value;
}

// Normalising is purely lexical: with /w as current directory, "a/../b" becomes /w/b without
// consulting symlinks. If the current directory cannot be read, p comes back unchanged.
fs::path MakeAbsolute(const fs::path& p) {
    std::error_code ec;
    fs::path result = fs::absolute(p, ec);
    return ec ? p : result.lexically_normal();
}

/// The user's home folder: HOME when absolute, else the password database, else the temporary
/// folder (a sandbox without a home still gets a place to write, and says so).
fs::path HomeDir(const DataPaths::EnvLookup& env) {
    if (auto home = NonEmpty(env, "HOME"); home && fs::path(*home).is_absolute()) return *home;
    // Backs the strings that `entry` points to, so it must live until pw_dir has been copied into
    // the returned path.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // getpwuid_r also returns 0 when the user has no entry, leaving `found` null, so both are
    // checked.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
        fs::path(found->pw_dir).is_absolute()) {
        return found->pw_dir;
    }
    std::error_code ec;
    fs::path temp = fs::temp_directory_path(ec);
    if (ec) temp = "/tmp";
    Log::Warning("[DataPaths] no home folder is known; using " + temp.string());
    return temp;
}

/// The shared resolution of the data and cache folders; `ownVar` is ZORBLY_*_HOME, `xdgVar` the
/// XDG base variable, `homeRelative` the XDG default under HOME.
fs::path Resolve(const std::optional<std::string>& commandLineDir, const DataPaths::EnvLookup& env,
                 const char* optionName, const std::string& ownVar, const std::string& xdgVar,
                 const fs::path& homeRelative) {
    // An option given but empty is warned about and falls through to the variables, as if it had
    // been absent.
    if (commandLineDir) {
        if (!commandLineDir->empty()) return MakeAbsolute(*commandLineDir);
        Log::Warning(std::string("[DataPaths] ") + optionName + " is empty; ignoring it");
    }
    // This folder is used as it stands, while the XDG base is shared between programs and gets
    // APP_FOLDER appended: /d stays /d here, but becomes /d/zorbly below.
    if (auto own = NonEmpty(env, ownVar)) return MakeAbsolute(*own);
    if (auto xdg = NonEmpty(env, xdgVar)) {
        if (fs::path(*xdg).is_absolute()) return fs::path(*xdg).lexically_normal() / APP_FOLDER;
        Log::Warning("[DataPaths] " + xdgVar + " is not absolute; ignoring it");
    }
    return HomeDir(env) / homeRelative / APP_FOLDER;
}

// The error_code overload makes an unreadable or missing path answer false instead of throwing.
bool IsDirectory(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(p, ec);
}

}  // namespace

std::optional<std::string> DataPaths::ProcessEnvironment(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    if (!value) return std::nullopt;
    // Copied at once, because a later change to the environment may invalidate getenv's pointer.
    return std::string(value);
}

fs::path DataPaths::ResolveDataDir(const std::optional<std::string>& commandLineDir) {
    return ResolveDataDir(commandLineDir, &DataPaths::ProcessEnvironment);
}

fs::path DataPaths::ResolveDataDir(const std::optional<std::string>& commandLineDir, const EnvLookup& env) {
    return Resolve(commandLineDir, env, "--data-dir", "ZORBLY_DATA_HOME", "XDG_DATA_HOME",
                   fs::path(".local") / "share");
}

fs::path DataPaths::ResolveCacheDir(const std::optional<std::string>& commandLineDir) {
    return ResolveCacheDir(commandLineDir, &DataPaths::ProcessEnvironment);
}

fs::path DataPaths::ResolveCacheDir(const std::optional<std::string>& commandLineDir, const EnvLookup& env) {
    return Resolve(commandLineDir, env, "--cache-dir", "ZORBLY_CACHE_HOME", "XDG_CACHE_HOME", ".cache");
}

fs::path DataPaths::PrefsFile(const fs::path& dataDir) {
    return dataDir / "prefs.sqlite3";
}

fs::path DataPaths::ResourceDir() {
    return ResourceDir(&DataPaths::ProcessEnvironment, ExecutableDir());
}

fs::path DataPaths::ResourceDir(const EnvLookup& env, const fs::path& executableDir) {
    // Order is priority: the first existing directory wins, so a ZORBLY_DATA_DIR that names no
    // directory is passed over for the next candidate.
    std::vector<fs::path> candidates;
    if (auto fromEnv = NonEmpty(env, "ZORBLY_DATA_DIR")) candidates.push_back(MakeAbsolute(*fromEnv));
    if (!executableDir.empty()) candidates.push_back(executableDir / "data");
#ifdef ZORBLY_SOURCE_DIR
    // The macro must expand to a string literal, since "/data" is joined to it by literal
    // concatenation.
    candidates.push_back(fs::path(ZORBLY_SOURCE_DIR "/data"));
#endif
    for (const auto& candidate : candidates) {
        if (IsDirectory(candidate)) return candidate;
    }
    std::string tried;
    for (const auto& candidate : candidates) tried += (tried.empty() ? "" : ", ") + candidate.string();
    Log::Error("[DataPaths] no resource folder found (tried " + tried + ")");
    // With no candidates at all, the relative "data" is returned, which depends on the current
    // directory.
    return candidates.empty() ? fs::path("data") : candidates.front();
}

fs::path DataPaths::ExecutableDir() {
#ifdef __linux__
    std::error_code ec;
    // On Linux this link leads to the running binary, so the result does not depend on the current
    // directory or on how the program was started.
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && exe.has_parent_path()) return exe.parent_path();
#endif
    return {};
}

}  // namespace engine
