#pragma once
// "A new general-purpose generator seeded from the clock": each instance seeds itself from the
// seed source, which is the clock unless a run replaces it (a seeded run derives every seed from
// its --seed so that it replays exactly).
#include <cstdint>
#include <functional>
#include <random>

namespace engine {

class SystemRandom {
public:
    using SeedSource = std::function<uint64_t()>;

    SystemRandom();
    explicit SystemRandom(uint64_t seed);

    /// Uniform integer in [minInclusive, maxExclusive).
    int Next(int minInclusive, int maxExclusive);
    /// Uniform integer in [0, maxExclusive).
    int Next(int maxExclusive) { return Next(0, maxExclusive); }
    /// Uniform double in [0, 1).
    double NextDouble();

    /// Replaces the clock as the seed of new instances; an empty function restores the clock.
    static void SetSeedSource(SeedSource source);
    /// A seed source that hands out a reproducible sequence derived from one number.
    static SeedSource SequenceFrom(uint64_t seed);

private:
    std::mt19937_64 gen_;
};

}  // namespace engine
