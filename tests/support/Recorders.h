#pragma once
// Recording probes for tests: the log lines written and the cues an audio manager played.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AudioManager.h"
#include "engine/Log.h"

namespace testing_support {

struct LogLine {
    engine::LogLevel level = engine::LogLevel::Info;
    std::string message;
};

/// Records every log line while it exists. Lines may come from worker threads.
class LogRecorder {
public:
    /// With `quietConsole`, the console shows errors only while any quiet recorder exists.
    explicit LogRecorder(bool quietConsole = true);
    ~LogRecorder();
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    std::vector<LogLine> Lines() const;
    /// Lines of exactly `level` whose message contains `substring`.
    size_t Count(engine::LogLevel level, std::string_view substring) const;
    bool Has(engine::LogLevel level, std::string_view substring) const { return Count(level, substring) > 0; }
    /// The messages of the lines at `atLeast` or more severe, in order.
    std::vector<std::string> Messages(engine::LogLevel atLeast) const;
    void Clear();
    /// The error lines so far, in order; then forgets every line.
    std::vector<std::string> TakeErrors();

private:
    struct State;
    std::shared_ptr<State> state_;
    int sink_ = 0;
    bool quiet_ = false;
};

/// Records the cue events of one audio manager, from construction on.
class CueRecorder {
public:
    explicit CueRecorder(engine::AudioManager& audio);
    ~CueRecorder();
    CueRecorder(const CueRecorder&) = delete;
    CueRecorder& operator=(const CueRecorder&) = delete;

    /// Names of the cues played (CueEvent::Kind::Played), in order.
    std::vector<std::string> Cues() const;
    size_t CueCount(const std::string& cue) const;
    /// Every event, of every kind, in order.
    const std::vector<engine::CueEvent>& Events() const;
    void Clear();

private:
    struct State;
    // Shared with the observer, which may outlive the recorder inside its manager.
    std::shared_ptr<State> state_;
};

}  // namespace testing_support
