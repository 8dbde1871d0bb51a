#pragma once
// FfmpegVideoDecoder: engine::VideoDecoder on FFmpeg (libavformat, libavcodec, libswscale,
// libswresample).
//
// What a stream allows:
//   - clips: the VideoClips file only, through the file protocol alone;
//   - addresses: http and https only (checked before anything is opened), through the http,
//     https, tcp and tls protocols alone, so neither a redirect nor a playlist inside the
//     container can reach another protocol;
//   - containers WebM / Matroska and MP4 / QuickTime, found by probing at most PROBE_BYTES and
//     ANALYZE_SECONDS (the name's extension is not trusted);
//   - pictures up to 1920 × 1080; a larger one, or a container with no video stream, fails.
// Network reads that make no progress for `ioTimeout` seconds fail the stream; opening gets
// `openTimeout` seconds in all. A stream that ends early (a truncated file) simply ends where
// its data does.
//
// The worker decodes ahead: at most MAX_QUEUED_PICTURES pictures (RGBA at the picture's own
// size) and MAX_QUEUED_AUDIO_SECONDS of sound (stereo 16-bit at 44100 Hz) wait for the reader.
#include <memory>

#include "engine/video/VideoDecoder.h"

namespace video {

struct FfmpegOptions {
    double openTimeout = 10;  // seconds
    double ioTimeout = 10;    // seconds without progress
};

class FfmpegVideoDecoder final : public engine::VideoDecoder {
public:
    static constexpr int MAX_QUEUED_PICTURES = 8;
    static constexpr double MAX_QUEUED_AUDIO_SECONDS = 2;
    static constexpr long PROBE_BYTES = 1 << 20;
    static constexpr double ANALYZE_SECONDS = 2;

    explicit FfmpegVideoDecoder(FfmpegOptions options = {});
    std::unique_ptr<engine::VideoStream> Open(const engine::VideoSource& source) override;

private:
    FfmpegOptions options_;
};

}  // namespace video
