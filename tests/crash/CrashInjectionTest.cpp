// Kills the real game (headless, a scripted bubbles win on "a" and "b") with SIGKILL at random
// moments, half of them close to the moments the game writes its store, and after every kill
// checks what the next start would find: a sound file, valid progress that never went back,
// nothing moved aside, and a game that starts and finishes on that folder.
//
// ZORBLY_KILLS sets the number of kills (default 50; scripts/soak --kills 1000 runs the long
// version); ZORBLY_KILL_SEED the random source (default: from the clock, printed).
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "support/TempDir.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// Two bubbles games, on "a" and "b". From the third start on the same folder the rate prompt's
// question may cover the title: it is answered no (which it remembers) when it is there.
constexpr const char* SCRIPT = R"(wait 4
try tap AlertNo
tap PlayButton
wait 3
tap GameButton1
wait 5
tapeach "Bubble_* a" 0.4
wait 9
tap NextButton
wait 3
tap GameButton1
wait 5
tapeach "Bubble_* b" 0.4
wait 9
)";

struct Outcome {
    int code = -1;        // exit code, or 128 + signal
    bool killed = false;  // by us
    double seconds = 0;
    std::vector<double> writes;  // wall seconds from the start at which a store line showed up
};

/// Starts the game on `data`; kills it after `killAfter` seconds (never when negative). Notes when
/// the trace shows store lines, polling it every 2 ms.
Outcome Play(const fs::path& work, const fs::path& data, double killAfter) {
    const fs::path trace = work / "trace.jsonl";
    fs::remove(trace);
    const auto start = Clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        std::FILE* out = std::freopen((work / "out.txt").c_str(), "w", stdout);
        std::FILE* err = std::freopen((work / "err.txt").c_str(), "w", stderr);
        (void)out;
        (void)err;
        setenv("ZORBLY_DATA_DIR", ZORBLY_SOURCE_DIR "/data", 1);
        setenv("ZORBLY_CACHE_HOME", (work / "cache").c_str(), 1);
        const std::string script = (work / "win.zs").string(), traceArg = trace.string(),
                          dataArg = data.string();
        execl("./zorbly", "./zorbly", "--headless", "--script", script.c_str(), "--trace", traceArg.c_str(),
              "--data-dir", dataArg.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    Outcome run;
    std::streamoff read = 0;  // bytes of the trace looked at so far
    std::string pending;      // the end of a line not yet complete
    int status = 0;
    for (;;) {
        const double now = std::chrono::duration<double>(Clock::now() - start).count();
        if (waitpid(pid, &status, WNOHANG) == pid) break;
        if (killAfter >= 0 && now >= killAfter && !run.killed) {
            kill(pid, SIGKILL);
            run.killed = true;
        }
        std::ifstream in(trace, std::ios::binary);
        in.seekg(read);
        std::string more((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        read += static_cast<std::streamoff>(more.size());
        pending += more;
        for (size_t eol; (eol = pending.find('\n')) != std::string::npos; pending.erase(0, eol + 1))
            if (pending.compare(0, eol, "") != 0 &&
                pending.substr(0, eol).find("\"kind\":\"store\"") != std::string::npos)
                run.writes.push_back(now);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

/// What a start would find in the store, read the way SQLite gives it to the game (a hot
/// journal is rolled back by this open, as by the game's).
struct Stored {
    std::string integrity;
    std::map<std::string, std::string> values;  // integers as their decimal text
};

Stored Read(const fs::path& file) {
    Stored s;
    if (!fs::exists(file)) {
        s.integrity = "ok";
        return s;
    }
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        s.integrity = std::string("cannot open: ") + sqlite3_errmsg(db);
        sqlite3_close(db);
        return s;
    }
    auto each = [db](const char* sql, auto&& row) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) return false;
        while (sqlite3_step(st) == SQLITE_ROW) row(st);
        sqlite3_finalize(st);
        return true;
    };
    auto text = [](sqlite3_stmt* st, int i) {
        const auto* t = sqlite3_column_text(st, i);
        return t ? std::string(reinterpret_cast<const char*>(t)) : std::string("<null>");
    };
    each("PRAGMA integrity_check", [&](sqlite3_stmt* st) { s.integrity += text(st, 0); });
    each("SELECT key, kind, text, number FROM prefs", [&](sqlite3_stmt* st) {
        s.values[text(st, 0)] = sqlite3_column_int(st, 1) == 2 ? text(st, 3) : text(st, 2);
    });
    sqlite3_close(db);
    return s;
}

/// Progress strings are four '0'/'1'; the settings are the integers the game writes.
std::string Invalid(const Stored& s) {
    for (const auto& [key, value] : s.values) {
        if (key.starts_with("alphabet_")) {
            if (key.size() != 10 || value.size() != 4 || value.find_first_not_of("01") != std::string::npos)
                return key + " = " + value;
        } else if (key.starts_with("settings_")) {
            if (value != "0" && value != "1") return key + " = " + value;
        } else if (key.starts_with("rateprompt_")) {
            // The rate prompt's own counters and times: whole numbers.
            if (value.empty() || value.find_first_not_of("0123456789") != std::string::npos)
                return key + " = " + value;
        } else {
            return "unexpected key " + key;
        }
    }
    return "";
}

/// The progress and settings, without the rate prompt's counters (which count every start).
std::map<std::string, std::string> GameKeys(const Stored& s) {
    std::map<std::string, std::string> keys;
    for (const auto& [key, value] : s.values)
        if (!key.starts_with("rateprompt_")) keys.emplace(key, value);
    return keys;
}

/// A key that went missing, or a finished game that is unfinished again.
std::string Backwards(const Stored& before, const Stored& after) {
    for (const auto& [key, value] : before.values) {
        auto it = after.values.find(key);
        if (it == after.values.end()) return key + " is gone";
        if (key.starts_with("alphabet_"))
            for (size_t i = 0; i < value.size() && i < it->second.size(); ++i)
                if (value[i] == '1' && it->second[i] != '1') return key + ": " + value + " -> " + it->second;
    }
    return "";
}

std::vector<std::string> SetAside(const fs::path& folder) {
    std::vector<std::string> found;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec))
        if (e.path().filename().string().find(".corrupt-") != std::string::npos)
            found.push_back(e.path().filename().string());
    return found;
}

int EnvInt(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::atoi(v) : fallback;
}

TEST(CrashInjectionTest, KillsDuringPlayAndSavesLoseNothing) {
    if (!fs::exists("./zorbly")) GTEST_SKIP() << "the game is not built beside the tests";
    testing_support::TempDir temp;
    const fs::path work = temp.path();
    std::ofstream(work / "win.zs") << SCRIPT;
    const int kills = EnvInt("ZORBLY_KILLS", 50);
    const unsigned seed = static_cast<unsigned>(
        EnvInt("ZORBLY_KILL_SEED", static_cast<int>(Clock::now().time_since_epoch().count() & 0x7fffffff)));
    std::printf("crash injection: %d kills, ZORBLY_KILL_SEED=%u\n", kills, seed);
    std::mt19937 random(seed);

    // A whole run first: how long one lasts, and when it writes.
    Outcome reference = Play(work, work / "reference", -1);
    ASSERT_EQ(reference.code, 0) << "the uninterrupted run failed; see " << work / "err.txt";
    ASSERT_FALSE(reference.writes.empty());
    const Stored done = Read(work / "reference" / "prefs.sqlite3");
    ASSERT_EQ(done.values.at("alphabet_a"), "1000");
    ASSERT_EQ(done.values.at("alphabet_b"), "1000");

    // Rounds on a fresh folder: up to five killed runs, then one that must finish.
    constexpr int KILLS_PER_ROUND = 5;
    int killed = 0, finished = 0, round = 0;
    std::map<std::string, int> whenKilled;  // what the killed runs had written when they died
    // A loaded machine makes every run slower: past the time budget the test stops after the
    // round it is in, once it has done enough kills to mean something (the count is printed).
    const auto started = Clock::now();
    const double budget = EnvInt("ZORBLY_KILL_BUDGET", 300);
    constexpr int ENOUGH_KILLS = 15;
    while (killed < kills) {
        const double spent = std::chrono::duration<double>(Clock::now() - started).count();
        if (spent > budget && killed >= ENOUGH_KILLS) {
            std::printf("crash injection: time budget of %.0f s spent after %d kills\n", budget, killed);
            break;
        }
        const fs::path data = work / ("round-" + std::to_string(round++));
        Stored last = Read(data / "prefs.sqlite3");
        for (int k = 0; k < KILLS_PER_ROUND && killed < kills; ++k) {
            double at;
            if (random() % 2 == 0) {
                at = std::uniform_real_distribution<double>(0.0, reference.seconds)(random);
            } else {  // within 30 ms of a moment the game writes
                const double write = reference.writes[random() % reference.writes.size()];
                at = std::max(0.0, write + std::uniform_real_distribution<double>(-0.03, 0.03)(random));
            }
            Outcome run = Play(work, data, at);
            if (!run.killed) {
                ASSERT_EQ(run.code, 0) << "a run ended by itself with an error; see " << work / "err.txt";
            } else {
                ++killed;
                ++whenKilled[std::to_string(run.writes.size()) + " store lines"];
            }
            const Stored now = Read(data / "prefs.sqlite3");
            ASSERT_EQ(now.integrity, "ok") << "after a kill at " << at << " s (seed " << seed << ")";
            ASSERT_EQ(Invalid(now), "") << "after a kill at " << at << " s (seed " << seed << ")";
            ASSERT_EQ(Backwards(last, now), "") << "after a kill at " << at << " s (seed " << seed << ")";
            ASSERT_TRUE(SetAside(data).empty()) << SetAside(data)[0] << " (seed " << seed << ")";
            last = now;
        }
        // The game starts again on what the kills left and plays to the end.
        Outcome run = Play(work, data, -1);
        ASSERT_EQ(run.code, 0) << "the run after the kills failed (seed " << seed << "); see "
                               << work / "err.txt";
        ++finished;
        const Stored after = Read(data / "prefs.sqlite3");
        ASSERT_EQ(after.integrity, "ok");
        EXPECT_EQ(Backwards(last, after), "");
        EXPECT_EQ(GameKeys(after), GameKeys(done)) << "seed " << seed;
        EXPECT_TRUE(SetAside(data).empty());
        fs::remove_all(data);
    }
    std::printf("crash injection: %d kills in %d rounds, %d restarts played to the end, nothing lost\n",
                killed, round, finished);
    for (const auto& [what, n] : whenKilled)
        std::printf("  killed with %s in the trace: %d\n", what.c_str(), n);
}

}  // namespace
