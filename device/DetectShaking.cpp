/*
 * Smooths acceleration over time, then raises both shake events, throttled by game time.
 */
#include "device/DetectShaking.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/input/Input.h"

namespace Marrowind {

void DetectShaking::Update() {
    const float dt = engine::Time::deltaTime();
    if (sampleDuration <= 0) return;  // no average to keep
    const float share = dt / sampleDuration;
    // A frame longer than sampleDuration makes share exceed 1; the clamp stops the old average
    // from counting negatively.
    average = std::max(average * (1 - share), 0.0f) + engine::Input::acceleration().magnitude() * share;
    const float now = engine::Time::time();
    if (average > threshold && now - timeOfLastStateChange > shakeThrottleDuration) {
        timeOfLastStateChange = now;
        ShakeEvent.Raise();
        ShakeAction.Raise();
    }
}

}  // namespace Marrowind
