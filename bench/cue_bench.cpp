// Rendering cost of cue clips: what a scene load pays for cues missing from the disk cache.
#include <benchmark/benchmark.h>

#include "engine/audio/CueRecipe.h"
#include "engine/audio/SpeechSynth.h"
#include "engine/audio/Synth.h"

using namespace engine;

static void BM_RenderEffect(benchmark::State& state) {
    SpeechSynth speech;
    Synth synth(speech);
    // The preset is looked up and copied once, before the loop, so the timing covers the rendering
    // alone. The dereference needs "whoosh" to be a known preset.
    const auto recipe = *Synth::Preset("whoosh");
    for (auto _ : state) benchmark::DoNotOptimize(synth.Render(recipe, "whoosh"));
}
BENCHMARK(BM_RenderEffect);

static void BM_RenderTenSecondTune(benchmark::State& state) {
    SpeechSynth speech;
    Synth synth(speech);
    // Melody and bass each add up to 20 beats, five bars of four, so at tempo 112 the tune lasts
    // 20 × 60 / 112 ≈ 10.7 s. No spoken lines are set, which keeps speech out of this figure.
    const SequenceRecipe tune{
        .tempo = 112,
        .notes = *ParseNotes(
            "C5:0.5 D5:0.5 E5:1 G5:2 | A5:1 G5:1 E5:2 | C5:1 D5:1 E5:1 G5:1 | C6:4 | G5:2 C5:2", nullptr),
        .bass = *ParseNotes("C3:2 G2:2 | F2:2 C3:2 | C3:2 G2:2 | F2:2 G2:2 | C3:4", nullptr)};
    for (auto _ : state) benchmark::DoNotOptimize(synth.Render(tune, "tune"));
}
BENCHMARK(BM_RenderTenSecondTune)->Unit(benchmark::kMillisecond);

static void BM_SpeakLetterSound(benchmark::State& state) {
    SpeechSynth& speech = SpeechSynth::Shared();
    const SpeechRecipe b{.phonemes = "b@", .trim = true, .cut = 0.09, .normalize = 0.7};
    // DoNotOptimize keeps the compiler from dropping a render whose result nothing reads.
    for (auto _ : state) benchmark::DoNotOptimize(speech.Render(b));
}
BENCHMARK(BM_SpeakLetterSound)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
