#include "engine/audio/Loudness.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr double PI = 3.14159265358979323846;

struct Biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    double Next(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// The two stages of the K-weighting, from their analogue prototypes by the bilinear transform,
// so any sample rate gets the same curve (at 48 kHz these are the published coefficients).
Biquad Shelf(int rate) {
    constexpr double F0 = 1681.974450955533, GAIN_DB = 3.999843853973347, Q = 0.7071752369554196;
    const double k = std::tan(PI * F0 / rate);
    const double vh = std::pow(10.0, GAIN_DB / 20.0);
    const double vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1.0 + k / Q + k * k;
    return {(vh + vb * k / Q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / Q + k * k) / a0,
            2.0 * (k * k - 1.0) / a0, (1.0 - k / Q + k * k) / a0};
}

Biquad HighPass(int rate) {
    constexpr double F0 = 38.13547087602444, Q = 0.5003270373238773;
    const double k = std::tan(PI * F0 / rate);
    const double a0 = 1.0 + k / Q + k * k;
    return {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / Q + k * k) / a0};
}

double ToLufs(double meanSquare) {
    return meanSquare > 0 ? -0.691 + 10.0 * std::log10(meanSquare) : -1e9;
}

}  // namespace

std::vector<double> Loudness::KWeighted(const std::vector<float>& samples, int sampleRate) {
    std::vector<double> out(samples.size());
    if (sampleRate <= 0) return out;
    Biquad shelf = Shelf(sampleRate), high = HighPass(sampleRate);
    for (std::size_t i = 0; i < samples.size(); ++i) out[i] = high.Next(shelf.Next(samples[i]));
    return out;
}

double Loudness::Measure(const std::vector<float>& samples, int sampleRate) {
    if (samples.empty() || sampleRate <= 0) return SILENCE;
    const std::vector<double> k = KWeighted(samples, sampleRate);
    // Running sums of squares, so every block is two look-ups.
    std::vector<double> sums(k.size() + 1, 0.0);
    for (std::size_t i = 0; i < k.size(); ++i) sums[i + 1] = sums[i] + k[i] * k[i];

    const auto fullBlock = static_cast<std::size_t>(BLOCK_SECONDS * sampleRate);
    const std::size_t block = std::min(fullBlock, k.size());
    const std::size_t step = std::max<std::size_t>(1, static_cast<std::size_t>(STEP_SECONDS * sampleRate));
    std::vector<double> blocks;
    auto add = [&](std::size_t from) {
        blocks.push_back((sums[from + block] - sums[from]) / static_cast<double>(block));
    };
    std::size_t from = 0;
    for (; from + block <= k.size(); from += step) add(from);
    // One more block ending with the clip, where the steps stop short of its end: the end of a
    // short clip (the second half of a letter's name) is part of how loud it sounds.
    if (from - step + block < k.size()) add(k.size() - block);

    auto gatedMean = [&](double gate) {
        double total = 0;
        std::size_t count = 0;
        for (double z : blocks)
            if (ToLufs(z) > gate) {
                total += z;
                ++count;
            }
        return count ? total / static_cast<double>(count) : 0.0;
    };
    const double absolute = gatedMean(SILENCE);
    if (absolute <= 0) return SILENCE;
    const double relative = gatedMean(ToLufs(absolute) - 10.0);
    return std::max(SILENCE, ToLufs(relative > 0 ? relative : absolute));
}

double Loudness::Measure(const AudioClip& clip) {
    std::vector<float> samples(clip.Samples().size());
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = clip.Samples()[i] / 32768.0f;
    return Measure(samples, AudioClip::SAMPLE_RATE);
}

}  // namespace engine
