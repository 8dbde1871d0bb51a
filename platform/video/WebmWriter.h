#pragma once
// WebmWriter: engine::VideoWriter on FFmpeg — WebM with VP8 (libvpx, real-time settings) and
// Vorbis (libvorbis; Opus through libopus when Vorbis is missing). Install() makes it the
// process's factory. See engine/video/VideoWriter.h for the file-naming contract.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/video/VideoWriter.h"

namespace video {

class WebmWriter {
public:
    static std::unique_ptr<engine::VideoWriter> Create(const std::filesystem::path& file,
                                                       const engine::VideoWriter::Options& options,
                                                       std::string* error);
    static void Install();
};

}  // namespace video
