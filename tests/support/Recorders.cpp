/*
 * Collects log lines and audio cue events so that tests can query them afterwards. Each recorder
 * registers a callback that shares ownership of a State, so a callback that outlives its recorder
 * still writes to valid memory. The log side locks its state on every access, while the cue side
 * uses no lock and expects a single thread.
 */
#include "support/Recorders.h"

#include <algorithm>
#include <mutex>

namespace testing_support {

namespace {
// Quiet recorders alive; the console goes back to showing everything when the last one ends.
std::mutex quietMutex;
// Guarded by quietMutex, as is the console level that changes with it.
int quietCount = 0;
}  // namespace

struct LogRecorder::State {
    mutable std::mutex mutex;
    std::vector<LogLine> lines;
};

LogRecorder::LogRecorder(bool quietConsole) : state_(std::make_shared<State>()), quiet_(quietConsole) {
    // Captures the state rather than `this`, so the sink does not depend on the recorder's address
    // or lifetime.
    sink_ = engine::Log::AddSink([state = state_](engine::LogLevel level, const std::string& message) {
        std::lock_guard lock(state->mutex);
        state->lines.push_back({level, message});
    });
    if (quiet_) {
        std::lock_guard lock(quietMutex);
        // Only the step from 0 to 1 changes the level; further quiet recorders just raise the
        // count. Lines still reach the sink.
        if (quietCount++ == 0) engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    }
}

LogRecorder::~LogRecorder() {
    engine::Log::RemoveSink(sink_);
    if (quiet_) {
        std::lock_guard lock(quietMutex);
        if (--quietCount == 0) engine::Log::SetConsoleLevel(engine::LogLevel::Info);
    }
}

// Returns a copy made under the lock, so later logging or Clear does not affect it.
std::vector<LogLine> LogRecorder::Lines() const {
    std::lock_guard lock(state_->mutex);
    return state_->lines;
}

size_t LogRecorder::Count(engine::LogLevel level, std::string_view substring) const {
    std::lock_guard lock(state_->mutex);
    auto matches = [&](const LogLine& l) {
        // The level must match exactly, and an empty substring matches every line of that level.
        return l.level == level && l.message.find(substring) != std::string::npos;
    };
    return static_cast<size_t>(std::count_if(state_->lines.begin(), state_->lines.end(), matches));
}

// Relies on LogLevel values growing with severity, unlike Count, which wants one exact level.
std::vector<std::string> LogRecorder::Messages(engine::LogLevel atLeast) const {
    std::lock_guard lock(state_->mutex);
    std::vector<std::string> out;
    for (const LogLine& line : state_->lines)
        if (line.level >= atLeast) out.push_back(line.message);
    return out;
}

void LogRecorder::Clear() {
    std::lock_guard lock(state_->mutex);
    state_->lines.clear();
}

// Empties the whole record, not just the errors. Reading and clearing share one lock, so no line
// can arrive in between and be lost.
std::vector<std::string> LogRecorder::TakeErrors() {
    std::lock_guard lock(state_->mutex);
    std::vector<std::string> errors;
    for (const LogLine& line : state_->lines)
        if (line.level == engine::LogLevel::Error) errors.push_back(line.message);
    state_->lines.clear();
    return errors;
}

struct CueRecorder::State {
    // Stands in for unregistering: the observer stays with the audio manager, and once this is
    // false it ignores events.
    bool attached = true;
    std::vector<engine::CueEvent> events;
};

CueRecorder::CueRecorder(engine::AudioManager& audio) : state_(std::make_shared<State>()) {
    audio.AddPlayObserver([state = state_](const engine::CueEvent& e) {
        if (state->attached) state->events.push_back(e);
    });
}

CueRecorder::~CueRecorder() {
    state_->attached = false;
}

// Filters out the other kinds, such as finished or missing, which remain visible through Events.
std::vector<std::string> CueRecorder::Cues() const {
    std::vector<std::string> names;
    for (const auto& e : state_->events)
        if (e.kind == engine::CueEvent::Kind::Played) names.push_back(e.cue);
    return names;
}

size_t CueRecorder::CueCount(const std::string& cue) const {
    auto matches = [&](const engine::CueEvent& e) {
        return e.kind == engine::CueEvent::Kind::Played && e.cue == cue;
    };
    return static_cast<size_t>(std::count_if(state_->events.begin(), state_->events.end(), matches));
}

// A reference to the live list, not a copy: new events and Clear change it and can invalidate
// iterators into it.
const std::vector<engine::CueEvent>& CueRecorder::Events() const {
    return state_->events;
}

void CueRecorder::Clear() {
    state_->events.clear();
}

}  // namespace testing_support
