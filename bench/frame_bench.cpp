// Frame time of the game's screens as the window runs them: a frame of engine time (1/60 s),
// the frame built (RenderQueue::Build) and drawn by SDL's software renderer off-screen at
// 1280×800 with the window's caches on. Each case times FRAMES frames one by one and reports
// their median and 90th percentile (p50_ms, p90_ms), the median of each stage, the goal the case
// is held to (goal_p50_ms / goal_p90_ms) and the ratio of its median to the reference measured in
// the same run: an empty frame (a camera clearing the screen, nothing else) drawn the same way.
// The goals: 60 frames a second need p90 ≤ 17 ms; a share of a core at 60 fps is a median frame
// of that share × 16.7 ms (the idle row 8 %: 1.3 ms; bubbles 12 %: 2 ms; song mode 35 %: 5.8 ms);
// a glide along the row has a median of 4 ms at most.
//
//   EmptyFrame   the reference: a camera clearing the whole screen every frame, nothing else
//   TitleIdle    the title screen after its animation in, waiting (the buttons pulse every 6 s)
//   RowIdleAtA   interactive mode, the camera arrived at "a"; the characters idle
//   RowPanning   a swipe to the right every second: the camera glides along the row
//   SongMode     song mode from its start: the camera pans while the characters sing
//   Bubbles      the bubbles game of "a" running
//
//   ./build/bench/bench/bench_frame_bench [--benchmark_filter=SongMode]
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "bench/MainSceneDriver.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderQueue.h"
#include "engine/ui/Button.h"
#include "platform/headless/ObjectLocator.h"
#include "platform/sdl/OffscreenTarget.h"
#include "platform/sdl/TextRasterizer.h"

namespace {

constexpr int W = 1280, H = 800;
constexpr int FRAMES = 600;
constexpr int SWIPE_EVERY = 60;

using Clock = std::chrono::steady_clock;

double Percentile(const std::vector<double>& sorted, double fraction) {
    const auto rank = static_cast<size_t>(std::ceil(fraction * static_cast<double>(sorted.size())));
    return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

std::string Format(double ms) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", ms);
    return text;
}

/// The median of the empty frame, once measured in this run.
double referenceMs = 0;

struct Goal {
    double p50 = 0, p90 = 0;
};

/// Times FRAMES frames of `engine`: `beforeFrame(i)` runs ahead of frame i, untimed.
void TimeFrames(benchmark::State& state, const char* name, engine::Engine& eng, Goal goal,
                const std::function<void(int)>& beforeFrame = {}, bool redrawWhole = false) {
    sdl::OffscreenTarget target(W, H);
    if (!target.valid()) bench_support::Abort("cannot draw off-screen");
    if (redrawWhole) target.drawer().SetPartialRedraw(false);
    engine::DrawFrame frame;
    double stage[3] = {0, 0, 0};
    auto ms = [](Clock::time_point a, Clock::time_point b) {
        return std::chrono::duration<double, std::milli>(b - a).count();
    };
    auto oneFrame = [&] {
        const auto t0 = Clock::now();
        eng.Tick(bench_support::MainSceneDriver::FRAME_SECONDS);
        const auto t1 = Clock::now();
        engine::RenderQueue::Build(frame);
        const auto t2 = Clock::now();
        target.Render(frame);
        const auto t3 = Clock::now();
        stage[0] = ms(t0, t1);
        stage[1] = ms(t1, t2);
        stage[2] = ms(t2, t3);
    };
    // Every texture uploaded and the static layers settled before the timing.
    for (int i = 0; i < 30; ++i) oneFrame();
    std::vector<double> total, tick, build, draw;
    double redrawn = 0;
    const sdl::DrawStats before = target.drawer().stats();
    for (auto _ : state) {
        for (int i = 0; i < FRAMES; ++i) {
            if (beforeFrame) beforeFrame(i);
            const auto start = Clock::now();
            oneFrame();
            total.push_back(ms(start, Clock::now()));
            tick.push_back(stage[0]);
            build.push_back(stage[1]);
            draw.push_back(stage[2]);
            const sdl::PixelBox area = target.drawer().lastDrawnArea();
            redrawn += double(area.w) * area.h;
        }
    }
    for (auto* v : {&total, &tick, &build, &draw}) std::sort(v->begin(), v->end());
    const double p50 = Percentile(total, 0.5), p90 = Percentile(total, 0.9);
    state.counters["p50_ms"] = p50;
    state.counters["p90_ms"] = p90;
    state.counters["tick_p50_ms"] = Percentile(tick, 0.5);
    state.counters["build_p50_ms"] = Percentile(build, 0.5);
    state.counters["draw_p50_ms"] = Percentile(draw, 0.5);
    if (goal.p50 > 0) state.counters["goal_p50_ms"] = goal.p50;
    if (goal.p90 > 0) state.counters["goal_p90_ms"] = goal.p90;
    if (referenceMs > 0) state.counters["x_empty"] = p50 / referenceMs;
    const sdl::DrawStats& after = target.drawer().stats();
    state.counters["quads"] = static_cast<double>(after.quads - before.quads) / FRAMES;
    state.counters["scaled_px"] = static_cast<double>(after.scaledPixels - before.scaledPixels) / FRAMES;
    state.counters["redrawn_px"] = redrawn / FRAMES;
    state.counters["partial"] = static_cast<double>(after.partialFrames - before.partialFrames) / FRAMES;
    const bool met = (goal.p50 <= 0 || p50 <= goal.p50) && (goal.p90 <= 0 || p90 <= goal.p90);
    std::printf("%-12s p50 %.2f ms, p90 %.2f ms; goal%s%s: %s\n", name, p50, p90,
                goal.p50 > 0 ? (" p50 <= " + Format(goal.p50) + " ms").c_str() : "",
                goal.p90 > 0 ? (" p90 <= " + Format(goal.p90) + " ms").c_str() : "",
                goal.p50 <= 0 && goal.p90 <= 0 ? "none (reference)" : (met ? "met" : "NOT met"));
}

void BM_EmptyFrame(benchmark::State& state) {
    engine::Engine eng({.seed = 1});
    engine::Screen::SetResolution(W, H);
    engine::GameObject::Create("Camera")->AddComponent<engine::Camera>()->orthographic = true;
    TimeFrames(state, "EmptyFrame", eng, {}, {}, true);
    referenceMs = state.counters["p50_ms"];
}

/// The main scene with text drawn as the window draws it.
struct Scene {
    sdl::TextRasterizer text;
    bench_support::MainSceneDriver driver{W, H, [this] { text.Install(); }};
};

void TapObject(bench_support::MainSceneDriver& scene, const char* name) {
    engine::GameObject* go = headless::ObjectLocator::Find(name);
    if (!go) bench_support::Abort(std::string("no ") + name + " to tap");
    const headless::ScreenLocation at = headless::ObjectLocator::Locate(*go);
    if (!at.onScreen()) bench_support::Abort(std::string(name) + " is not on screen");
    engine::InputFeed::PointerDown(0, at.point);
    scene.RunFrames(1);
    engine::InputFeed::PointerUp(0, at.point);
    scene.RunFrames(1);
}

void BM_TitleIdle(benchmark::State& state) {
    Scene s;
    s.driver.RunFor(4);  // the animation in is over; the buttons pulse
    TimeFrames(state, "TitleIdle", s.driver.engine(), {.p90 = 17});
}

void BM_RowIdleAtA(benchmark::State& state) {
    Scene s;
    s.driver.EnterInteractiveMode();
    s.driver.RunFor(1);
    TimeFrames(state, "RowIdleAtA", s.driver.engine(), {.p50 = 1.3, .p90 = 17});
}

void BM_RowPanning(benchmark::State& state) {
    Scene s;
    s.driver.EnterInteractiveMode();
    s.driver.RunFor(1);
    TimeFrames(state, "RowPanning", s.driver.engine(), {.p50 = 4, .p90 = 17}, [&s](int i) {
        if (i % SWIPE_EVERY == 0) s.driver.characters->UserInteraction(Enums::Direction::Right);
    });
}

void BM_SongMode(benchmark::State& state) {
    Scene s;
    s.driver.RunFor(5);  // the title takes touches
    TapObject(s.driver, "SongButton");
    s.driver.RunUntil([&s] { return s.driver.manager->GameState() == Enums::GameState::Song; }, 8,
                      "song mode to start");
    s.driver.RunFor(3);  // the camera sets off along the row
    TimeFrames(state, "SongMode", s.driver.engine(), {.p50 = 5.8, .p90 = 17});
}

void BM_Bubbles(benchmark::State& state) {
    Scene s;
    s.driver.EnterInteractiveMode();
    s.driver.RunFor(1);
    TapObject(s.driver, "GameButton1");
    s.driver.RunFor(5);  // loaded, slid in, the intro spoken
    if (!headless::ObjectLocator::Find("Bubble_*")) bench_support::Abort("the bubbles game did not start");
    TimeFrames(state, "Bubbles", s.driver.engine(), {.p50 = 2, .p90 = 17});
}

// One iteration is the timed frames; the percentiles come from those frames.
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_TitleIdle)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RowIdleAtA)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RowPanning)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SongMode)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Bubbles)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
