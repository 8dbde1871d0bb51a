/*
 * Random numbers from a 64-bit Mersenne Twister held by each instance. Only the choice of seed is
 * shared between instances, behind a mutex; drawing numbers takes no lock.
 */
#include "engine/SystemRandom.h"

#include <chrono>
#include <memory>
#include <mutex>

namespace engine {
namespace {

std::mutex& SourceMutex() {
    static std::mutex m;
    return m;
}
SystemRandom::SeedSource& Source() {
    static SystemRandom::SeedSource s;
    return s;
}

uint64_t ClockSeed() {
    return static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

uint64_t NextSeed() {
    // Held while the source runs, so a source must not itself create an unseeded SystemRandom or
    // call SetSeedSource: the mutex is not recursive.
    std::lock_guard lock(SourceMutex());
    return Source() ? Source()() : ClockSeed();
}

}  // namespace

SystemRandom::SystemRandom() : gen_(NextSeed()) {}
SystemRandom::SystemRandom(uint64_t seed) : gen_(seed) {}

int SystemRandom::Next(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    auto span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Values from the last multiple of span upwards are redrawn, since they would favour small
    // results. For span 10 the limit ends in 610 and the six values up to UINT64_MAX, ending in
    // 615, are rejected.
    uint64_t limit = UINT64_MAX - (UINT64_MAX % span), r;
    do r = gen_();
    while (r >= limit);
    return static_cast<int>(minInclusive + static_cast<int64_t>(r % span));
}

double SystemRandom::NextDouble() {
    // The top 53 bits fit a double exactly; scaled by 2^-53, the largest result stays just below
    // 1.
    return static_cast<double>(gen_() >> 11) * (1.0 / 9007199254740992.0);
}

void SystemRandom::SetSeedSource(SeedSource source) {
    std::lock_guard lock(SourceMutex());
    Source() = std::move(source);
}

SystemRandom::SeedSource SystemRandom::SequenceFrom(uint64_t seed) {
    // Shared, so that copies of the returned function continue one sequence instead of each
    // restarting it.
    auto gen = std::make_shared<std::mt19937_64>(seed ^ 0x9e3779b97f4a7c15ULL);
    return [gen] { return (*gen)(); };
}

}  // namespace engine
