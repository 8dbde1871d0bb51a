/*
 * Keeps one process-wide encoder factory behind a mutex and lets Create build writers through it.
 */
#include "engine/video/VideoWriter.h"

#include <mutex>

namespace engine {

namespace {
std::mutex& FactoryMutex() {
    static std::mutex m;
    return m;
}
VideoWriter::Factory& SharedFactory() {
    static VideoWriter::Factory factory;
    return factory;
}
}  // namespace

VideoWriter::~VideoWriter() = default;

void VideoWriter::SetFactory(Factory factory) {
    std::lock_guard lock(FactoryMutex());
    SharedFactory() = std::move(factory);
}

std::unique_ptr<VideoWriter> VideoWriter::Create(const std::filesystem::path& file, const Options& options,
                                                 std::string* error) {
    // Copied under the lock and called after its release, so starting one file does not hold up
    // other threads, and a factory that itself calls SetFactory or Create does not deadlock.
    Factory factory;
    {
        std::lock_guard lock(FactoryMutex());
        factory = SharedFactory();
    }
    if (!factory) {
        if (error) *error = "no video encoder in this build";
        return nullptr;
    }
    return factory(file, options, error);
}

}  // namespace engine
