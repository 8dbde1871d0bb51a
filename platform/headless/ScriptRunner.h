#pragma once
// ScriptRunner: plays a script against a running engine (which must be the current one) in virtual
// time, as fast as the machine allows, through the real input path (InputFeed → InputState → the
// event system), and traces the run (see TraceWriter.h).
//
//   headless::RunOptions options{.tracePath = "run.jsonl", .setUp = [] { LoadMainScene(); }};
//   int code = headless::ScriptRunner::RunFile(engine, "play.zs", options);
//
// Frames: every frame lasts `frameSeconds`. Input fed between frames is seen by the next frame.
// Each command starts where the previous one ended and spends these frames (n = the frames that
// cover the command's seconds, at least 1 for a hold or a movement):
//   wait S          n frames (none for 0)
//   tap             finger down in one frame, up at the same point in the next: 2 frames
//   try CMD         as CMD; no frame when it is skipped
//   tapeach N G     tap, wait G, tap, wait G, ... tap: exactly like writing them out
//   press / release finger down (or up) in one frame: 1 frame
//   hold N S        down in one frame, up n frames later: n + 1 frames
//   drag / swipe    down; n frames moving along the line, the last one at the end point; up
//                   there in the next frame: n + 2 frames
//   key K           key down in one frame, up in the next: 2 frames
//   screenshot, quit  no frame
// Fingers are touch ids: a command takes the lowest id not held by a `press`; `release` lifts
// the finger pressed last. Names are resolved (ObjectLocator) when their command starts; a drag
// resolves both ends then.
//
// A script error — a name that matches no active object, an object off screen or seen by no
// camera, a release with no finger down — stops the run: the message "<file>:<line>: <what>"
// is logged as an error, kept in error(), written as the trace's last line, and the run returns
// EXIT_SCRIPT_ERROR. `tapeach` skips the objects that are gone, inactive or off screen when
// their turn comes (they are traced as skipped); it fails only when nothing matches at its
// start. A `try` command that would be a script error is skipped instead (a "skipped" line
// with the reason) and the run goes on. The end of the script, or `quit`, returns EXIT_OK; the game is left
// as it is then. A trace file that cannot be opened returns EXIT_CANNOT_START before anything runs (setUp is
// not called).
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/render/Screen.h"
#include "platform/headless/ScriptParser.h"

namespace engine {
class Engine;
}

namespace headless {

class TraceWriter;

struct RunOptions {
    /// JSON-lines trace; empty: no trace.
    std::filesystem::path tracePath{};
    /// The virtual screen, pixels; applied before setUp runs.
    int screenWidth = engine::Screen::DEFAULT_WIDTH;
    int screenHeight = engine::Screen::DEFAULT_HEIGHT;
    /// Writes the presentation layer's off-screen render of the current frame to `file` (PNG);
    /// returns false with a reason. Without one, a screenshot is skipped with a warning.
    std::function<bool(const std::filesystem::path& file, std::string& error)> screenshot{};
    /// Seconds of every frame; anything not above 0 falls back to 1/60 s with a warning.
    float frameSeconds = engine::FRAME_SECONDS;
    /// Called once the trace is open and the screen sized, before the first command: load the
    /// main scene here so that its start is traced.
    std::function<void()> setUp{};
    /// Called right after the trace opens (not at all without one): hook the game's own sources
    /// here, and unhook them through TraceWriter::AddCloseAction.
    std::function<void(TraceWriter& trace)> onTraceOpen{};
};

class ScriptRunner {
public:
    static constexpr int EXIT_OK = 0;
    /// The trace file cannot be written: the run does not start (the writer logged why).
    static constexpr int EXIT_CANNOT_START = 1;
    static constexpr int EXIT_SCRIPT_ERROR = 3;

    ScriptRunner(engine::Engine& engine, RunOptions options);
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    /// Runs the script to its end (or quit, or a script error); returns the exit code.
    int Run(const Script& script);
    /// Reads and parses `file`, then runs it. A file that cannot be read or parsed is a script
    /// error (traced, when there is a trace, before anything runs; setUp is not called).
    int RunFile(const std::filesystem::path& file);

    /// The script error that stopped the last run; empty when there was none.
    const std::string& error() const;

    /// One-call forms for the app.
    static int Run(engine::Engine& engine, const Script& script, RunOptions options);
    static int RunFile(engine::Engine& engine, const std::filesystem::path& file, RunOptions options);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace headless
