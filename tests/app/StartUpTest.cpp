// The game as a process: hostile documents, bad scripts and a store held by another copy of the
// game each end in their documented exit code and one clear message.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/PlayerPrefs.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

struct Outcome {
    int code = -1;
    std::string err;
};

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The search resumes one character after each match, so overlapping matches count too: "aa" occurs
// twice in "aaa".
size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

class StartUpTest : public ::testing::Test {
protected:
    /// Runs the game built beside the tests (ctest runs them in the build folder) with `args`,
    /// its resources at `resources`; stderr is kept.
    Outcome Run(const std::vector<std::string>& args, const fs::path& resources = ZORBLY_SOURCE_DIR "/data") {
        const fs::path errFile = temp.path() / "stderr.txt";
        // Redirections and environment variables are set in the child, so the test process keeps
        // its own streams and environment.
        pid_t pid = fork();
        if (pid == 0) {
            // Opening with "w" empties the file, so the outcome holds this run's messages alone
            // although runs in a test share the name.
            std::FILE* err = std::freopen(errFile.c_str(), "w", stderr);
            std::FILE* out = std::freopen("/dev/null", "w", stdout);
            (void)err;
            (void)out;
            setenv("ZORBLY_DATA_DIR", resources.c_str(), 1);
            setenv("ZORBLY_CACHE_HOME", (temp.path() / "cache").c_str(), 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            setenv("DISPLAY", ":4242", 1);  // a display is "there": the script must not be ignored
            std::vector<std::string> all{"./zorbly"};
            all.insert(all.end(), args.begin(), args.end());
            std::vector<char*> argv;
            // The pointers refer into the strings of `all`, so that vector must not change between
            // here and execv. The null entry ends the list.
            for (auto& a : all) argv.push_back(a.data());
            argv.push_back(nullptr);
            execv("./zorbly", argv.data());
            // Reached only when execv fails. _exit skips the exit handlers and stream buffers
            // inherited from the test process, and 127 then shows up as the exit code.
            _exit(127);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        Outcome o;
        // A game killed by signal 11 yields 139, so a crash cannot be mistaken for one of the
        // codes 0, 1, 3 or 64 that the tests expect.
        o.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        o.err = ReadAll(errFile);
        return o;
    }

    /// A copy of the shipped resources with `file` (relative) rewritten by `change`.
    fs::path ResourcesWith(const std::string& file, const std::function<std::string(std::string)>& change) {
        const fs::path root = temp.path() / "resources";
        // The copy is rebuilt from the shipped data, so a document changed for an earlier case
        // does not affect the next one.
        fs::remove_all(root);
        fs::copy(ZORBLY_SOURCE_DIR "/data", root, fs::copy_options::recursive);
        // The text is read in full first, because opening the same file for writing below
        // truncates it.
        const std::string text = ReadAll(root / file);
        std::ofstream(root / file, std::ios::binary | std::ios::trunc) << change(text);
        return root;
    }

    void SetUp() override {
        if (!fs::exists("./zorbly")) GTEST_SKIP() << "the game is not built beside the tests";
    }

    testing_support::TempDir temp;
};

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    // Changes the first match only. A missing `from` fails the test, since the case would
    // otherwise run on a document that was never altered.
    auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST_F(StartUpTest, HostileDocumentsStopTheStartWithOneMessageNamingThePlace) {
    struct Case {
        std::string file;
        std::function<std::string(std::string)> change;
        std::vector<std::string> args;
        std::string message;
    };
    // The positions follow from the edits. In {"n": 1e999 the last digit of the number is
    // character 11, provided the brace opens the file. In the row of brackets, the 257th is the
    // first one beyond 256 levels.
    const std::vector<Case> cases = {
        {"Data/config.json",
         [](std::string t) { return Replace(t, "{", "{\"n\": 1e999, "); },
         {"--headless", "--script", "/dev/null"},
         "Data/config.json is not valid JSON at line 1, column 11: number overflow parsing '1e999'"},
        {"Data/copy.json",
         [](std::string) { return std::string(100000, '[') + std::string(100000, ']'); },
         {"--headless", "--script", "/dev/null"},
         "Data/copy.json is not valid JSON at line 1, column 257: nested deeper than 256 levels"},
        {"Audio/cues.json",
         [](std::string t) { return Replace(t, "\"G4:0.5 C5:0.5", "\"G4:1e300 C5:0.5"); },
         {"--render-cue", "menu_intro", "x.wav"},
         "cue \"menu_intro\": \"notes\": a note of 1e+300 beats"},
        {"Audio/letters.json",
         [](std::string t) {
             return Replace(t, "\"sound\": \"a\"", "\"sound\": \"" + std::string(1000, 'a') + "\"");
         },
         {"--render-cue", "a_letter_sound1", "x.wav"},
         "for letter \"a\": \"phonemes\" is 1000 bytes long"},
    };
    for (const auto& c : cases) {
        Outcome o = Run(c.args, ResourcesWith(c.file, c.change));
        EXPECT_EQ(o.code, 1) << c.file << "\n" << o.err;
        EXPECT_NE(o.err.find(c.message), std::string::npos) << c.file << "\n" << o.err;
        // The bracket document alone is 200000 bytes, so this bound shows that the error does not
        // echo the input.
        EXPECT_LT(o.err.size(), 2000u) << c.file;
    }
}

TEST_F(StartUpTest, ScriptsThatCannotBePlayedEndInTheirExitCode) {
    std::ofstream(temp.path() / "ok.zs") << "wait 0.1\n";
    struct Case {
        std::vector<std::string> args;
        int code;
        std::string message;
    };
    const std::string data = (temp.path() / "data").string();
    // The expected codes differ by cause: 64 for a refused command line, 3 for a script that
    // cannot be read, 1 for a trace that cannot be written. /dev/zero has no end, so the size
    // limit has to stop the reading.
    const std::vector<Case> cases = {
        {{"--script", (temp.path() / "ok.zs").string()}, 64, "--script needs --headless"},
        {{"--headless", "--script", temp.path().string(), "--data-dir", data}, 3, "is a folder, not a file"},
        {{"--headless", "--script", "/dev/zero", "--data-dir", data}, 3, "is larger than 1 MiB"},
        {{"--headless", "--script", (temp.path() / "ok.zs").string(), "--trace", "/nonexistent/t.jsonl",
          "--data-dir", data},
         1,
         "Cannot write the trace /nonexistent/t.jsonl"},
        {{"--headless", "--screen", "16384x16384"}, 64, "at most 33 million pixels"},
    };
    for (const auto& c : cases) {
        Outcome o = Run(c.args);
        EXPECT_EQ(o.code, c.code) << c.args.back() << "\n" << o.err;
        EXPECT_NE(o.err.find(c.message), std::string::npos) << o.err;
    }
}

TEST_F(StartUpTest, ASecondCopyStartsFromTheStoredProgressAndSaysOnceThatItKeepsChangesInMemory) {
    const fs::path data = temp.path() / "data";
    {
        // Stores a value before the lock is taken; the block keeps this handle out of reach of the
        // rest of the test.
        auto store = engine::PlayerPrefs::Open(data / "prefs.sqlite3");
        store->SetString("alphabet_a", "1000");
    }
    sqlite3* holder = nullptr;  // the first copy, in the middle of something
    ASSERT_EQ(sqlite3_open((data / "prefs.sqlite3").c_str(), &holder), SQLITE_OK);
    // An open exclusive transaction keeps other connections from writing to the database, so the
    // game meets a store that is in use.
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    std::ofstream(temp.path() / "s.zs") << "wait 1\n";
    const fs::path trace = temp.path() / "t.jsonl";
    Outcome o = Run({"--headless", "--script", (temp.path() / "s.zs").string(), "--trace", trace.string(),
                     "--data-dir", data.string()});
    // Run returns after the game has ended, so the lock was held for the game's whole life.
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);

    EXPECT_EQ(o.code, 0) << o.err;
    const std::string lines = ReadAll(trace);
    // The value written before the lock must appear as progress, which shows that the game read
    // the store and did not start empty.
    EXPECT_NE(lines.find("\"kind\":\"progress\",\"alphabet_a\":\"1000\""), std::string::npos) << lines;
    // The store's own words are in the trace, and the console says it once.
    EXPECT_NE(lines.find("\"kind\":\"log\",\"level\":\"warning\",\"message\":\"[PlayerPrefs] "),
              std::string::npos);
    // Exactly one match is required: zero would mean the player is not told, and two that the
    // notice is repeated.
    EXPECT_EQ(Count(o.err, "changes are kept in memory for this session only"), 1u) << o.err;
    EXPECT_EQ(Count(o.err, "progress is kept in"), 0u) << o.err;
}

}  // namespace
