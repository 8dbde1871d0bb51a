/*
 * Passes each message to stderr and to registered callbacks. One shared LogState holds the
 * callbacks and the console settings, and its mutex guards every access; Write takes a copy under
 * the lock and does its output after releasing it.
 */
#include "engine/Log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct SinkEntry {
    int id;
    Log::Sink sink;
};

struct LogState {
    std::mutex mutex;
    std::vector<SinkEntry> sinks;
    int nextId = 1;
    bool console = true;
    LogLevel consoleLevel = LogLevel::Info;
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

const char* ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

void Log::Write(LogLevel level, std::string_view message) {
    auto& s = State();
    std::vector<SinkEntry> sinks;
    bool console;
    LogLevel consoleLevel;
    {
        // Sinks may be called from worker threads (asset preparation); copy under the lock so a
        // sink can add or remove sinks without deadlocking.
        std::lock_guard lock(s.mutex);
        sinks = s.sinks;
        console = s.console;
        consoleLevel = s.consoleLevel;
    }
    // A string_view need not end in NUL, which %s relies on.
    std::string text(message);
    if (console && level >= consoleLevel) {
        std::fprintf(stderr, "[%s] %s\n", ToString(level), text.c_str());
    }
    // Sinks run on the writing thread, without the lock and whatever the console level, so one may
    // be entered by several threads at once, or once more after another thread has removed it.
    for (auto& e : sinks) e.sink(level, text);
}

int Log::AddSink(Sink sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Ids count up, so a stale one matches no later sink.
    int id = s.nextId++;
    s.sinks.push_back({id, std::move(sink)});
    return id;
}

void Log::RemoveSink(int id) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.sinks, [id](const SinkEntry& e) { return e.id == id; });
}

void Log::SetConsoleEnabled(bool enabled) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.console = enabled;
}

void Log::SetConsoleLevel(LogLevel level) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.consoleLevel = level;
}

}  // namespace engine
