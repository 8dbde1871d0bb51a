#pragma once
// A look-ahead peak limiter for float mixes at AudioClip::SAMPLE_RATE: the gain each sample
// needs to stay under the threshold is held over the look-ahead window, smoothed over that
// window (so the gain falls before a peak, not on it) and released again over `release`. A soft
// ceiling then rounds off anything that still overshoots, so no sample ever reaches CEILING.
// Deterministic; thread-safe.
#include <vector>

namespace engine {

class Limiter {
public:
    /// fraction of full scale that no sample reaches after Apply
    static constexpr double CEILING = 0.95;

    struct Options {
        double threshold = 0.89;   ///< fraction of full scale; quieter samples pass untouched
        double lookahead = 0.005;  ///< seconds
        double release = 0.08;     ///< seconds for the gain to recover (time constant)
    };

    /// Limits `mix` in place. A mix that stays under the threshold is left exactly as it was.
    static void Apply(std::vector<float>& mix) { Apply(mix, Options{}); }
    static void Apply(std::vector<float>& mix, const Options& options);
};

}  // namespace engine
