#pragma once
// SdlPlatform: the desktop and mobile backend. It owns SDL's video, the window and its renderer,
// and runs the main loop:
//
//   each frame   1. SDL's events go to the engine's input (SdlInput); a resize sets the engine's
//                   Screen to the drawable size; a quit ends the loop after this frame, and so
//                   does the game's own request (engine::Application::Quit) during the frame
//                2. Engine::Tick(real seconds since the previous frame, at most maxDeltaSeconds,
//                   so a stall never makes the game jump)
//                3. the engine's DrawFrame is built; it is drawn and presented only when it
//                   differs from the one on screen (or the window needs drawing again)
//                4. the loop waits for the next frame at the engine's target frame rate
//                   (Engine::targetFrameRate; with vsync on, the present itself waits)
//
// A still screen costs next to nothing: once a built frame equals the one shown, the loop sleeps
// until the next event or until the engine has scheduled work (a tween, delayed call, timed
// routine or background load falls due; Engine::SecondsUntilScheduledWork), at most
// MAX_STILL_SLEEP, so an Update that changes the picture on its own clock is late by no more
// than that. A minimised or hidden window is not drawn at all; its frames run at
// HIDDEN_FRAME_RATE, so the game's clock and its sound stay together.
//
// Text is rasterised by a TextRasterizer installed into the engine for the run.
// F12, or ZORBLY_CAPTURE=FILE.png in the environment (after ZORBLY_CAPTURE_AFTER seconds,
// default 1), writes the window's picture as a PNG — what the player sees, for checking the
// real window without a screen grabber.
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "platform/sdl/SdlWindow.h"

namespace engine {
class Engine;
}

namespace sdl {

class DrawFrameRenderer;

struct SdlPlatformOptions {
    WindowOptions window;
    /// Seconds; the longest frame the engine is told about.
    float maxDeltaSeconds = 0.1f;
    /// Logs "first frame presented after N ms" (N since `startTime`), and at the end how many
    /// frames were presented.
    bool logFirstFrame = false;
    std::chrono::steady_clock::time_point startTime = std::chrono::steady_clock::now();
    /// Writes the window's picture to this file once, `captureAfter` seconds into the run.
    std::optional<std::string> captureFile;
    double captureAfter = 1;
};

class SdlPlatform {
public:
    /// Seconds; the longest a still screen sleeps without an event.
    static constexpr double MAX_STILL_SLEEP = 0.1;
    /// Frames per second while the window is minimised or hidden.
    static constexpr int HIDDEN_FRAME_RATE = 10;

    /// Initialises SDL's video and opens the window. Null, with `error` set, when there is no
    /// display or no window can be made.
    static std::unique_ptr<SdlPlatform> Create(const SdlPlatformOptions& options, std::string* error);
    ~SdlPlatform();
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    /// Runs frames of `engine` (which must be current) until the window is closed or RequestQuit.
    void Run(engine::Engine& engine);
    /// Runs one frame of no time and shows it at once: a first picture while the rest of the
    /// start-up goes on (Run draws it again in full).
    void PresentNow(engine::Engine& engine);
    /// Ends Run after the frame in progress.
    void RequestQuit() { quit_ = true; }

    SdlWindow& window() { return *window_; }
    /// Frames presented so far.
    uint64_t presentedFrames() const { return presented_; }

private:
    explicit SdlPlatform(const SdlPlatformOptions& options);

    void Present();

    SdlPlatformOptions options_;
    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<DrawFrameRenderer> drawer_;
    bool quit_ = false;
    uint64_t presented_ = 0;
};

}  // namespace sdl
