#pragma once
// A small seeded generator for artwork variation (cloud puffs, hill shapes, flower spots).
// Artwork never draws from the engine's shared Random: textures may be prepared on a worker
// thread, and every draw there would shift the replay of a seeded game session.
#include <cstdint>

namespace art {

class ArtRandom {
public:
    explicit ArtRandom(uint64_t seed) : state_(seed) {}

    /// SplitMix64: every seed, 0 included, gives a well-mixed sequence.
    uint64_t Next() {
        uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    /// Uniform in [lo, hi).
    float Range(float lo, float hi) {
        return lo +
               (hi - lo) * static_cast<float>(static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0));
    }
    /// Uniform integer in [lo, hi); lo when the range is empty.
    int Range(int lo, int hi) {
        if (hi <= lo) return lo;
        return lo + static_cast<int>(Next() % static_cast<uint64_t>(hi - lo));
    }

private:
    uint64_t state_;
};

}  // namespace art
