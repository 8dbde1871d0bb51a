// How long artwork takes to draw: start-up and scene preparation draw these on demand.
#include <benchmark/benchmark.h>

#include "art/Buttons.h"
#include "art/Emoji.h"
#include "art/Letters.h"
#include "art/Scenery.h"
#include "art/Shapes.h"
#include "art/Wordmark.h"

namespace {

// Calls the drawing function directly, as the other benchmarks here do, so no TextureCache entry
// can answer the later passes. The returned texture is a temporary that dies within the pass, so
// letting go of it is timed too.
void BM_ButtonTexture(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(art::ButtonTexture({.icon = art::Icon::Home, .diameter = 96}));
}
BENCHMARK(BM_ButtonTexture)->Unit(benchmark::kMillisecond);

void BM_LetterTexture(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(art::LetterTexture({.text = "g", .size = 256}));
}
BENCHMARK(BM_LetterTexture)->Unit(benchmark::kMillisecond);

void BM_EmojiTexture(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(art::EmojiTexture({.text = "🍎", .size = 160}));
}
BENCHMARK(BM_EmojiTexture)->Unit(benchmark::kMillisecond);

void BM_BubbleTexture(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(art::BubbleTexture(128));
}
BENCHMARK(BM_BubbleTexture)->Unit(benchmark::kMillisecond);

void BM_HillsTexture(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(art::HillsTexture({.width = 1280, .height = 360}));
}
BENCHMARK(BM_HillsTexture)->Unit(benchmark::kMillisecond);

void BM_SkyTexture(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(art::SkyTexture(1280, 800));
}
BENCHMARK(BM_SkyTexture)->Unit(benchmark::kMillisecond);

void BM_Wordmark(benchmark::State& state) {
    // Text and colours stay at their defaults, so this times six letters, including the sticker's
    // closing with its two distance fields over the whole canvas.
    for (auto _ : state) benchmark::DoNotOptimize(art::WordmarkTexture({.size = 160}));
}
BENCHMARK(BM_Wordmark)->Unit(benchmark::kMillisecond);

// The 26 letters of a row, each drawn once as the resources' providers draw them.
void BM_AllLetters(benchmark::State& state) {
    // One pass covers the whole row: a reported 52 ms would mean 2 ms a letter. The size differs
    // from BM_LetterTexture's 256, so the two don't compare directly.
    for (auto _ : state)
        for (char c = 'a'; c <= 'z'; ++c)
            benchmark::DoNotOptimize(art::LetterTexture({.text = std::string(1, c), .size = 192}));
}
BENCHMARK(BM_AllLetters)->Unit(benchmark::kMillisecond);

}  // namespace

// The registrations above run during static initialisation, before this main starts them.
BENCHMARK_MAIN();
