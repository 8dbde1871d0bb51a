// What one garbage collection costs with the main scene loaded (the title, then the row with its
// characters idling), one collection interval after the last one: the figure behind the main scene's
// collection interval, which must cost nothing a child could notice (goal: the collections'
// share of the running time stays under 0.1 %, and one collection under 1 ms, a sixteenth of
// a frame).
#include <benchmark/benchmark.h>

#include <chrono>

#include "MainSceneDriver.h"
#include "content/MainScene.h"
#include "engine/GC.h"

static void BM_CollectWithTheMainScene(benchmark::State& state) {
    bench_support::MainSceneDriver driver(1280, 800);
    driver.RunFor(6);
    if (state.range(0) == 1) driver.EnterInteractiveMode();
    double seconds = 0;
    for (auto _ : state) {
        // The frames between two collections, as the trigger spaces them (not timed).
        state.PauseTiming();
        driver.RunFrames(MainScene::GC_FRAME_COUNT);
        state.ResumeTiming();
        auto t0 = std::chrono::steady_clock::now();
        engine::GC::Collect();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    // Share of the running time a collection every GC_FRAME_COUNT frames at 60 fps takes.
    const double each = seconds / static_cast<double>(state.iterations());
    state.counters["interval_frames"] = MainScene::GC_FRAME_COUNT;
    state.counters["share_%"] = 100.0 * each / (MainScene::GC_FRAME_COUNT * double(engine::FRAME_SECONDS));
}
BENCHMARK(BM_CollectWithTheMainScene)->Arg(0)->Arg(1)->ArgName("row")->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
