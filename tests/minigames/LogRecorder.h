#pragma once
// Records the lines of the platform log while it exists, and keeps them off the console.
#include <string>
#include <utility>
#include <vector>

#include "engine/Log.h"

namespace minigames_test {

class LogRecorder {
public:
    LogRecorder() {
        engine::Log::SetConsoleEnabled(false);
        sink_ = engine::Log::AddSink(
            [this](engine::LogLevel level, const std::string& text) { lines_.emplace_back(level, text); });
    }
    ~LogRecorder() {
        engine::Log::RemoveSink(sink_);
        engine::Log::SetConsoleEnabled(true);
    }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    /// The error lines so far, then forgets every line.
    std::vector<std::string> TakeErrors() {
        std::vector<std::string> errors;
        for (auto& [level, text] : lines_) {
            if (level == engine::LogLevel::Error) errors.push_back(text);
        }
        lines_.clear();
        return errors;
    }

private:
    int sink_ = 0;
    std::vector<std::pair<engine::LogLevel, std::string>> lines_;
};

}  // namespace minigames_test
