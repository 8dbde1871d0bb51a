#pragma once
// VideoWriter: encodes pictures and sound into a video file (WebM: VP8 or VP9 with Vorbis or
// Opus), for recording a play-through and for clips the game makes itself.
//
//   auto writer = engine::VideoWriter::Create("run.webm", {.width = 1280, .height = 800}, &error);
//   writer->WritePicture(rgba);            // the next picture, 1 / fps after the previous one
//   writer->WriteAudio(stereo, frames);    // 44100 Hz interleaved stereo, in order
//   if (!writer->Finish(&error)) ...
//
// The file appears under its name only when Finish succeeds: until then it is written beside it
// under a temporary name, which a writer destroyed unfinished (or a failed Finish) removes. So a
// failed recording never leaves a half-written file under the name asked for.
//
// The backend installs a factory (process-wide); without one Create fails with a message. A
// writer belongs to one thread at a time.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class VideoWriter {
public:
    struct Options {
        int width = 0, height = 0;  // pixels, even (odd sizes are rounded down)
        int fps = 30;
        bool audio = true;  // a sound track at 44100 Hz stereo
        bool video = true;  // false: sound only (WritePicture then does nothing)
        int videoBitrate = 1'500'000;
        int audioBitrate = 96'000;
    };
    static constexpr int AUDIO_RATE = 44100;

    virtual ~VideoWriter();
    /// RGBA, width × height × 4 bytes, row 0 at the top. false once the encoder failed.
    virtual bool WritePicture(const uint8_t* rgba) = 0;
    virtual bool WriteAudio(const int16_t* stereo, size_t frames) = 0;
    /// Ends the file and gives it its name. false (and `error`) when anything failed on the way.
    virtual bool Finish(std::string* error) = 0;
    /// Pictures written so far.
    virtual int64_t pictures() const = 0;

    using Factory = std::function<std::unique_ptr<VideoWriter>(const std::filesystem::path& file,
                                                               const Options& options, std::string* error)>;
    static void SetFactory(Factory factory);
    /// null with `error` set when the file cannot be started (bad folder, no encoder, bad size).
    static std::unique_ptr<VideoWriter> Create(const std::filesystem::path& file, const Options& options,
                                               std::string* error);
};

}  // namespace engine
