#pragma once
// Harness: a headless world for one test. It owns a seeded engine driven by a fixed frame time,
// a HeadlessAudio whose cues all exist and last 1 s unless a test says otherwise, recorders of
// the log and of the cues, and a temporary directory for files.
//
//   testing_support::Harness h;
//   h.SetCueLength("pop", 0.25);
//   engine::AudioManager::Instance().Play("pop");
//   ASSERT_TRUE(h.RunUntil([&] { return !engine::AudioManager::Instance().IsCuePlaying("pop"); }, 1.0));
//   EXPECT_EQ(h.Cues(), std::vector<std::string>{"pop"});
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AudioManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/HeadlessClock.h"
#include "support/Recorders.h"
#include "support/TempDir.h"

namespace testing_support {

struct HarnessOptions {
    /// Seed of engine::Random.
    uint64_t seed = 1;
    /// Seconds of each frame.
    float frameSeconds = engine::FRAME_SECONDS;
    /// Seconds of every cue not given a length with SetCueLength.
    double defaultCueLength = 1.0;
};

class Harness {
public:
    explicit Harness(HarnessOptions options = {});
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    engine::Engine& engine() { return *engine_; }
    headless::HeadlessAudio& audio() { return *audio_; }

    // --- Cue table -------------------------------------------------------------------------
    void SetCueLength(const std::string& cue, double seconds);
    /// From now on the cue does not exist (as a name missing from the cue table).
    void RemoveCue(const std::string& cue);

    // --- Frames ----------------------------------------------------------------------------
    void RunFrames(int n);
    /// Runs the frames that cover `seconds` (60 frames for 1 s at 1/60 s).
    void RunFor(double seconds);
    /// Runs frames until `pred` holds or `timeoutSeconds` of virtual time have run; returns
    /// whether it held. Checked before the first frame too.
    bool RunUntil(std::function<bool()> pred, double timeoutSeconds);
    /// Virtual time: seconds of unscaled engine time run so far.
    double Now() const { return engine_->unscaledTimeAsDouble(); }
    float frameSeconds() const { return clock_.frameSeconds(); }

    // --- Log -------------------------------------------------------------------------------
    std::vector<LogLine> LogLines() const { return log_.Lines(); }
    /// A line of exactly `level` containing `substring` was logged.
    bool HasLog(engine::LogLevel level, std::string_view substring) const {
        return log_.Has(level, substring);
    }
    size_t LogCount(engine::LogLevel level, std::string_view substring) const {
        return log_.Count(level, substring);
    }
    void ClearLog() { log_.Clear(); }

    // --- Cues ------------------------------------------------------------------------------
    /// Names of the cues played, in order.
    std::vector<std::string> Cues() const { return cues_->Cues(); }
    size_t CueCount(const std::string& cue) const { return cues_->CueCount(cue); }
    /// Every cue event (played, finished, stopped, missing, music beds), in order.
    const std::vector<engine::CueEvent>& CueEvents() const { return cues_->Events(); }
    void ClearCues() { cues_->Clear(); }

    // --- Files -----------------------------------------------------------------------------
    const std::filesystem::path& tempDir() const { return tempDir_.path(); }
    /// The test's preferences store: a real file, installed as the engine's store.
    std::filesystem::path prefsPath() const { return tempDir_.path() / "prefs.sqlite3"; }

    // --- Analytics -------------------------------------------------------------------------
    struct AnalyticsEvent {
        std::string name;                         // "MINIGAME_STARTED"
        std::map<std::string, std::string> data;  // empty when raised without data
        bool hasData = false;
        double time = 0;
    };
    /// Every analytics event raised since the harness started (or ClearEvents), in order.
    const std::vector<AnalyticsEvent>& Events() const { return events_; }
    std::vector<std::string> EventNames() const;
    size_t EventCount(const std::string& name) const;
    void ClearEvents() { events_.clear(); }

    /// True while a cue of that name plays.
    bool IsCuePlaying(const std::string& cue) const;

private:
    struct CueTable;

    TempDir tempDir_;
    LogRecorder log_;
    std::shared_ptr<CueTable> table_;
    headless::HeadlessClock clock_;
    std::unique_ptr<engine::Engine> engine_;
    headless::HeadlessAudio* audio_ = nullptr;  // owned by the engine's audio slot
    std::unique_ptr<CueRecorder> cues_;
    std::vector<AnalyticsEvent> events_;
    int analyticsObserver_ = 0;
};

}  // namespace testing_support
