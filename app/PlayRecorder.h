#pragma once
// PlayRecorder: records a scripted run (--record FILE.webm) — every picture the game draws and
// every sound it makes — into a WebM video through engine::VideoWriter.
//
// Pictures: at FPS pictures per second of virtual time, the frame as the off-screen renderer
// draws it at the run's screen size (the same drawing as a screenshot). Sound: the cues the
// audio manager plays (their clips from the clip library, at their volume, pitch and delay, cut
// where they are stopped), the music bed (silent while playlists are muted) and every stream
// (a video's sound), mixed to 44100 Hz stereo on the same virtual clock, so picture and sound
// stay together whatever the machine's speed.
//
// The file appears only when Finish succeeds (see VideoWriter); Start fails at once, with a
// message, for a file that cannot be written or an encoder that is missing. Main thread.
#include <filesystem>
#include <memory>
#include <string>

namespace engine {
class ClipLibrary;
class Engine;
}  // namespace engine

class PlayRecorder {
public:
    static constexpr int FPS = 30;

    /// Hooks into the engine's Render stage and the current audio manager.
    static std::unique_ptr<PlayRecorder> Start(engine::Engine& engine, const engine::ClipLibrary& clips,
                                               const std::filesystem::path& file, int width, int height,
                                               std::string* error);
    ~PlayRecorder();

    /// Writes what is left and names the file; false (and `error`) when the encoder failed.
    bool Finish(std::string* error);
    /// Seconds recorded so far.
    double Seconds() const;

private:
    struct Impl;
    explicit PlayRecorder(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};
