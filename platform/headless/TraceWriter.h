#pragma once
// TraceWriter: the record of a scripted run, one JSON object per line (JSON lines), written and
// flushed line by line so a run that crashes still leaves everything up to the crash.
//
// Every line starts with "t" (virtual seconds: the engine's unscaled clock, 3 decimals), "frame"
// (the engine's frame count) and "kind", then the fields of that kind, in the order given:
//
//   script      "line", "command"                      a script command as it starts
//   tap         "name", "x", "y" [, "hit"]             a tap: the object resolved, the pixel,
//                                                      and what the event system finds there
//   pointer     "action", ...                          press, release, hold, drag, swipe
//   cue         "event", "cue"                         played / finished / stopped / missing /
//                                                      playlist-started / playlist-stopped
//   event       "name" [, "data"]                      a usage event; data is an object of strings
//   log         "level", "message"                     warnings and errors
//   url         "url"                                  an address the game asked the system to
//                                                      open (a scripted run opens nothing)
//   gate        "gate", "name", ("first", "second" |   a parent gate's challenge: a sum's two
//               "digits"), "answer"                    numbers or a code's digits, and what the
//                                                      keypad must receive
//   screenshot  "file", "ok" [, "error"]
//   end         "exit" [, "error"]                     the last line of a run
//
// and whatever kinds the game adds through Record (e.g. screen changes).
//
// Stamps come from the current engine when a line is written on the thread that created the
// writer; lines from other threads (log lines of asset workers) carry the stamp of the last line
// written on it. Record may be called from any thread.
#include <concepts>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {
class AudioManager;
}

namespace headless {

/// One field value of a trace line: a string, a whole number, a number, a flag, or an object of
/// strings (written as a JSON object).
class TraceValue {
public:
    using StringMap = std::map<std::string, std::string>;
    using Storage = std::variant<std::string, int64_t, double, bool, StringMap>;

    TraceValue(const char* s) : value_(std::string(s ? s : "")) {}  // NOLINT: implicit by design
    TraceValue(std::string s) : value_(std::move(s)) {}             // NOLINT
    TraceValue(std::string_view s) : value_(std::string(s)) {}      // NOLINT
    TraceValue(bool b) : value_(b) {}                               // NOLINT
    template <std::integral T>
    requires(!std::same_as<T, bool>) TraceValue(T v) : value_(static_cast<int64_t>(v)) {}  // NOLINT
    template <std::floating_point T>
    TraceValue(T v) : value_(static_cast<double>(v)) {}  // NOLINT
    TraceValue(StringMap m) : value_(std::move(m)) {}    // NOLINT

    const Storage& value() const { return value_; }

private:
    Storage value_;
};

/// Fields of a line, in the order they are written: {{"name", "Play"}, {"x", 640}}.
using TraceFields = std::vector<std::pair<std::string, TraceValue>>;

class TraceWriter {
public:
    /// Opens `path` for writing, replacing what was there. When it cannot, logs an error and
    /// records nothing (isOpen() is false); the run goes on without a trace.
    explicit TraceWriter(const std::filesystem::path& path);
    /// Runs the close actions, unhooks every source, closes the file.
    ~TraceWriter();
    TraceWriter(const TraceWriter&) = delete;
    TraceWriter& operator=(const TraceWriter&) = delete;

    bool isOpen() const;
    /// Lines written so far.
    int64_t lineCount() const;

    /// Writes one line of `kind`. Fields named "t", "frame" or "kind" are left out (the stamp
    /// owns them); a later field of the same name replaces an earlier one in place.
    void Record(std::string_view kind, const TraceFields& fields = {});
    /// An "event" line: a usage event's name and data (null: no "data" field).
    void RecordEvent(std::string_view name, const std::map<std::string, std::string>* data);

    /// "cue" lines for every cue event of `audio`, until the writer closes. The manager must stay
    /// installed in the current engine while the writer lives, or be replaced through
    /// AudioManager::Install (which is noticed).
    void AttachAudio(engine::AudioManager& audio);
    /// "log" lines for every warning and error, from any thread.
    void AttachLog();
    /// Runs `action` when the writer closes, newest first: lets sources the headless layer does
    /// not know (the game's usage events) unhook themselves.
    void AddCloseAction(std::function<void()> action);

private:
    struct State;
    std::shared_ptr<State> state_;
    engine::AudioManager* audio_ = nullptr;
    int audioObserver_ = 0;
    int logSink_ = 0;
    std::vector<std::function<void()>> closeActions_;
};

}  // namespace headless
