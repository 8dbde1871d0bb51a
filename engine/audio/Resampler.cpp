#include "engine/audio/Resampler.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine {

namespace {
constexpr double PI = 3.14159265358979323846;
}  // namespace

// The taps for each output phase are tabled when the rate ratio is a small fraction (espeak's
// 22050 Hz to 44100 Hz has two phases), so long lines stay cheap.
std::vector<float> Resampler::Convert(const std::vector<float>& in, int fromRate, int toRate) {
    if (fromRate <= 0 || toRate <= 0) return {};
    if (fromRate == toRate || in.empty()) return in;
    const int g = std::gcd(fromRate, toRate);
    const long up = toRate / g;      // output steps per input "period"
    const long down = fromRate / g;  // input samples per period
    constexpr int HALF = 16;         // taps each side
    const double cutoff = 0.92 * std::min(1.0, static_cast<double>(toRate) / fromRate);
    const bool tabled = up <= 1024;
    std::vector<float> table;
    auto tap = [&](double x) {  // x in input samples from the output instant
        if (std::abs(x) >= HALF) return 0.0;
        const double window = 0.42 + 0.5 * std::cos(PI * x / HALF) + 0.08 * std::cos(2 * PI * x / HALF);
        const double arg = PI * cutoff * x;
        const double sinc = std::abs(arg) < 1e-9 ? 1.0 : std::sin(arg) / arg;
        return cutoff * sinc * window;
    };
    if (tabled) {
        table.resize(static_cast<std::size_t>(up) * 2 * HALF);
        for (long phase = 0; phase < up; ++phase) {
            const double frac = static_cast<double>(phase * down % up) / up;
            for (int k = 0; k < 2 * HALF; ++k)
                table[static_cast<std::size_t>(phase) * 2 * HALF + k] =
                    static_cast<float>(tap(frac - (k - HALF + 1)));
        }
    }
    const std::size_t outCount = static_cast<std::size_t>(in.size() * static_cast<double>(up) / down);
    std::vector<float> out(outCount);
    const long n = static_cast<long>(in.size());
    for (std::size_t i = 0; i < outCount; ++i) {
        const long base = static_cast<long>(i) * down / up;  // input sample at or before this instant
        const double frac = static_cast<double>(static_cast<long>(i) * down % up) / up;
        const float* taps =
            tabled ? &table[static_cast<std::size_t>(static_cast<long>(i) % up) * 2 * HALF] : nullptr;
        double acc = 0;
        for (int k = 0; k < 2 * HALF; ++k) {
            const long j = base + k - HALF + 1;
            if (j < 0 || j >= n) continue;
            acc += in[static_cast<std::size_t>(j)] * (tabled ? taps[k] : tap(frac - (k - HALF + 1)));
        }
        out[i] = static_cast<float>(acc);
    }
    return out;
}

}  // namespace engine
