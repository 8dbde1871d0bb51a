#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/SpeechSynth.h"
#include "engine/audio/Synth.h"

using namespace engine;

namespace {

double Rms(const std::vector<int16_t>& s, std::size_t from, std::size_t to) {
    double e = 0;
    for (std::size_t i = from; i < to; ++i) e += double(s[i]) * s[i];
    return std::sqrt(e / double(std::max<std::size_t>(1, to - from))) / 32768.0;
}

std::size_t At(double seconds) {
    return static_cast<std::size_t>(seconds * AudioClip::SAMPLE_RATE);
}

class SynthTest : public ::testing::Test {
protected:
    SpeechSynth tones{{.useEspeak = false}};  // spoken parts as tones: exact and fast
    Synth synth{tones};
};

}  // namespace

TEST_F(SynthTest, PresetsAreShortSoftAndNeverClip) {
    for (const auto& name : Synth::PresetNames()) {
        auto recipe = Synth::Preset(name);
        ASSERT_TRUE(recipe) << name;
        const AudioClip clip = synth.Render(*recipe, name);
        EXPECT_GT(clip.Length(), 0.01) << name;
        EXPECT_LE(clip.Length(), 0.4) << name;
        EXPECT_DOUBLE_EQ(clip.Length(), static_cast<double>(At(recipe->Length())) / AudioClip::SAMPLE_RATE)
            << name;
        EXPECT_LE(clip.Peak(), Synth::PEAK_CEILING) << name;
        EXPECT_GT(Rms(clip.Samples(), 0, clip.Frames()), 0.02) << name << " is nearly silent";
        // Soft attack: the first half millisecond stays well below the peak (no click).
        double first = 0;
        for (std::size_t i = 0; i < At(0.0005); ++i)
            first = std::max(first, std::abs(clip.Samples()[i]) / 32768.0);
        EXPECT_LT(first, 0.5 * clip.Peak()) << name;
        // And it ends in silence rather than being cut mid-wave.
        EXPECT_LT(std::abs(clip.Samples().back()), 200) << name;
    }
    EXPECT_FALSE(Synth::Preset("buzzer"));
}

TEST_F(SynthTest, SameRecipeRendersIdenticalSamples) {
    const SequenceRecipe tune{.notes = *ParseNotes("C5:0.5 E5:0.5 G5:1 C5+E5:1", nullptr),
                              .bass = *ParseNotes("C3:2 G2:1", nullptr)};
    const std::vector<CueRecipe> recipes = {*Synth::Preset("whoosh"), *Synth::Preset("sparkle"), tune};
    for (const auto& recipe : recipes) {
        const auto a = synth.Render(recipe, "a").Samples();
        const auto b = synth.Render(recipe, "b").Samples();
        EXPECT_EQ(a, b) << Canonical(recipe);
    }
    // A different noise seed is a different sound.
    auto other = *Synth::Preset("whoosh");
    other.layers[0].seed = 12;
    EXPECT_NE(synth.Render(other, "c").Samples(), synth.Render(*Synth::Preset("whoosh"), "d").Samples());
}

TEST_F(SynthTest, LimiterKeepsHotMixesUnderTheCeilingWithoutSquashingQuietOnes) {
    EffectRecipe hot;
    for (int i = 0; i < 4; ++i)
        hot.layers.push_back(
            {.wave = Waveform::Square, .duration = 0.3, .frequency = 220.0 * (i + 1), .gain = 1.0});
    hot.gain = 4;
    // Through the limiter alone: a whole render would also turn the effect down to its loudness.
    const AudioClip loud("hot", Synth::Finish(Synth::RenderEffect(hot)));
    EXPECT_LE(loud.Peak(), Synth::PEAK_CEILING);
    EXPECT_GT(Rms(loud.Samples(), At(0.05), At(0.25)), 0.4);  // limited, not muted

    // Below the threshold the mix passes untouched, but for the fades at its two ends.
    EffectRecipe quiet{.layers = {{.duration = 0.2, .frequency = 440, .gain = 0.5, .sustain = 1.0}}};
    const auto raw = Synth::RenderEffect(quiet);
    const auto done = Synth::Finish(raw);
    const std::size_t edge = At(Synth::EDGE_FADE);
    for (std::size_t i = edge; i + edge < raw.size(); i += 97)
        EXPECT_NEAR(done[i] / 32767.0, raw[i], 1.0 / 32767) << i;
    EXPECT_EQ(done.front(), 0);
    EXPECT_LT(std::abs(done[edge / 2]) / 32767.0, std::abs(raw[edge / 2]) * 0.6 + 1e-4);
}

TEST_F(SynthTest, TuneLastsItsBeatsAndDucksUnderSpeech) {
    SequenceRecipe tune{.tempo = 120, .notes = *ParseNotes("C5:4 C5:4", nullptr), .leadGain = 0.3};
    const auto plain = synth.Render(tune, "plain");
    // 8 beats at 0.5 s, plus the last note's release and a short tail.
    EXPECT_NEAR(plain.Length(), 4.0, 0.2);
    EXPECT_GE(plain.Length(), 4.0);

    // A line at beat 2 (1 s), silent itself, so only the ducking shows.
    tune.speech = {{.beat = 2, .speech = {.text = "a line of some length"}}};
    tune.speechGain = 0;
    tune.duck = 0.25;
    const auto ducked = synth.Render(tune, "ducked");
    const double before = Rms(ducked.Samples(), At(0.5), At(0.9)) / Rms(plain.Samples(), At(0.5), At(0.9));
    const double during = Rms(ducked.Samples(), At(1.2), At(1.8)) / Rms(plain.Samples(), At(1.2), At(1.8));
    EXPECT_NEAR(before, 1.0, 0.01);
    EXPECT_NEAR(during, 0.25, 0.02);

    // With its voice on, the line is mixed in at its beat.
    tune.speechGain = 1;
    const auto spoken = synth.Render(tune, "spoken");
    EXPECT_GT(Rms(spoken.Samples(), At(1.2), At(1.8)), Rms(ducked.Samples(), At(1.2), At(1.8)) * 2);
    EXPECT_EQ(std::vector<int16_t>(spoken.Samples().begin(), spoken.Samples().begin() + At(0.9)),
              std::vector<int16_t>(ducked.Samples().begin(), ducked.Samples().begin() + At(0.9)));
}

TEST_F(SynthTest, LinesOnTheSameBeatWaitForEachOtherInBeatOrder) {
    // Each fallback line is a tone 0.06 s per character long; "hello" = 0.3 s, "hi" = 0.15 s.
    const SequenceRecipe talk{.speech = {{.beat = 1, .speech = {.text = "hi"}},
                                         {.beat = 0, .speech = {.text = "hello"}},
                                         {.beat = 0, .speech = {.text = "hello"}}}};
    const auto clip = synth.Render(talk, "talk");
    // 0.3 + 0.3 (the second "hello" waits), then "hi" (due at 0.55 s) waits until 0.6 s.
    EXPECT_NEAR(clip.Length(), 0.75 + 0.05, 0.002);
    const auto& s = clip.Samples();
    // The tones are silent at their joins, not doubled up.
    EXPECT_LT(std::abs(s[At(0.3)]), 400);
    EXPECT_LT(std::abs(s[At(0.6)]), 400);
    EXPECT_GT(Rms(s, At(0.62), At(0.73)), 0.05);
}
