/*
 * Turns calls from the run, the audio manager and the log into JSON lines in one file. Record,
 * RecordEvent and the hooks set by AttachAudio and AttachLog end in State::Write, which stamps,
 * serializes and flushes under the state's mutex. The hooks hold the state by shared pointer, not
 * the writer, so a late log call still finds a live mutex. On destruction the close actions run
 * first, then the hooks are removed, and the file is closed last.
 */
#include "platform/headless/TraceWriter.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/AudioManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace headless {

using Json = nlohmann::ordered_json;

// Shared with the log sink, which the log may still call (from a worker's copy of the sink list)
// after the writer is gone: once `file` is null every write is a no-op.
struct TraceWriter::State {
    std::mutex mutex;
    std::FILE* file = nullptr;
    std::thread::id owner = std::this_thread::get_id();
    double lastTime = 0;
    int64_t lastFrame = 0;
    int64_t lines = 0;

    void Write(std::string_view kind, const TraceFields& fields);
};

namespace {

// JSON has no NaN or infinity, so a non-finite double becomes null.
Json ToJson(const TraceValue& v) {
    return std::visit(
        [](const auto& x) -> Json {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, double>) {
                if (!std::isfinite(x)) return nullptr;
                return x;
            } else {
                return x;
            }
        },
        v.value());
}

bool Reserved(std::string_view key) {
    return key == "t" || key == "frame" || key == "kind";
}

}  // namespace

void TraceWriter::State::Write(std::string_view kind, const TraceFields& fields) {
    std::lock_guard lock(mutex);
    // Checked under the mutex, because the destructor clears `file` under the same one: a write
    // either finishes before the close or does nothing.
    if (!file) return;
    // Another thread, or a moment with no current engine, reuses the last stamp, which is 0 and 0
    // before the first one.
    if (std::this_thread::get_id() == owner && engine::Engine::HasCurrent()) {
        engine::Engine& e = engine::Engine::Current();
        lastTime = e.unscaledTimeAsDouble();
        lastFrame = e.frameCount();
    }
    Json line;
    // Rounds to milliseconds: 1.23456 becomes 1235 / 1000, written as 1.235.
    line["t"] = std::round(lastTime * 1000.0) / 1000.0;
    line["frame"] = lastFrame;
    line["kind"] = kind;
    for (const auto& [key, value] : fields)
        if (!Reserved(key)) line[key] = ToJson(value);
    // Log lines and object names may hold any bytes: bad UTF-8 is replaced, never thrown.
    std::string text = line.dump(-1, ' ', false, Json::error_handler_t::replace);
    text.push_back('\n');
    std::fwrite(text.data(), 1, text.size(), file);
    std::fflush(file);
    ++lines;
}

TraceWriter::TraceWriter(const std::filesystem::path& path) : state_(std::make_shared<State>()) {
    state_->file = std::fopen(path.c_str(), "wb");
    if (!state_->file)
        engine::Log::Error("[TraceWriter] Cannot write the trace " + path.string() + ": " +
                           std::strerror(errno));
}

TraceWriter::~TraceWriter() {
    // Close actions run while the file is open and the hooks are in place, so they may still
    // record lines.
    for (auto it = closeActions_.rbegin(); it != closeActions_.rend(); ++it)
        if (*it) (*it)();
    if (logSink_) engine::Log::RemoveSink(logSink_);
    // The stored pointer is compared with the installed manager before it is used: one that was
    // replaced may be gone, and is left alone.
    if (audio_ && engine::Engine::HasCurrent() && engine::AudioManager::IsInstalled() &&
        &engine::AudioManager::Instance() == audio_)
        audio_->RemovePlayObserver(audioObserver_);
    // Locked only now: the mutex is not recursive, and a close action that records a line takes it
    // too.
    std::lock_guard lock(state_->mutex);
    if (state_->file) std::fclose(state_->file);
    state_->file = nullptr;
}

bool TraceWriter::isOpen() const {
    std::lock_guard lock(state_->mutex);
    return state_->file != nullptr;
}

int64_t TraceWriter::lineCount() const {
    std::lock_guard lock(state_->mutex);
    return state_->lines;
}

void TraceWriter::Record(std::string_view kind, const TraceFields& fields) {
    state_->Write(kind, fields);
}

void TraceWriter::RecordEvent(std::string_view name, const std::map<std::string, std::string>* data) {
    TraceFields fields{{"name", name}};
    if (data) fields.emplace_back("data", *data);
    state_->Write("event", fields);
}

void TraceWriter::AttachAudio(engine::AudioManager& audio) {
    // The first manager stays attached; a later call is ignored, even with another manager.
    if (audio_) return;
    audio_ = &audio;
    audioObserver_ = audio.AddPlayObserver([state = state_](const engine::CueEvent& e) {
        TraceFields fields{{"event", engine::ToString(e.kind)}, {"cue", e.cue}};
        // A cue asked to wait before it starts says how long (the bubbles game's letter waits
        // for the pop).
        if (e.kind == engine::CueEvent::Kind::Played && e.delay > 0)
            fields.emplace_back("delay", std::round(static_cast<double>(e.delay) * 1000) / 1000);  // ms
        state->Write("cue", fields);
    });
}

void TraceWriter::AttachLog() {
    if (logSink_) return;
    logSink_ = engine::Log::AddSink([state = state_](engine::LogLevel level, const std::string& message) {
        if (level < engine::LogLevel::Warning) return;
        state->Write("log", {{"level", engine::ToString(level)}, {"message", message}});
    });
}

void TraceWriter::AddCloseAction(std::function<void()> action) {
    closeActions_.push_back(std::move(action));
}

}  // namespace headless
