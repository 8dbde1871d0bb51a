/*
 * Checks spoken lines from recipe to samples: length, loudness, peak, faded edges and trimmed
 * silence, along with the sample-rate conversion and the tone that stands in when espeak is off.
 * Tests of real speech use the shared synth and need espeak installed. The fallback test builds
 * its own synth with espeak disabled, leaving the shared one as it is. Seconds(), Peak() and
 * TrailingQuiet() measure the float samples that Render() returns.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/Log.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Loudness.h"
#include "engine/audio/Resampler.h"
#include "engine/audio/SpeechSynth.h"

using namespace engine;

namespace {

double Seconds(const std::vector<float>& s) {
    return static_cast<double>(s.size()) / AudioClip::SAMPLE_RATE;
}

// Looks at samples from up to but not including to. The end is clamped to the size, so the default
// covers the rest of the clip, and an empty range gives 0.
float Peak(const std::vector<float>& s, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    float p = 0;
    for (std::size_t i = from; i < std::min(to, s.size()); ++i) p = std::max(p, std::abs(s[i]));
    return p;
}

// Seconds from the last sample above 2 % of the peak to the end.
double TrailingQuiet(const std::vector<float>& s) {
    // Relative to the clip's own peak, so the level does not matter: a peak of 0.7 makes
    // everything under 0.014 count as quiet.
    const float threshold = Peak(s) * 0.02f;
    // Scans back from the end. In an all-zero clip the threshold is 0 and the strict comparison
    // fails at once, so the result is 0 s; the silence itself has to be caught by a separate peak
    // check.
    std::size_t last = s.size();
    while (last > 0 && std::abs(s[last - 1]) < threshold) --last;
    return static_cast<double>(s.size() - last) / AudioClip::SAMPLE_RATE;
}

}  // namespace

TEST(SpeechSynth, LetterSoundsAreShortAudibleAndClipped) {
    SpeechSynth& speech = SpeechSynth::Shared();
    // Stops the test here, since the fallback tones would say nothing about the letter sounds
    // below.
    ASSERT_TRUE(speech.Available()) << "espeak-ng and its English voice data are installed with the game";
    struct Case {
        SpeechRecipe recipe;
        double minSeconds, maxSeconds;
    };
    const std::vector<Case> cases = {
        {{.phonemes = "b@", .trim = true, .cut = 0.12, .loudness = 0, .normalize = 0.7}, 0.1, 0.15},
        {{.phonemes = "kh", .trim = true, .loudness = 0, .normalize = 0.7}, 0.1, 0.25},
        {{.phonemes = "a", .trim = true, .loudness = 0, .normalize = 0.7}, 0.15, 0.6},
        {{.phonemes = "kw@", .trim = true, .cut = 0.2}, 0.15, 0.25},
        {{.text = "Well done!", .trim = true}, 0.4, 2.0},
    };
    for (const auto& c : cases) {
        const auto s = speech.Render(c.recipe);
        // Each case sets either text or phonemes, so joining the two gives the one in use.
        const std::string what = c.recipe.text + c.recipe.phonemes;
        EXPECT_GE(Seconds(s), c.minSeconds) << what;
        EXPECT_LE(Seconds(s), c.maxSeconds) << what;
        EXPECT_GT(Peak(s), 0.05f) << what;
        EXPECT_LT(TrailingQuiet(s), 0.03) << what << " keeps a silent tail";
        // The cases with loudness 0 are expected to peak at normalize itself. In the next test,
        // where a loudness is set, normalize 0.5 appears as a ceiling instead.
        if (c.recipe.normalize > 0) {
            EXPECT_NEAR(Peak(s), c.recipe.normalize, 0.01) << what;
        }
    }
}

TEST(SpeechSynth, EveryLineComesOutAtItsLoudnessUnderItsCeilingAndFadesIn) {
    SpeechSynth& speech = SpeechSynth::Shared();
    ASSERT_TRUE(speech.Available());
    // A plosive whose burst towers over the rest, a nasal espeak starts at full voice, a vowel
    // cut short, a sentence with pauses; at the shared loudness and at another.
    struct Case {
        SpeechRecipe recipe;
        float ceiling;
    };
    const std::vector<Case> cases = {
        {{.phonemes = "kh", .trim = true}, 0.89f},
        {{.phonemes = "n", .trim = true}, 0.89f},
        {{.phonemes = "a", .trim = true, .cut = 0.15}, 0.89f},
        {{.text = "Pop the bubbles, then pop some more!", .trim = true}, 0.89f},
        {{.phonemes = "kh", .trim = true, .loudness = -24}, 0.89f},
        {{.phonemes = "s", .trim = true, .normalize = 0.5}, 0.5f},
    };
    const auto edge = static_cast<std::size_t>(AudioClip::SAMPLE_RATE * 0.003);
    for (const auto& c : cases) {
        const auto s = speech.Render(c.recipe);
        const std::string what =
            c.recipe.text + c.recipe.phonemes + " at " + std::to_string(c.recipe.loudness);
        EXPECT_NEAR(Loudness::Measure(s), c.recipe.loudness, 0.3) << what;
        EXPECT_LE(Peak(s), c.ceiling + 1e-3f) << what;
        EXPECT_LT(Peak(s, 0, edge), 0.05f) << what << " jumps in";
        // The clip must be at least edge samples long, because the subtraction is unsigned.
        EXPECT_LT(Peak(s, s.size() - edge), 0.05f) << what << " is cut off";
    }
}

TEST(SpeechSynth, UntrimmedSpeechKeepsEspeaksPauses) {
    SpeechSynth& speech = SpeechSynth::Shared();
    const auto trimmed = speech.Render({.phonemes = "a", .trim = true});
    // The recipe differs from the one above in trim alone, so any difference in length or tail
    // comes from the trimming.
    const auto raw = speech.Render({.phonemes = "a"});
    // A trimmed line keeps a 3 ms lead-in (silence is added when espeak starts at once), so the
    // trim shows in its tail.
    EXPECT_GT(Seconds(raw), Seconds(trimmed) + 0.002);
    EXPECT_GT(TrailingQuiet(raw), TrailingQuiet(trimmed));
}

TEST(Resampler, KeepsPitchAndLevelAndAddsNoMirrorImage) {
    // 1 kHz at espeak's 22050 Hz, converted to the clip rate: still 1 kHz at the same level, and
    // nothing at the 21.05 kHz image a naive sample-doubling upsampler leaves behind.
    struct Case {
        int from, to;
    };
    // The rates cover exact doubling, an uneven ratio upwards and a conversion downwards. Each
    // input lasts half a second, hence the expected output of to / 2 samples.
    for (auto [from, to] : {Case{22050, 44100}, Case{16000, 44100}, Case{48000, 44100}}) {
        std::vector<float> in(static_cast<std::size_t>(from) / 2);
        for (std::size_t i = 0; i < in.size(); ++i)
            in[i] = 0.5f * static_cast<float>(std::sin(2 * std::numbers::pi * 1000.0 * i / from));
        const auto out = Resampler::Convert(in, from, to);
        ASSERT_EQ(out.size(), static_cast<std::size_t>(to) / 2) << from;
        // Correlates with a cosine and a sine and takes the hypotenuse, so a phase shift from the
        // conversion does not matter. A sine of amplitude A sums to A * n / 2 over n samples,
        // which the factor 2 / n undoes. The middle half is 11025 samples, or 250 full cycles at 1
        // kHz, and leaves out the clip's ends.
        auto level = [&](double hz) {  // amplitude of one frequency over the middle of the clip
            double re = 0, im = 0;
            const std::size_t a = out.size() / 4, b = 3 * out.size() / 4;
            for (std::size_t i = a; i < b; ++i) {
                re += out[i] * std::cos(2 * std::numbers::pi * hz * i / to);
                im += out[i] * std::sin(2 * std::numbers::pi * hz * i / to);
            }
            return 2 * std::hypot(re, im) / static_cast<double>(b - a);
        };
        EXPECT_NEAR(level(1000), 0.5, 0.01) << from;
        // The image lies at from - 1000: 21050 Hz and 15000 Hz for the first two rates. For 48000
        // it would be 47000 Hz, beyond half the output rate, so 15000 Hz is probed instead. The
        // limit is 1 % of the input amplitude.
        EXPECT_LT(level(from - 1000.0 < to / 2.0 ? from - 1000.0 : 15000.0), 0.005) << from;
    }
    EXPECT_TRUE(Resampler::Convert({0.1f, 0.2f}, 0, 44100).empty());
}

TEST(SpeechSynth, WithoutEspeakLogsOnceAndPlaysASoftTone) {
    std::vector<std::string> errors;
    // Added before the synth is built, so an error counts whether construction or rendering logs
    // it. The lambda refers to the local errors vector and must be removed before that goes out of
    // scope.
    const int sink = Log::AddSink([&](LogLevel level, const std::string& m) {
        if (level == LogLevel::Error) errors.push_back(m);
    });
    Log::SetConsoleEnabled(false);
    SpeechSynth mute({.useEspeak = false});
    const auto shortLine = mute.Render({.text = "hi"});
    const auto longLine = mute.Render({.text = "b is for ball, and ball starts with b!"});
    // Console and sink are restored before the first ASSERT, which would otherwise return early
    // and leave them changed for later tests.
    Log::SetConsoleEnabled(true);
    Log::RemoveSink(sink);

    ASSERT_EQ(errors.size(), 1u);
    // rfind with position 0 can match only at the start, so this tests the prefix.
    EXPECT_EQ(errors[0].rfind("[SpeechSynth] ", 0), 0u);
    EXPECT_FALSE(mute.Available());
    EXPECT_GT(Seconds(longLine), Seconds(shortLine));  // tunes keep roughly their shape
    // At 0.06 s per character the 38 characters would last 2.28 s, so this holds the fallback to a
    // maximum length.
    EXPECT_LE(Seconds(longLine), 2.0);
    EXPECT_GT(Peak(shortLine), 0.1f);
    EXPECT_LT(Peak(shortLine), 0.5f);
    EXPECT_LT(std::abs(shortLine.front()) + std::abs(shortLine.back()), 0.01f);
}
