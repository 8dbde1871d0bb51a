/*
 * Plays a parsed script against a live engine by turning its commands into touches, keys or
 * accelerations and running frames so that the game can react. A run goes through Open, Play and
 * Close, with Execute handling one command at a time, and is written to the trace if there is one.
 * Names are resolved when their command runs, so a script can act on objects that earlier commands
 * brought up. A command that fails goes through Error, which stops the run or, for a `try`
 * command, lets it go on; Close then records how the run ended.
 */
#include "platform/headless/ScriptRunner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

#include "engine/AudioManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/input/InputFeed.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RaycastResult.h"
#include "platform/headless/HeadlessClock.h"
#include "platform/headless/ObjectLocator.h"
#include "platform/headless/TraceWriter.h"

namespace headless {

using engine::GameObject;
using engine::InputFeed;
using engine::Vector2;

namespace {

/// Pixels in the trace: two decimals are plenty and keep lines short.
double Pixel(float v) {
    return std::round(static_cast<double>(v) * 100.0) / 100.0;
}

std::string FormatPoint(Vector2 p) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.0f, %.0f", static_cast<double>(p.x), static_cast<double>(p.y));
    return buf;
}

}  // namespace

struct ScriptRunner::Impl {
    // `clock` is built from the member `options`, into which `o` has just been moved. Members are
    // initialised in the order of their declaration, so `options` has to stay above `clock`.
    Impl(engine::Engine& e, RunOptions o) : engine(e), options(std::move(o)), clock(options.frameSeconds) {}

    engine::Engine& engine;
    RunOptions options;
    HeadlessClock clock;
    std::unique_ptr<TraceWriter> trace;
    std::vector<int> held;  // fingers put down by `press`, in press order
    std::string error;
    // `script` and `command` point into the script given to Play. Error reads both, so it may be
    // called only while a command is running.
    const Script* script = nullptr;
    const ScriptCommand* command = nullptr;
    bool quit = false;
    bool traceFailed = false;  // the trace file could not be opened: nothing runs
    bool tried = false;        // the current `try` command was skipped

    // --- Run structure -----------------------------------------------------------------------
    void Open() {
        error.clear();
        held.clear();
        quit = false;
        traceFailed = false;
        trace.reset();
        if (options.tracePath.empty()) return;
        trace = std::make_unique<TraceWriter>(options.tracePath);
        if (!trace->isOpen()) {
            trace.reset();
            traceFailed = true;
            return;
        }
        trace->AttachLog();
        AttachAudio();
        if (options.onTraceOpen) options.onTraceOpen(*trace);
    }
    void AttachAudio() {
        if (trace && engine::AudioManager::IsInstalled())
            trace->AttachAudio(engine::AudioManager::Instance());
    }
    /// Writes the trace's last line and closes it; returns `code`.
    int Close(int code) {
        const char* reason = !error.empty() ? "script error" : quit ? "quit" : "end of script";
        TraceFields f{{"exit", code}, {"reason", reason}};
        if (!error.empty()) f.emplace_back("error", error);
        Record("end", f);
        trace.reset();
        return code;
    }
    int Fail(const std::string& message) {
        error = message;
        engine::Log::Error("[ScriptRunner] " + message);
        return EXIT_SCRIPT_ERROR;
    }

    int Play(const Script& s) {
        script = &s;
        // Set before setUp, so that whatever it builds finds the chosen screen size in place.
        engine::Screen::SetResolution(options.screenWidth, options.screenHeight);
        if (options.setUp) options.setUp();
        AttachAudio();  // in case setUp installed the audio backend
        for (const ScriptCommand& cmd : s.commands) {
            command = &cmd;
            Record("script", {{"line", cmd.line}, {"command", cmd.text}});
            if (cmd.op == ScriptOp::Quit) {
                quit = true;
                return EXIT_OK;
            }
            // Cleared for each command, or one skipped `try` would excuse a later command that
            // really fails.
            tried = false;
            if (!Execute(cmd) && !tried) return EXIT_SCRIPT_ERROR;
        }
        return EXIT_OK;
    }

    void Record(std::string_view kind, const TraceFields& fields) {
        if (trace) trace->Record(kind, fields);
    }

    /// Stops the run with "<file>:<line>: <what>", or, for a `try` command, skips the rest of it.
    bool Error(const std::string& what) {
        // Both ways return false, so callers can write `return Error(...)`. Every call to Error
        // comes before its command feeds input, so a skipped command puts no finger down and runs
        // no frame. `error` stays empty in that case, and Close does not report one.
        if (command->optional) {
            Record("skipped", {{"line", command->line}, {"reason", what}});
            tried = true;
            return false;
        }
        Fail(script->fileName + ":" + std::to_string(command->line) + ": " + what);
        return false;
    }

    // --- Frames and fingers ------------------------------------------------------------------
    void Frames(int64_t n) { clock.RunFrames(engine, n); }
    int64_t FramesFor(double seconds) const { return clock.FramesFor(seconds); }
    // Gives the lowest id that `press` is not holding: with 0 and 1 held it is 2. It reserves
    // nothing; the gestures can use the id without noting it in `held` because they lift the
    // finger before they return.
    int FreeFinger() const {
        int id = 0;
        while (std::find(held.begin(), held.end(), id) != held.end()) ++id;
        return id;
    }

    // --- Resolving names ---------------------------------------------------------------------
    struct Target {
        // A plain pointer, to be used only until frames run, since the game may destroy the object
        // then.
        GameObject* object = nullptr;
        Vector2 point;
    };
    /// Why an object cannot be tapped now; "" when it can (then `point` is set).
    static std::string Unreachable(const GameObject& go, Vector2& point) {
        const ScreenLocation loc = ObjectLocator::Locate(go);
        point = loc.point;
        switch (loc.status) {
            case ScreenLocation::Status::OnScreen:
                return "";
            case ScreenLocation::Status::OffScreen:
                return go.name() + " is off screen (at " + FormatPoint(loc.point) + " on a " +
                       std::to_string(engine::Screen::width()) + "x" +
                       std::to_string(engine::Screen::height()) + " screen)";
            case ScreenLocation::Status::Unseen:
                return "no camera shows " + go.name() + " (layer " + std::to_string(go.layer()) + ")";
        }
        return "";
    }
    bool Resolve(const std::string& pattern, Target& out) {
        // Only the first match counts: if it is off screen the command fails, even when a later
        // match could be tapped.
        out.object = ObjectLocator::Find(pattern);
        if (!out.object) return Error("no active object is named '" + pattern + "'");
        if (auto why = Unreachable(*out.object, out.point); !why.empty()) return Error(why);
        return true;
    }
    /// The topmost thing the event system finds at the point, for the trace.
    static std::string HitAt(Vector2 point) {
        engine::EventSystem* es = engine::EventSystem::current();
        if (!es) return "";
        std::vector<engine::RaycastResult> hits;
        es->RaycastAll(point, hits);
        for (const auto& h : hits)
            if (GameObject* go = h.gameObject.get()) return go->name();
        return "";
    }
    TraceFields PointFields(const std::string& name, Vector2 p) const {
        TraceFields f;
        if (!name.empty()) f.emplace_back("name", name);
        f.emplace_back("x", Pixel(p.x));
        f.emplace_back("y", Pixel(p.y));
        if (trace)
            if (auto hit = HitAt(p); !hit.empty()) f.emplace_back("hit", hit);
        return f;
    }

    // --- Gestures ----------------------------------------------------------------------------
    void Tap(const std::string& name, Vector2 p) {
        // Recorded before the touch, so `hit` shows what lay under the finger before the game
        // reacted. `name` is not used after this line, as the frames below may destroy its owner.
        Record("tap", PointFields(name, p));
        const int finger = FreeFinger();
        InputFeed::PointerDown(finger, p);
        // Without a frame here the press and the release would reach the game together; the frame
        // after PointerUp lets the release be handled before the next command.
        Frames(1);
        InputFeed::PointerUp(finger, p);
        Frames(1);
    }
    void Move(Vector2 from, Vector2 to, double seconds) {
        const int finger = FreeFinger();
        // At least one step, so even a drag of 0 seconds moves. With n = 4 from x = 0 to x = 100
        // the finger is at 25, 50, 75 and 100; the frames for down and up come on top, six in all.
        const int64_t n = std::max<int64_t>(1, FramesFor(seconds));
        InputFeed::PointerDown(finger, from);
        Frames(1);
        for (int64_t i = 1; i <= n; ++i) {
            InputFeed::PointerMove(finger,
                                   Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(n)));
            Frames(1);
        }
        InputFeed::PointerUp(finger, to);
        Frames(1);
    }
    /// One finger along `path`, at an even speed over its whole length, down at its first point
    /// and up at its last.
    void MoveAlong(const std::vector<Vector2>& path, double seconds) {
        float length = 0;
        for (size_t i = 1; i < path.size(); ++i) length += Vector2::Distance(path[i - 1], path[i]);
        const int finger = FreeFinger();
        const int64_t n = std::max<int64_t>(1, FramesFor(seconds));
        InputFeed::PointerDown(finger, path.front());
        Frames(1);
        // Example: a path (0,0), (100,0), (100,50) with n = 3 has length 150, so `along` is 50,
        // 100 and 150. The first two steps stay on leg 1 and give (50,0) and (100,0); the third
        // adds 100 to `before`, goes to leg 2 and ends at (100,50).
        size_t leg = 1;
        float before = 0;  // path length up to the start of `leg`
        for (int64_t i = 1; i <= n; ++i) {
            const float along = length * static_cast<float>(i) / static_cast<float>(n);
            // A loop, because one frame may pass several short legs. `leg + 1 < path.size()` keeps
            // the last leg from being left.
            while (leg + 1 < path.size() && before + Vector2::Distance(path[leg - 1], path[leg]) < along) {
                before += Vector2::Distance(path[leg - 1], path[leg]);
                ++leg;
            }
            const float span = Vector2::Distance(path[leg - 1], path[leg]);
            // Two equal points in a row make a leg of length 0, which must not be divided by. The
            // clamp takes up rounding in the running sums.
            const float t = span > 0 ? std::clamp((along - before) / span, 0.0f, 1.0f) : 1.0f;
            InputFeed::PointerMove(finger, i == n ? path.back() : Vector2::Lerp(path[leg - 1], path[leg], t));
            Frames(1);
        }
        InputFeed::PointerUp(finger, path.back());
        Frames(1);
    }
    TraceFields PointerFields(const char* action, const std::string& name, Vector2 p) const {
        TraceFields f{{"action", action}};
        for (auto& field : PointFields(name, p)) f.push_back(std::move(field));
        return f;
    }

    bool TapEach(const ScriptCommand& cmd) {
        // The list is fixed before the first tap, so objects that appear later are not tapped.
        // Refs and copied names are kept because a tap may destroy objects further down the list,
        // and skipping them is still recorded by name.
        std::vector<engine::Ref<GameObject>> objects;
        std::vector<std::string> names;
        for (GameObject* go : ObjectLocator::FindAll(cmd.name)) {
            objects.emplace_back(go);
            names.push_back(go->name());
        }
        if (objects.empty()) return Error("no active object is named '" + cmd.name + "'");
        for (size_t i = 0; i < objects.size(); ++i) {
            // The gap comes before the checks, so each object is judged as it is when its turn
            // comes. It is spent even when the object is then skipped: three matches cost two
            // gaps.
            if (i > 0) Frames(FramesFor(cmd.seconds));
            GameObject* go = objects[i].get();
            Vector2 point;
            std::string skipped;
            if (!go)
                skipped = "gone";
            else if (!go->activeInHierarchy())
                skipped = "inactive";
            else if (!Unreachable(*go, point).empty())
                skipped = "off screen";
            if (!skipped.empty()) {
                Record("tap", {{"name", names[i]}, {"skipped", skipped}});
                continue;
            }
            Tap(go->name(), point);
        }
        return true;
    }

    // Returns true even when no picture was written: a failure is logged and traced but does not
    // stop the script.
    bool Screenshot(const ScriptCommand& cmd) {
        std::string why;
        bool ok = false;
        if (!options.screenshot)
            why = "there is no off-screen renderer";
        else
            ok = options.screenshot(cmd.file, why);
        if (ok) {
            Record("screenshot", {{"file", cmd.file}, {"ok", true}});
        } else {
            if (why.empty()) why = "the renderer gave no reason";
            engine::Log::Warning("[ScriptRunner] Screenshot " + cmd.file + " not written: " + why);
            Record("screenshot", {{"file", cmd.file}, {"ok", false}, {"error", why}});
        }
        return true;
    }

    bool Execute(const ScriptCommand& cmd) {
        switch (cmd.op) {
            case ScriptOp::Wait:
                Frames(FramesFor(cmd.seconds));
                return true;
            case ScriptOp::Tap: {
                Target t;
                if (!Resolve(cmd.name, t)) return false;
                Tap(t.object->name(), t.point);
                return true;
            }
            case ScriptOp::TapAt:
                Tap("", cmd.from);
                return true;
            case ScriptOp::TapEach:
                return TapEach(cmd);
            case ScriptOp::Press: {
                Target t;
                if (!Resolve(cmd.name, t)) return false;
                const int finger = FreeFinger();
                Record("pointer", PointerFields("press", t.object->name(), t.point));
                held.push_back(finger);
                InputFeed::PointerDown(finger, t.point);
                Frames(1);
                return true;
            }
            case ScriptOp::Release: {
                if (held.empty()) return Error("nothing is pressed: 'release' follows a 'press'");
                Target t;
                if (!Resolve(cmd.name, t)) return false;
                Record("pointer", PointerFields("release", t.object->name(), t.point));
                // The finger pressed last goes up first, whatever the name; the name only gives
                // the place. After `press A` and `press B`, `release A` lifts finger 1 at A.
                // Popping after Resolve means a skipped `try release` keeps the finger held.
                const int finger = held.back();
                held.pop_back();
                InputFeed::PointerUp(finger, t.point);
                Frames(1);
                return true;
            }
            case ScriptOp::Hold: {
                Target t;
                if (!Resolve(cmd.name, t)) return false;
                Record("pointer", PointerFields("hold", t.object->name(), t.point));
                const int finger = FreeFinger();
                InputFeed::PointerDown(finger, t.point);
                // At least one frame, so that `hold A 0` still shows the game a finger that is
                // down. The point is taken once and does not follow a moving object.
                Frames(std::max<int64_t>(1, FramesFor(cmd.seconds)));
                InputFeed::PointerUp(finger, t.point);
                Frames(1);
                return true;
            }
            case ScriptOp::Drag: {
                Target from, to;
                // Both ends are resolved before the finger goes down, so a missing target starts
                // no drag; the end point is not looked up again on the way.
                if (!Resolve(cmd.name, from) || !Resolve(cmd.toName, to)) return false;
                TraceFields f = PointerFields("drag", from.object->name(), from.point);
                f.emplace_back("to", to.object->name());
                f.emplace_back("x2", Pixel(to.point.x));
                f.emplace_back("y2", Pixel(to.point.y));
                Record("pointer", f);
                Move(from.point, to.point, cmd.seconds);
                return true;
            }
            case ScriptOp::DragPath: {
                TraceFields f = PointerFields("drag", "", cmd.path.front());
                f.emplace_back("x2", Pixel(cmd.path.back().x));
                f.emplace_back("y2", Pixel(cmd.path.back().y));
                f.emplace_back("points", static_cast<int64_t>(cmd.path.size()));
                Record("pointer", f);
                MoveAlong(cmd.path, cmd.seconds);
                return true;
            }
            case ScriptOp::Swipe: {
                TraceFields f = PointerFields("swipe", "", cmd.from);
                f.emplace_back("x2", Pixel(cmd.to.x));
                f.emplace_back("y2", Pixel(cmd.to.y));
                Record("pointer", f);
                Move(cmd.from, cmd.to, cmd.seconds);
                return true;
            }
            case ScriptOp::Shake: {
                const int64_t n = FramesFor(cmd.seconds);
                for (int64_t i = 0; i < n; ++i) {
                    const float side = i % 2 == 0 ? ScriptParser::SHAKE_G : -ScriptParser::SHAKE_G;
                    InputFeed::SetAcceleration({side, -1, 0});
                    Frames(1);
                }
                // No frame is run for this, so the first frame of a later command is the one that
                // sees the device at rest.
                InputFeed::SetAcceleration({0, -1, 0});
                return true;
            }
            case ScriptOp::Key:
                InputFeed::KeyDown(cmd.key);
                Frames(1);
                InputFeed::KeyUp(cmd.key);
                Frames(1);
                return true;
            case ScriptOp::Screenshot:
                return Screenshot(cmd);
            case ScriptOp::Quit:
                return true;
        }
        return true;
    }
};

ScriptRunner::ScriptRunner(engine::Engine& engine, RunOptions options)
    : impl_(std::make_unique<Impl>(engine, std::move(options))) {}

// Defaulted here, where Impl is complete, because std::unique_ptr cannot delete an incomplete
// type.
ScriptRunner::~ScriptRunner() = default;

int ScriptRunner::Run(const Script& script) {
    impl_->Open();
    if (impl_->traceFailed) return EXIT_CANNOT_START;
    return impl_->Close(impl_->Play(script));
}

int ScriptRunner::RunFile(const std::filesystem::path& file) {
    // The trace is opened before the script is loaded, so that a script that cannot be read or
    // parsed still shows up in its last line.
    impl_->Open();
    if (impl_->traceFailed) return EXIT_CANNOT_START;
    std::string problem;
    auto script = ScriptParser::Load(file, problem);
    // Fail and not Error, because no command is running yet and the message already names the
    // file.
    if (!script) return impl_->Close(impl_->Fail(problem));
    return impl_->Close(impl_->Play(*script));
}

const std::string& ScriptRunner::error() const {
    return impl_->error;
}

int ScriptRunner::Run(engine::Engine& engine, const Script& script, RunOptions options) {
    return ScriptRunner(engine, std::move(options)).Run(script);
}

int ScriptRunner::RunFile(engine::Engine& engine, const std::filesystem::path& file, RunOptions options) {
    return ScriptRunner(engine, std::move(options)).RunFile(file);
}

}  // namespace headless
