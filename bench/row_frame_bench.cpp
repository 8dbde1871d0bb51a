// Frame time of the character row in interactive mode, as the window runs it: a frame of engine
// time (1/60 s), the frame built (RenderQueue::Build) and drawn by SDL's software renderer
// off-screen at 1280×800 with the window's caches (static layers, partial redraw) on. Each case
// times 600 frames one by one and reports their median and 90th percentile (p50_ms, p90_ms).
//
//   RowIdleAtA   the camera has arrived at "a"; the characters idle
//   RowPanning   a swipe to the right every 60 frames: the camera glides along the row (a → k)
//
//   ./build/bench/bench/bench_row_frame_bench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "bench/MainSceneDriver.h"
#include "engine/render/RenderQueue.h"
#include "platform/sdl/OffscreenTarget.h"
#include "platform/sdl/TextRasterizer.h"

namespace {

constexpr int W = 1280, H = 800;
constexpr int FRAMES = 600;
/// Frames between two swipes while panning: one second.
constexpr int SWIPE_EVERY = 60;

/// The value below which `fraction` of the sorted samples lie (nearest rank).
double Percentile(const std::vector<double>& sorted, double fraction) {
    const auto rank = static_cast<size_t>(std::ceil(fraction * static_cast<double>(sorted.size())));
    return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

void RowFrames(benchmark::State& state, bool panning) {
    sdl::TextRasterizer text;
    bench_support::MainSceneDriver scene(W, H, [&text] { text.Install(); });
    scene.EnterInteractiveMode();
    sdl::OffscreenTarget target(W, H);
    if (!target.valid()) bench_support::Abort("cannot draw off-screen");
    engine::DrawFrame frame;
    auto oneFrame = [&] {
        scene.engine().Tick(bench_support::MainSceneDriver::FRAME_SECONDS);
        engine::RenderQueue::Build(frame);
        target.Render(frame);
    };
    // The game screen's buttons come in and every texture is uploaded before the timing.
    for (int i = 0; i < 90; ++i) oneFrame();

    std::vector<double> ms;
    ms.reserve(FRAMES);
    const uint64_t partialBefore = target.drawer().stats().partialFrames;
    for (auto _ : state) {
        for (int i = 0; i < FRAMES; ++i) {
            if (panning && i % SWIPE_EVERY == 0) scene.characters->UserInteraction(Enums::Direction::Right);
            const auto start = std::chrono::steady_clock::now();
            oneFrame();
            const auto end = std::chrono::steady_clock::now();
            ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        }
    }
    std::sort(ms.begin(), ms.end());
    state.counters["p50_ms"] = Percentile(ms, 0.5);
    state.counters["p90_ms"] = Percentile(ms, 0.9);
    state.counters["max_ms"] = ms.back();
    state.counters["partial"] = static_cast<double>(target.drawer().stats().partialFrames - partialBefore);
    state.counters["letter"] = scene.characters->CurrentId();
}

void BM_RowIdleAtA(benchmark::State& state) { RowFrames(state, false); }
void BM_RowPanning(benchmark::State& state) { RowFrames(state, true); }

// One iteration is the 600 timed frames; the percentiles come from those frames, not from
// Google Benchmark's repetitions.
BENCHMARK(BM_RowIdleAtA)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RowPanning)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
