#pragma once
// The engine's shared random source. Every game draw goes through it so that a seeded run
// replays exactly. Not thread-safe: main thread only.
#include <cstdint>

#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace engine {

class Random {
public:
    static void InitState(uint64_t seed);
    /// Uniform integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    /// Uniform float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    /// Uniform float in [0, 1].
    static float value();
    static Vector2 insideUnitCircle();
    static Vector3 insideUnitSphere();
    /// Number of draws made since the last InitState (lets tests check how much was drawn).
    static uint64_t DrawCount();
};

}  // namespace engine
