#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <deque>

#include "engine/audio/AudioClip.h"

namespace engine {

void Limiter::Apply(std::vector<float>& mix, const Options& options) {
    constexpr double RATE = AudioClip::SAMPLE_RATE;
    const double threshold = std::clamp(options.threshold, 0.01, 0.9);
    const std::size_t n = mix.size();
    if (n == 0) return;
    bool over = false;
    for (float v : mix) over = over || std::abs(v) > threshold;
    if (over) {
        const auto window = static_cast<std::size_t>(RATE * std::max(0.0, options.lookahead));
        std::vector<double> need(n);
        for (std::size_t i = 0; i < n; ++i) {
            const double a = std::abs(mix[i]);
            need[i] = a > threshold ? threshold / a : 1.0;
        }
        // Minimum over [i, i + window] by a monotone deque.
        std::vector<double> ahead(n);
        std::deque<std::size_t> q;
        for (std::size_t j = n + window; j-- > 0;) {
            if (j < n) {
                while (!q.empty() && need[q.back()] >= need[j]) q.pop_back();
                q.push_back(j);
            }
            while (!q.empty() && q.front() > j + window) q.pop_front();
            if (j < n) ahead[j] = need[q.front()];
        }
        // Trailing average over the window: every sample that feeds a peak's average is at most
        // that peak's need, so the average is too.
        std::vector<double> gain(n);
        double sum = 0;
        for (std::size_t i = 0; i < n; ++i) {
            sum += ahead[i];
            if (i >= window + 1) sum -= ahead[i - window - 1];
            const std::size_t span = std::min(i + 1, window + 1);
            gain[i] = std::min(sum / static_cast<double>(span), ahead[i]);
        }
        const double release = 1.0 - std::exp(-1.0 / (RATE * std::max(0.001, options.release)));
        double g = gain[0];
        for (std::size_t i = 0; i < n; ++i) {
            g = std::min(gain[i], g + (1.0 - g) * release);
            mix[i] = static_cast<float>(mix[i] * g);
        }
    }
    // Soft ceiling above the knee: approaches CEILING, never reaches it.
    constexpr double KNEE = 0.9;
    constexpr double ROOM = CEILING - KNEE - 0.001;
    for (float& v : mix) {
        const double a = std::abs(v);
        if (a > KNEE) v = static_cast<float>(std::copysign(KNEE + ROOM * std::tanh((a - KNEE) / ROOM), v));
    }
}

}  // namespace engine
