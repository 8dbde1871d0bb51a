#pragma once
// HeadlessClock: drives an engine in virtual time with a fixed frame length, as fast as the
// machine runs. Used by the test harness and by headless runs of the game.
#include <cstdint>
#include <functional>

#include "engine/Engine.h"

namespace engine {
class Engine;
}

namespace headless {

class HeadlessClock {
public:
    /// `frameSeconds` > 0; anything else falls back to 1/60 s with a warning.
    explicit HeadlessClock(float frameSeconds = engine::FRAME_SECONDS);

    float frameSeconds() const { return frameSeconds_; }

    /// Runs `n` frames (none when n ≤ 0).
    void RunFrames(engine::Engine& engine, int64_t n) const;
    /// Runs the frames that cover `seconds` of virtual time: ceil(seconds / frame), none for ≤ 0.
    void RunFor(engine::Engine& engine, double seconds) const;
    /// Runs frames until `pred` holds (checked before the first frame and after each) or
    /// `timeoutSeconds` of virtual time have run; returns whether `pred` held.
    bool RunUntil(engine::Engine& engine, const std::function<bool()>& pred, double timeoutSeconds) const;

    /// Frames that cover `seconds`.
    int64_t FramesFor(double seconds) const;

private:
    float frameSeconds_;
};

}  // namespace headless
