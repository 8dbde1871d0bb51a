// The headless harness: frames in virtual time, the default cue table, the recorders, seeding
// and the temporary directory.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/AudioManager.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "support/Harness.h"

using engine::AudioManager;
using engine::LogLevel;
using testing_support::Harness;
using Kind = engine::CueEvent::Kind;

namespace {

// One row of the RunFor table: the length of a frame, the seconds asked for, and the number of
// frames expected to run.
struct FrameCase {
    float frameSeconds;
    double runFor;
    int frames;
};

class HarnessFramesTest : public ::testing::TestWithParam<FrameCase> {};

TEST_P(HarnessFramesTest, RunForCoversTheSecondsInWholeFrames) {
    const FrameCase& c = GetParam();
    Harness h({.frameSeconds = c.frameSeconds});
    h.RunFor(c.runFor);
    // A part of a frame is rounded up: 0.01 s at 60 frames a second still runs one frame. Zero and
    // negative times run none.
    EXPECT_EQ(h.engine().frameCount(), c.frames);
    // The clock shows the frames run, not the time asked for, so the 0.01 s case ends near 0.0167
    // s.
    EXPECT_NEAR(h.Now(), c.frames * static_cast<double>(c.frameSeconds), 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Frames, HarnessFramesTest,
                         ::testing::Values(FrameCase{1.0f / 60, 1.0, 60}, FrameCase{1.0f / 60, 0.5, 30},
                                           FrameCase{1.0f / 60, 0.01, 1}, FrameCase{1.0f / 60, 0, 0},
                                           FrameCase{1.0f / 60, -1, 0}, FrameCase{1.0f / 30, 1.0, 30},
                                           FrameCase{0.1f, 10.0, 100}));

TEST(HarnessTest, EveryCueExistsAndLastsOneSecondUnlessTheTableSaysOtherwise) {
    Harness h;
    auto& audio = AudioManager::Instance();
    // The harness's audio is the global instance, so cues changed through h are the ones that code
    // using AudioManager hears.
    EXPECT_EQ(&audio, &h.audio());
    EXPECT_TRUE(audio.HasCue("anything"));
    EXPECT_DOUBLE_EQ(audio.CueLength("anything"), 1.0);

    h.SetCueLength("pop", 0.25);
    auto pop = audio.PlayWithHandle("pop");
    auto line = audio.PlayWithHandle("line");
    // At 60 frames a second, 15 frames are exactly the 0.25 s of "pop"; the 45 after them bring
    // the total to 60, the full second of "line".
    h.RunFrames(15);
    EXPECT_FALSE(pop->IsPlaying());
    EXPECT_TRUE(line->IsPlaying());
    h.RunFrames(45);
    EXPECT_FALSE(line->IsPlaying());

    h.RemoveCue("gone");
    EXPECT_FALSE(audio.HasCue("gone"));
    // Playing a missing cue still returns a handle that can be asked, and it reports that it is
    // not playing.
    EXPECT_FALSE(audio.PlayWithHandle("gone")->IsPlaying());
    EXPECT_TRUE(h.HasLog(LogLevel::Warning, "[AudioManager] No sound cue named 'gone'"));
}

TEST(HarnessTest, RunUntilStopsAtTheFrameThePredicateHoldsOrAtTheTimeout) {
    Harness h;
    auto handle = AudioManager::Instance().PlayWithHandle("line");
    EXPECT_TRUE(h.RunUntil([&] { return !handle->IsPlaying(); }, 5.0));
    // The one-second cue ends the wait at frame 60, well short of the 300 frames that the timeout
    // would allow.
    EXPECT_EQ(h.engine().frameCount(), 60);

    EXPECT_TRUE(h.RunUntil([] { return true; }, 5.0));  // already true: no frame runs
    EXPECT_EQ(h.engine().frameCount(), 60);

    EXPECT_FALSE(h.RunUntil([] { return false; }, 0.5));
    // The timeout adds 30 frames for its 0.5 s to the 60 already run, which makes 1.5 s on the
    // clock.
    EXPECT_EQ(h.engine().frameCount(), 90);
    EXPECT_NEAR(h.Now(), 1.5, 1e-6);
}

TEST(HarnessTest, CueRecorderKeepsThePlayedCuesInOrder) {
    Harness h;
    auto& audio = AudioManager::Instance();
    h.RemoveCue("gone");
    audio.Play("b_sound");
    audio.Play("pop", {.delay = 0.5f});
    audio.Play("gone");
    h.RunFrames(30);
    audio.Play("pop");
    // The delayed "pop" is listed where Play was called, not where its sound starts, and the
    // missing cue is left out although it appears among the events.
    EXPECT_EQ(h.Cues(), (std::vector<std::string>{"b_sound", "pop", "pop"}));
    EXPECT_EQ(h.CueCount("pop"), 2u);
    EXPECT_EQ(h.CueCount("gone"), 0u);

    // Long enough for all the sounds to end: "b_sound" at 1.0 s, and both "pop" cues at 1.5 s, one
    // through its delay of 0.5 s and the other because it was played then.
    h.RunFor(2);
    std::vector<std::pair<Kind, std::string>> events;
    for (const auto& e : h.CueEvents()) events.emplace_back(e.kind, e.cue);
    EXPECT_EQ(events, (std::vector<std::pair<Kind, std::string>>{{Kind::Played, "b_sound"},
                                                                 {Kind::Played, "pop"},
                                                                 {Kind::Missing, "gone"},
                                                                 {Kind::Played, "pop"},
                                                                 {Kind::Finished, "b_sound"},
                                                                 {Kind::Finished, "pop"},
                                                                 {Kind::Finished, "pop"}}));
    // Event 3 is the second "pop", played after 30 frames.
    EXPECT_NEAR(h.CueEvents()[3].time, 0.5, 1e-6);
    h.ClearCues();
    EXPECT_TRUE(h.Cues().empty());
}

TEST(HarnessTest, LogRecorderMatchesLevelAndTextIncludingWorkerThreads) {
    Harness h;
    engine::Log::Warning("[Thing] bent");
    std::thread worker([] { engine::Log::Error("[Worker] broke"); });
    // Joining first makes sure the worker's line has been written before the recorder is read, and
    // fixes its place after the warning.
    worker.join();
    EXPECT_TRUE(h.HasLog(LogLevel::Warning, "bent"));
    // Level and text must both match: "bent" was logged, but as a warning.
    EXPECT_FALSE(h.HasLog(LogLevel::Error, "bent"));
    EXPECT_TRUE(h.HasLog(LogLevel::Error, "[Worker] broke"));
    EXPECT_EQ(h.LogLines().size(), 2u);
    EXPECT_EQ(h.LogLines()[0].message, "[Thing] bent");
    h.ClearLog();
    EXPECT_TRUE(h.LogLines().empty());
}

TEST(HarnessTest, SeedMakesRandomDrawsRepeat) {
    auto draws = [](uint64_t seed) {
        // A new harness for each run puts the generator back to the start of its seed; drawing
        // twice from one harness would simply continue the sequence.
        Harness h({.seed = seed});
        std::vector<int> out;
        for (int i = 0; i < 8; ++i) out.push_back(engine::Random::Range(0, 1000));
        return out;
    };
    EXPECT_EQ(draws(1), draws(1));
    EXPECT_NE(draws(1), draws(2));
}

TEST(HarnessTest, TempDirHoldsThePrefsPathAndGoesAway) {
    std::filesystem::path dir;
    {
        Harness h;
        // The path is copied out, so it can still be checked after the harness is gone.
        dir = h.tempDir();
        EXPECT_TRUE(std::filesystem::is_directory(dir));
        EXPECT_EQ(h.prefsPath(), dir / "prefs.sqlite3");
    }
    // The inner scope has ended by now, and the harness's destructor has removed the directory.
    EXPECT_FALSE(std::filesystem::exists(dir));
}

}  // namespace
