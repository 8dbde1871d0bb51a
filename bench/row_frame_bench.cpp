// Frame time of the character row in interactive mode, as the window runs it: a frame of engine
// time (1/60 s), the frame built (RenderQueue::Build) and drawn by SDL's software renderer
// off-screen at 1280×800 with the window's caches (static layers, partial redraw) on. Each case
// times 600 frames one by one and reports their median and 90th percentile (p50_ms, p90_ms), the
// median of each stage (tick, build, draw), the frames redrawn only in part, the static layers
// drawn anew, the quads drawn and the masked quads in the frame (both per frame) and the letter the camera
// ended at.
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
    using Clock = std::chrono::steady_clock;
    auto msBetween = [](Clock::time_point a, Clock::time_point b) {
        return std::chrono::duration<double, std::milli>(b - a).count();
    };
    // Milliseconds of each stage of the last frame: tick, build, draw.
    double stage[3] = {0, 0, 0};
    auto oneFrame = [&] {
        const auto t0 = Clock::now();
        scene.engine().Tick(bench_support::MainSceneDriver::FRAME_SECONDS);
        const auto t1 = Clock::now();
        engine::RenderQueue::Build(frame);
        const auto t2 = Clock::now();
        target.Render(frame);
        const auto t3 = Clock::now();
        stage[0] = msBetween(t0, t1);
        stage[1] = msBetween(t1, t2);
        stage[2] = msBetween(t2, t3);
    };
    // The game screen's buttons come in and every texture is uploaded before the timing.
    for (int i = 0; i < 90; ++i) oneFrame();

    size_t maskedQuads = 0;
    std::vector<double> ms, tick, build, draw;
    ms.reserve(FRAMES);
    const sdl::DrawStats before = target.drawer().stats();
    for (auto _ : state) {
        for (int i = 0; i < FRAMES; ++i) {
            if (panning && i % SWIPE_EVERY == 0) scene.characters->UserInteraction(Enums::Direction::Right);
            const auto start = Clock::now();
            oneFrame();
            ms.push_back(msBetween(start, Clock::now()));
            tick.push_back(stage[0]);
            build.push_back(stage[1]);
            draw.push_back(stage[2]);
            for (const auto& pass : frame.passes)
                for (const auto& quad : pass.quads)
                    maskedQuads += quad.maskInteraction != engine::SpriteMaskInteraction::None;
        }
    }
    for (auto* v : {&ms, &tick, &build, &draw}) std::sort(v->begin(), v->end());
    state.counters["tick_p50_ms"] = Percentile(tick, 0.5);
    state.counters["build_p50_ms"] = Percentile(build, 0.5);
    state.counters["draw_p50_ms"] = Percentile(draw, 0.5);
    state.counters["p50_ms"] = Percentile(ms, 0.5);
    state.counters["p90_ms"] = Percentile(ms, 0.9);
    state.counters["max_ms"] = ms.back();
    const sdl::DrawStats& after = target.drawer().stats();
    state.counters["partial"] = static_cast<double>(after.partialFrames - before.partialFrames);
    state.counters["layerBakes"] = static_cast<double>(after.layerBakes - before.layerBakes);
    state.counters["quads"] = static_cast<double>(after.quads - before.quads) / FRAMES;
    state.counters["masked"] = static_cast<double>(maskedQuads) / FRAMES;
    state.counters["letter"] = scene.characters->CurrentId();
}

void BM_RowIdleAtA(benchmark::State& state) {
    RowFrames(state, false);
}
void BM_RowPanning(benchmark::State& state) {
    RowFrames(state, true);
}

// One iteration is the 600 timed frames; the percentiles come from those frames, not from
// Google Benchmark's repetitions.
BENCHMARK(BM_RowIdleAtA)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RowPanning)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
