#pragma once
// The platform log: information, warning and error lines, delivered to every registered sink
// (the console by default; the harness and the trace writer add their own).
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

const char* ToString(LogLevel level);

class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    /// Registers a sink; returns its id for RemoveSink. Sinks run in the order they were added.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    /// The console sink writes to stderr; on by default.
    static void SetConsoleEnabled(bool enabled);
    /// Lowest level the console shows (Info by default).
    static void SetConsoleLevel(LogLevel level);
};

}  // namespace engine
