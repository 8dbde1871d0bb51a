#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Limiter.h"
#include "engine/audio/Loudness.h"

using namespace engine;

namespace {

constexpr int RATE = AudioClip::SAMPLE_RATE;

std::vector<float> Tone(double hz, double amplitude, double seconds) {
    std::vector<float> s(static_cast<std::size_t>(seconds * RATE));
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = static_cast<float>(amplitude *
                                  std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / RATE));
    return s;
}

std::vector<float> Then(std::vector<float> a, const std::vector<float>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

TEST(Loudness, MeasuresTonesAsTheBroadcastMeasureDoes) {
    struct Case {
        const char* what;
        std::vector<float> samples;
        double lufs, tolerance;
    };
    const std::vector<Case> cases = {
        // The reference point of the measure: a full-scale 1 kHz sine in one channel.
        {"full-scale 1 kHz", Tone(1000, 1.0, 2.0), -3.01, 0.05},
        {"1 kHz 20 dB down", Tone(1000, 0.1, 2.0), -23.01, 0.05},
        // The shelf: highs count about 4 dB more, the lowest bass far less.
        {"8 kHz", Tone(8000, 0.1, 2.0), -19.66, 0.1},
        {"20 Hz", Tone(20, 0.1, 2.0), -36.97, 0.3},
        // Gating: pauses and a much quieter tail leave the level of the line as it is heard.
        // (The three blocks across the step hold part of the tone and count too: 0.17 dB.)
        {"tone then a pause", Then(Tone(1000, 0.1, 4.0), std::vector<float>(RATE * 2, 0.0f)), -23.18, 0.05},
        {"tone then a quiet tail", Then(Tone(1000, 0.1, 4.0), Tone(1000, 0.01, 2.0)), -23.18, 0.1},
        // A clip shorter than a block is one block of its own length; the end of a clip a little
        // longer than a block counts as well (a block of 0.4 s from the start alone: -23.0).
        {"0.1 s burst", Tone(1000, 0.1, 0.1), -23.01, 0.2},
        {"0.45 s ending louder", Then(Tone(1000, 0.1, 0.4), Tone(1000, 0.3, 0.05)), -21.24, 0.15},
        {"silence", std::vector<float>(RATE, 0.0f), Loudness::SILENCE, 0},
        {"nothing", {}, Loudness::SILENCE, 0},
    };
    for (const auto& c : cases) EXPECT_NEAR(Loudness::Measure(c.samples), c.lufs, c.tolerance) << c.what;
}

TEST(Loudness, AClipMeasuresAsItsSamples) {
    const auto tone = Tone(1000, 0.5, 0.5);
    std::vector<int16_t> pcm(tone.size());
    for (std::size_t i = 0; i < tone.size(); ++i) pcm[i] = static_cast<int16_t>(std::lround(tone[i] * 32767));
    EXPECT_NEAR(Loudness::Measure(AudioClip("tone", pcm)), Loudness::Measure(tone), 0.01);
}

TEST(Limiter, HoldsPeaksUnderTheThresholdAndLeavesQuietMixesAlone) {
    auto quiet = Tone(440, 0.5, 0.2);
    const auto before = quiet;
    Limiter::Apply(quiet, {.threshold = 0.6});
    EXPECT_EQ(quiet, before);

    // A burst far over the threshold in a quiet line: held under it, and the line after the
    // burst comes back to its level within the release.
    auto line = Then(Then(Tone(440, 0.2, 0.1), Tone(440, 2.0, 0.01)), Tone(440, 0.2, 0.3));
    Limiter::Apply(line, {.threshold = 0.5, .lookahead = 0.002, .release = 0.03});
    float peak = 0, late = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        peak = std::max(peak, std::abs(line[i]));
        if (i > static_cast<std::size_t>(0.3 * RATE)) late = std::max(late, std::abs(line[i]));
    }
    EXPECT_LE(peak, 0.5f + 1e-4f);
    EXPECT_NEAR(late, 0.2f, 0.01f);
}
