/*
 * Advances an engine by ticking it with one fixed frame length, chosen at construction. Durations
 * are turned into whole frames by FramesFor, which RunFor and RunUntil share, so both round alike.
 * No wall-clock time is read or waited for.
 */
#include "platform/headless/HeadlessClock.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace headless {

HeadlessClock::HeadlessClock(float frameSeconds) : frameSeconds_(frameSeconds) {
    if (!std::isfinite(frameSeconds) || frameSeconds <= 0) {
        engine::Log::Warning("[HeadlessClock] Frame time must be above 0 (was " +
                             std::to_string(frameSeconds) + "); using 1/60 s");
        frameSeconds_ = engine::FRAME_SECONDS;
    }
}

void HeadlessClock::RunFrames(engine::Engine& engine, int64_t n) const {
    for (int64_t i = 0; i < n; ++i) engine.Tick(frameSeconds_);
}

int64_t HeadlessClock::FramesFor(double seconds) const {
    // Written as a negated comparison so that NaN also gives 0 frames.
    if (!(seconds > 0)) return 0;
    // The tolerance keeps 1.0 s at 1/60 s (a float slightly above 1/60) at 60 frames, not 61.
    double frames = std::ceil(seconds / frameSeconds_ - engine::TIME_EPSILON);
    constexpr double MAX_FRAMES = 1e12;  // keeps an endless timeout from overflowing the count
    // Part of a frame counts as a whole one: 0.04 s at 1/60 s is 2.4 frames and gives 3.
    return static_cast<int64_t>(std::min(frames, MAX_FRAMES));
}

void HeadlessClock::RunFor(engine::Engine& engine, double seconds) const {
    RunFrames(engine, FramesFor(seconds));
}

bool HeadlessClock::RunUntil(engine::Engine& engine, const std::function<bool()>& pred,
                             double timeoutSeconds) const {
    // Checked before the limit is computed, so a condition that already holds succeeds without a
    // tick, even with a timeout of 0.
    if (pred()) return true;
    const int64_t limit = FramesFor(timeoutSeconds);
    for (int64_t i = 0; i < limit; ++i) {
        engine.Tick(frameSeconds_);
        if (pred()) return true;
    }
    return false;
}

}  // namespace headless
