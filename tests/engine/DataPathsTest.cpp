/*
 * Checks how the data, cache, prefs and resource folders are worked out from a command line value,
 * environment variables and the place of the executable. The environment is passed in as a lookup
 * function built from a map, so a case can set any variable without touching those of the process.
 * For data and cache the first usable source wins: command line, own variable, XDG variable, then
 * HOME. For resources the existence of a folder decides, so that test makes real folders in a
 * temporary place.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "engine/DataPaths.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using engine::DataPaths;

namespace {

using Env = std::map<std::string, std::string>;

// The map is captured by value, so callers may pass a temporary. A missing name gives nullopt and
// a variable set to nothing gives an empty string, which lets the cases tell the two apart.
DataPaths::EnvLookup LookupIn(const Env& env) {
    return [env](const std::string& name) -> std::optional<std::string> {
        auto it = env.find(name);
        if (it == env.end()) return std::nullopt;
        return it->second;
    };
}

struct PrecedenceCase {
    const char* label;
    Env env;
    const char* data;
    const char* cache;
};

// An own variable names the folder itself, while the XDG folders and HOME are shared with other
// programs and get a subfolder: "/z/data" stays as it is, "/xdg/data" becomes "/xdg/data/zorbly".
// Data and cache are resolved separately, so one may come from its own variable and the other from
// XDG.
TEST(DataPaths, EnvironmentPrecedence) {
    const PrecedenceCase cases[] = {
        {"own variables win",
         {{"ZORBLY_DATA_HOME", "/z/data"},
          {"ZORBLY_CACHE_HOME", "/z/cache"},
          {"XDG_DATA_HOME", "/xdg/data"},
          {"XDG_CACHE_HOME", "/xdg/cache"},
          {"HOME", "/home/kid"}},
         "/z/data",
         "/z/cache"},
        {"XDG next",
         {{"XDG_DATA_HOME", "/xdg/data"}, {"XDG_CACHE_HOME", "/xdg/cache"}, {"HOME", "/home/kid"}},
         "/xdg/data/zorbly",
         "/xdg/cache/zorbly"},
        {"empty values count as unset",
         {{"ZORBLY_DATA_HOME", ""},
          {"ZORBLY_CACHE_HOME", ""},
          {"XDG_DATA_HOME", ""},
          {"XDG_CACHE_HOME", "/xdg/c"},
          {"HOME", "/home/kid"}},
         "/home/kid/.local/share/zorbly",
         "/xdg/c/zorbly"},
        {"relative XDG values are ignored",
         {{"XDG_DATA_HOME", "rel/data"}, {"XDG_CACHE_HOME", "./cache"}, {"HOME", "/home/kid"}},
         "/home/kid/.local/share/zorbly",
         "/home/kid/.cache/zorbly"},
        {"home only", {{"HOME", "/home/kid"}}, "/home/kid/.local/share/zorbly", "/home/kid/.cache/zorbly"},
        {"data and cache variables do not cross",
         {{"ZORBLY_DATA_HOME", "/z/data"}, {"XDG_CACHE_HOME", "/xdg/cache"}, {"HOME", "/home/kid"}},
         "/z/data",
         "/xdg/cache/zorbly"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(DataPaths::ResolveDataDir(std::nullopt, LookupIn(c.env)), fs::path(c.data));
        EXPECT_EQ(DataPaths::ResolveCacheDir(std::nullopt, LookupIn(c.env)), fs::path(c.cache));
    }
}

TEST(DataPaths, CommandLineWinsAndIsMadeAbsolute) {
    const Env env = {
        {"ZORBLY_DATA_HOME", "/z/data"}, {"ZORBLY_CACHE_HOME", "/z/cache"}, {"HOME", "/home/kid"}};
    EXPECT_EQ(DataPaths::ResolveDataDir("/from/cli", LookupIn(env)), fs::path("/from/cli"));
    EXPECT_EQ(DataPaths::ResolveCacheDir("/from/cli", LookupIn(env)), fs::path("/from/cli"));
    // Paths are compared by their text, so the ".." has to be folded away as well as the current
    // folder put in front.
    EXPECT_EQ(DataPaths::ResolveDataDir("run/../mine", LookupIn(env)), fs::current_path() / "mine");
    // An empty option value would mean the current folder; it is ignored instead.
    EXPECT_EQ(DataPaths::ResolveDataDir("", LookupIn(env)), fs::path("/z/data"));
    // A relative value in the own variable is made absolute, whereas a relative XDG value is
    // skipped.
    EXPECT_EQ(DataPaths::ResolveDataDir(std::nullopt, LookupIn({{"ZORBLY_DATA_HOME", "rel"}})),
              fs::current_path() / "rel");
}

// HOME is missing, empty or relative in turn. Which folder is used instead is left open; it must
// be absolute, end in the program's name and take nothing from the relative value.
TEST(DataPaths, MissingHomeStillGivesAnAbsoluteFolder) {
    for (const Env& env : {Env{}, Env{{"HOME", ""}}, Env{{"HOME", "relative/home"}}}) {
        fs::path data = DataPaths::ResolveDataDir(std::nullopt, LookupIn(env));
        EXPECT_TRUE(data.is_absolute()) << data;
        EXPECT_EQ(data.filename(), "zorbly");
        EXPECT_EQ(data.string().find("relative"), std::string::npos) << data;
    }
}

TEST(DataPaths, PrefsFileLivesInTheDataFolder) {
    EXPECT_EQ(DataPaths::PrefsFile("/home/kid/.local/share/zorbly"),
              fs::path("/home/kid/.local/share/zorbly/prefs.sqlite3"));
}

TEST(DataPaths, ResourceDirTakesTheFirstFolderThatExists) {
    testing_support::TempDir temp;
    fs::path fromEnv = temp.path() / "env-data";
    fs::path exeDir = temp.path() / "bin";
    fs::create_directories(fromEnv);
    fs::create_directories(exeDir / "data");
    const fs::path builtIn = fs::path(ZORBLY_SOURCE_DIR) / "data";

    // Both candidates exist here, so the result shows that the variable goes before the folder
    // beside the executable.
    EXPECT_EQ(DataPaths::ResourceDir(LookupIn({{"ZORBLY_DATA_DIR", fromEnv.string()}}), exeDir), fromEnv);
    EXPECT_EQ(
        DataPaths::ResourceDir(LookupIn({{"ZORBLY_DATA_DIR", (temp.path() / "gone").string()}}), exeDir),
        exeDir / "data");
    EXPECT_EQ(DataPaths::ResourceDir(LookupIn({}), exeDir), exeDir / "data");

    // Neither the variable's folder nor one beside the executable: the source tree's, when it is
    // there; otherwise the first candidate, so the caller's error names it.
    fs::path gone = temp.path() / "gone";
    fs::path expected = fs::is_directory(builtIn) ? builtIn : gone;
    // The temporary folder itself serves as the executable's folder. It holds "env-data" and "bin"
    // but no "data", so that candidate fails too.
    EXPECT_EQ(DataPaths::ResourceDir(LookupIn({{"ZORBLY_DATA_DIR", gone.string()}}), temp.path()), expected);
}

TEST(DataPaths, ExecutableDirHoldsTheRunningProgram) {
    fs::path dir = DataPaths::ExecutableDir();
    ASSERT_FALSE(dir.empty());
    // Looks for the test program by name, so renaming that program means changing this line.
    EXPECT_TRUE(fs::exists(dir / "test_engine")) << dir;
}

}  // namespace
