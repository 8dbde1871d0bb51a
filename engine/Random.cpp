/*
 * Draws numbers and points from one process-wide 64-bit Mersenne Twister. Floats and points go
 * through Unit53, while integers take raw generator output. Adding, removing or reordering a draw
 * shifts all later results for a given seed.
 */
#include "engine/Random.h"

#include <cmath>
#include <random>

namespace engine {
namespace {

struct RandomState {
    std::mt19937_64 gen{0x5eed};
    uint64_t draws = 0;
};

// Built on first use, with a fixed seed, so runs that skip InitState repeat too.
RandomState& State() {
    static RandomState s;
    return s;
}

// Own mapping instead of std distributions, whose results differ between standard libraries:
// a seed must replay the same session everywhere.
double Unit53() {
    auto& s = State();
    ++s.draws;
    return static_cast<double>(s.gen() >> 11) * (1.0 / 9007199254740992.0);  // [0, 1)
}

}  // namespace

void Random::InitState(uint64_t seed) {
    State().gen.seed(seed);
    State().draws = 0;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        ++State().draws;
        return minInclusive;
    }
    // Widening first keeps the subtraction from overflowing on ranges wider than an int.
    auto span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    auto& s = State();
    ++s.draws;
    // Rejection sampling removes modulo bias.
    uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
    uint64_t r;
    // A span of 10 gives a limit ending in 610, a multiple of 10, so each remainder is equally
    // likely. Retries are not added to the draw count.
    do r = s.gen();
    while (r >= limit);
    return static_cast<int>(minInclusive + static_cast<int64_t>(r % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
    double u = Unit53() * (1.0 + 1.0 / 9007199254740992.0);  // lets the upper bound be reached
    if (u > 1.0) u = 1.0;
    return static_cast<float>(minInclusive + (maxInclusive - minInclusive) * u);
}

float Random::value() {
    return Range(0.0f, 1.0f);
}

Vector2 Random::insideUnitCircle() {
    double a = Unit53() * 2.0 * 3.14159265358979323846;
    // The square root spreads points evenly over the area: a draw of 0.25 gives radius 0.5, which
    // encloses a quarter of the disc.
    double r = std::sqrt(Unit53());
    return {static_cast<float>(r * std::cos(a)), static_cast<float>(r * std::sin(a))};
}

Vector3 Random::insideUnitSphere() {
    for (;;) {
        Vector3 v{static_cast<float>(Unit53() * 2 - 1), static_cast<float>(Unit53() * 2 - 1),
                  static_cast<float>(Unit53() * 2 - 1)};
        // Points in the cube's corners are rejected, so the draw count grows by three per attempt.
        if (v.sqrMagnitude() <= 1.0f) return v;
    }
}

uint64_t Random::DrawCount() {
    return State().draws;
}

}  // namespace engine
