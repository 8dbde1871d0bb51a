// The paint engine's speed, each case measured against its reference in the same run:
//
//   Stamps       10,000 stamps of a 64 × 64 soft brush along random lines on a 1024 × 1024
//                canvas, by a naive colouring engine written straight from the stamping rules
//                (float colours per pixel, the clipped block read, blended and written back,
//                quantised to 8 bits) and by ColourInEngine, on the same strokes: the two canvases
//                must come out byte for byte the same (the program stops otherwise), and the
//                engine must be at least 10 times faster (processor time of this thread, the
//                fastest of three rounds each).
//   Measure      CalculatePaintPercent over a whole 1024 × 1024 canvas, against memcpy of the same
//                4 MiB: the measurement must reach at least half of memcpy's bandwidth.
//   PaintFrame   a frame of the paint game while a finger moves over the picture (tick, frame
//                built, drawn by SDL's software renderer off-screen at 1280 × 800): median under
//                4 ms.
//
//   ./build/bench/bench/bench_paint_bench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <random>
#include <vector>

#include "bench/MainSceneDriver.h"
#include "engine/Color.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Texture.h"
#include "engine/Vector3.h"
#include "engine/render/RenderQueue.h"
#include "paint/ColourInEngine.h"
#include "paint/PaintCanvas.h"
#include "paint/PaintCanvasTargetArea.h"
#include "platform/headless/ObjectLocator.h"
#include "platform/sdl/OffscreenTarget.h"
#include "platform/sdl/TextRasterizer.h"

namespace {

using Clock = std::chrono::steady_clock;
using Marrowind::Paint::ColourInEngine;

constexpr int CANVAS = 1024, BRUSH = 64, STAMPS = 10000;

double Seconds(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

/// Seconds of processor time this thread has used: what a computation costs, however many other
/// programs share the machine.
double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

engine::TexturePtr SoftBrush(int size) {
    auto t = std::make_shared<engine::Texture>(size, size, "soft brush");
    const float r = static_cast<float>(size) / 2;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - r, dy = static_cast<float>(y) + 0.5f - r;
            const float d = std::sqrt(dx * dx + dy * dy) / r;
            const float a = d >= 1 ? 0 : (d < 0.5f ? 1 : 1 - (d - 0.5f) * 2);
            t->SetPixel32(x, y, {255, 255, 255, static_cast<uint8_t>(a * 255 + 0.5f)});
        }
    return t;
}

// --- The naive reference: the stamping rules as written, one float pixel at a time ---------------

struct NaiveEngine {
    /// Straight-alpha RGBA bytes, top row first, as textures keep them.
    std::vector<uint8_t> canvas;
    int tw = 0, th = 0;
    const engine::Texture* brush = nullptr;
    float lastX = -999999, lastY = -999999;
    long stamps = 0;

    static uint8_t Quantise(float v) {
        return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    }

    /// The block (x, y, w, h) of `bytes` (width `width`, height `height`), y up from the bottom,
    /// as float colours row by row from the bottom.
    static std::vector<engine::Color> ReadBlock(const uint8_t* bytes, int width, int height, int x, int y,
                                                int w, int h) {
        std::vector<engine::Color> out;
        out.reserve(static_cast<size_t>(w) * static_cast<size_t>(h));
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i) {
                const uint8_t* p =
                    bytes + (static_cast<size_t>(height - 1 - (y + j)) * static_cast<size_t>(width) +
                             static_cast<size_t>(x + i)) *
                                4;
                out.push_back({p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f});
            }
        return out;
    }

    void BrushPaint(int x, int y, const engine::Color& color, float opacity) {
        const int bw = brush->width(), bh = brush->height();
        int xStart = x - bw / 2, srcX = 0, blockW = bw;
        if (xStart + bw > tw)
            blockW = tw - xStart;
        else if (xStart < 0) {
            srcX = bw / 2 - x;
            xStart = 0;
        }
        blockW -= srcX;
        int yStart = y - bh / 2, srcY = 0, blockH = bh;
        if (yStart + bh > th)
            blockH = th - yStart;
        else if (yStart < 0) {
            srcY = bh / 2 - y;
            yStart = 0;
        }
        blockH -= srcY;
        if (blockW <= 0 || blockH <= 0) return;
        ++stamps;
        std::vector<engine::Color> block = ReadBlock(canvas.data(), tw, th, xStart, yStart, blockW, blockH);
        const std::vector<engine::Color> stamp = ReadBlock(brush->data(), bw, bh, srcX, srcY, blockW, blockH);
        for (size_t i = 0; i < block.size(); ++i) {
            const float t = stamp[i].a * opacity;
            block[i].r += t * (color.r - block[i].r);
            block[i].g += t * (color.g - block[i].g);
            block[i].b += t * (color.b - block[i].b);
            block[i].a += t;
        }
        size_t i = 0;
        for (int j = 0; j < blockH; ++j)
            for (int k = 0; k < blockW; ++k, ++i) {
                uint8_t* p =
                    canvas.data() + (static_cast<size_t>(th - 1 - (yStart + j)) * static_cast<size_t>(tw) +
                                     static_cast<size_t>(xStart + k)) *
                                        4;
                p[0] = Quantise(block[i].r), p[1] = Quantise(block[i].g), p[2] = Quantise(block[i].b);
                p[3] = Quantise(block[i].a);
            }
    }

    void DrawLineBrush(engine::Vector3 from, engine::Vector3 to, const engine::Color& color, int spacing,
                       float opacity) {
        int x0 = static_cast<int>(from.x), y0 = static_cast<int>(from.y);
        const int x1 = static_cast<int>(to.x), y1 = static_cast<int>(to.y);
        const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
        const int dy = std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
        int err = (dx > dy ? dx : -dy) / 2;
        for (;;) {
            const float ex = static_cast<float>(x0) - lastX, ey = static_cast<float>(y0) - lastY;
            if (std::sqrt(ex * ex + ey * ey) > static_cast<float>(spacing)) {
                BrushPaint(x0, y0, color, opacity);
                lastX = static_cast<float>(x0), lastY = static_cast<float>(y0);
            }
            if (x0 == x1 && y0 == y1) break;
            const int e2 = err;
            if (e2 > -dx) err -= dy, x0 += sx;
            if (e2 < dy) err += dx, y0 += sy;
        }
    }
};

struct Line {
    engine::Vector3 from, to;
    engine::Color color;
};

/// Random strokes over (and a little past) the canvas with a few colours, enough for STAMPS
/// stamps by `engine` (which is run on them to count).
std::vector<Line> Strokes(ColourInEngine& counter) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> at(-40, CANVAS + 40), len(20, 220), angle(0, 6.2831853f),
        channel(0, 1);
    std::vector<Line> lines;
    engine::Color color{channel(random), channel(random), channel(random), 1};
    while (counter.stampCount() < STAMPS) {
        if (lines.size() % 150 == 0) color = {channel(random), channel(random), channel(random), 1};
        const engine::Vector3 from{at(random), at(random), 0};
        const float l = len(random), a = angle(random);
        const engine::Vector3 to{from.x + l * std::cos(a), from.y + l * std::sin(a), 0};
        lines.push_back({from, to, color});
        counter.DrawLineBrush(from, to, color, 5, 0.8f);
    }
    return lines;
}

void BM_Stamps(benchmark::State& state) {
    engine::Engine eng({.seed = 1});
    const engine::TexturePtr brush = SoftBrush(BRUSH);
    auto counting = std::make_shared<engine::Texture>(CANVAS, CANVAS, "count");
    ColourInEngine counter(counting, brush);
    const std::vector<Line> lines = Strokes(counter);

    // Rounds of both, one after the other, and the fastest of each, in processor time: on a
    // shared machine the two then see the same conditions.
    constexpr int ROUNDS = 3;
    double naiveSeconds = 1e9, engineSeconds = 1e9;
    long naiveStamps = 0;
    bool same = true;
    for (auto _ : state) {
        for (int round = 0; round < ROUNDS; ++round) {
            NaiveEngine naive;
            naive.tw = naive.th = CANVAS;
            naive.canvas.assign(static_cast<size_t>(CANVAS) * CANVAS * 4, 0);
            naive.brush = brush.get();
            double t0 = ThreadSeconds();
            for (const Line& l : lines) naive.DrawLineBrush(l.from, l.to, l.color, 5, 0.8f);
            naiveSeconds = std::min(naiveSeconds, ThreadSeconds() - t0);
            naiveStamps = naive.stamps;

            auto canvas = std::make_shared<engine::Texture>(CANVAS, CANVAS, "canvas");
            ColourInEngine real(canvas, brush);
            t0 = ThreadSeconds();
            for (const Line& l : lines) real.DrawLineBrush(l.from, l.to, l.color, 5, 0.8f);
            engineSeconds = std::min(engineSeconds, ThreadSeconds() - t0);
            same = same && naive.canvas.size() == canvas->byteSize() &&
                   std::memcmp(naive.canvas.data(), canvas->data(), canvas->byteSize()) == 0 &&
                   naiveStamps == static_cast<long>(real.stampCount());
        }
    }
    if (!same) bench_support::Abort("the engine's canvas differs from the naive one's");
    const double ratio = naiveSeconds / engineSeconds;
    state.counters["naive_ms"] = naiveSeconds * 1e3;
    state.counters["engine_ms"] = engineSeconds * 1e3;
    state.counters["ratio"] = ratio;
    std::printf(
        "Stamps      %ld stamps: naive %.1f ms, engine %.1f ms, %.1fx faster, identical bytes; goal >= 10x: "
        "%s\n",
        naiveStamps, naiveSeconds * 1e3, engineSeconds * 1e3, ratio, ratio >= 10 ? "met" : "NOT met");
}

// --- CalculatePaintPercent against memcpy --------------------------------------------------------

void BM_Measure(benchmark::State& state) {
    engine::Engine eng({.seed = 1});
    eng.BeginBuild();
    engine::GameObject* go = engine::GameObject::Create("Canvas");
    auto* canvas = go->AddComponent<Marrowind::Paint::PaintCanvas>();
    canvas->width = canvas->height = CANVAS;
    canvas->brush.brushTexture = SoftBrush(BRUSH);
    auto* area = go->AddComponent<Marrowind::Paint::PaintCanvasTargetArea>();
    eng.EndBuild();
    eng.Tick(engine::FRAME_SECONDS);
    area->rect = {0, 0, CANVAS - 1, CANVAS - 1};
    // Half the canvas painted, in a pattern no branch predictor learns.
    std::mt19937 random(3);
    uint8_t* bytes = canvas->CanvasTexture()->mutableData();
    for (size_t i = 3; i < canvas->CanvasTexture()->byteSize(); i += 4) bytes[i] = (random() & 1) ? 200 : 0;

    const size_t size = canvas->CanvasTexture()->byteSize();
    std::vector<uint8_t> copy(size);
    constexpr int MEASURES = 200;
    std::vector<double> measure, memcopy;
    int percent = 0;
    for (auto _ : state) {
        for (int r = 0; r < MEASURES; ++r) {
            auto t0 = Clock::now();
            percent += area->CalculatePaintPercent();
            auto t1 = Clock::now();
            std::memcpy(copy.data(), canvas->CanvasTexture()->data(), size);
            benchmark::DoNotOptimize(copy.data());
            benchmark::ClobberMemory();
            auto t2 = Clock::now();
            measure.push_back(Seconds(t0, t1));
            memcopy.push_back(Seconds(t1, t2));
        }
    }
    benchmark::DoNotOptimize(percent);
    std::sort(measure.begin(), measure.end());
    std::sort(memcopy.begin(), memcopy.end());
    const double mb = static_cast<double>(size) / (1 << 20);
    const double measureBw = mb / measure[measure.size() / 2], copyBw = mb / memcopy[memcopy.size() / 2];
    state.counters["measure_MiBps"] = measureBw;
    state.counters["memcpy_MiBps"] = copyBw;
    state.counters["share"] = measureBw / copyBw;
    std::printf(
        "Measure     CalculatePaintPercent %.0f MiB/s (%.3f ms), memcpy %.0f MiB/s (%.3f ms): %.0f%% of "
        "memcpy; goal >= 50%%: %s\n",
        measureBw, measure[measure.size() / 2] * 1e3, copyBw, memcopy[memcopy.size() / 2] * 1e3,
        100 * measureBw / copyBw, measureBw >= 0.5 * copyBw ? "met" : "NOT met");
}

// --- A frame of the paint game while a finger moves ----------------------------------------------

void BM_PaintFrame(benchmark::State& state) {
    constexpr int W = 1280, H = 800, FRAMES = 600;
    sdl::TextRasterizer text;
    bench_support::MainSceneDriver driver(W, H, [&text] { text.Install(); });
    driver.EnterInteractiveMode();
    driver.RunFor(1);
    engine::GameObject* button = headless::ObjectLocator::Find("GameButton2");
    if (!button) bench_support::Abort("no paint button");
    const headless::ScreenLocation at = headless::ObjectLocator::Locate(*button);
    engine::InputFeed::PointerDown(0, at.point);
    driver.RunFrames(1);
    engine::InputFeed::PointerUp(0, at.point);
    driver.RunFor(5);  // loaded, the frame down, the intro spoken
    engine::GameObject* canvasGo = headless::ObjectLocator::Find("PaintCanvas");
    if (!canvasGo) bench_support::Abort("the paint game did not start");
    const headless::ScreenLocation centre = headless::ObjectLocator::Locate(*canvasGo);
    if (!centre.onScreen()) bench_support::Abort("the canvas is not on screen");

    sdl::OffscreenTarget target(W, H);
    if (!target.valid()) bench_support::Abort("cannot draw off-screen");
    engine::DrawFrame frame;
    double stage[3] = {0, 0, 0};
    auto oneFrame = [&] {
        const auto t0 = Clock::now();
        driver.engine().Tick(bench_support::MainSceneDriver::FRAME_SECONDS);
        const auto t1 = Clock::now();
        engine::RenderQueue::Build(frame);
        const auto t2 = Clock::now();
        target.Render(frame);
        const auto t3 = Clock::now();
        stage[0] = Seconds(t0, t1) * 1e3, stage[1] = Seconds(t1, t2) * 1e3, stage[2] = Seconds(t2, t3) * 1e3;
    };
    for (int i = 0; i < 30; ++i) oneFrame();
    // The finger zig-zags over the picture at about a child's speed (600 px a second).
    auto finger = [&](int i) {
        const float t = static_cast<float>(i) / 60.0f;
        const float x = centre.point.x + 250 * std::sin(t * 2.0f),
                    y = centre.point.y + 180 * std::sin(t * 1.3f);
        return engine::Vector2{x, y};
    };
    engine::InputFeed::PointerDown(0, finger(0));
    oneFrame();
    std::vector<double> ms, tick, build, draw;
    double redrawn = 0;
    const sdl::DrawStats before = target.drawer().stats();
    for (auto _ : state) {
        for (int i = 1; i <= FRAMES; ++i) {
            engine::InputFeed::PointerMove(0, finger(i));
            const auto t0 = Clock::now();
            oneFrame();
            ms.push_back(Seconds(t0, Clock::now()) * 1e3);
            tick.push_back(stage[0]), build.push_back(stage[1]), draw.push_back(stage[2]);
            const sdl::PixelBox area = target.drawer().lastDrawnArea();
            redrawn += static_cast<double>(area.w) * area.h;
        }
    }
    for (auto* v : {&tick, &build, &draw}) std::sort(v->begin(), v->end());
    engine::InputFeed::PointerUp(0, finger(FRAMES));
    oneFrame();
    std::sort(ms.begin(), ms.end());
    const double p50 = ms[ms.size() / 2], p90 = ms[ms.size() * 9 / 10];
    state.counters["p50_ms"] = p50;
    state.counters["p90_ms"] = p90;
    const sdl::DrawStats& after = target.drawer().stats();
    state.counters["redrawn_px"] = redrawn / FRAMES;
    state.counters["scaled_px"] = static_cast<double>(after.scaledPixels - before.scaledPixels) / FRAMES;
    state.counters["quads"] = static_cast<double>(after.quads - before.quads) / FRAMES;
    state.counters["tick_p50_ms"] = tick[tick.size() / 2];
    state.counters["build_p50_ms"] = build[build.size() / 2];
    state.counters["draw_p50_ms"] = draw[draw.size() / 2];
    std::printf(
        "PaintFrame  p50 %.2f ms (tick %.2f, build %.2f, draw %.2f), p90 %.2f ms; goal p50 < 4 ms: %s\n", p50,
        tick[tick.size() / 2], build[build.size() / 2], draw[draw.size() / 2], p90,
        p50 < 4 ? "met" : "NOT met");
}

BENCHMARK(BM_Stamps)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Measure)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PaintFrame)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
