// What one brush dab costs a frame on a 1024 × 768 painting drawn by SDL's software renderer,
// off-screen: a 32 × 32 block painted into the texture, then the frame drawn.
//
//   BM_DabFrame/rect:0   the change marked as the whole texture (MarkDirty()): the full upload,
//                        as every change was before textures carried their changed rectangle
//   BM_DabFrame/rect:1   the change marked as its rectangle (MarkDirty(rect)): only that uploads
//
// Each runs 10 repetitions; compare the medians (and the bytes uploaded a frame).
//
//   ./build/bench/bench_dab_bench
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Texture.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "platform/sdl/OffscreenTarget.h"

namespace {

using namespace engine;

// The painting fills the screen texel for texel, as the paint game's canvas does at 1024 × 768.
constexpr int W = 1024, H = 768, DAB = 32;

void BM_DabFrame(benchmark::State& state) {
    const bool wholeTexture = state.range(0) == 0;
    Engine engine;
    Log::SetConsoleLevel(LogLevel::Warning);
    Screen::SetResolution(W, H);
    auto* cameraGo = GameObject::Create("camera");
    cameraGo->transform()->SetPosition({0, 0, -10});
    auto* camera = cameraGo->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = H / 2 / 102.4f;
    auto texture = std::make_shared<Texture>(W, H, "painting");
    texture->Fill(Color32{255, 255, 255, 255});
    auto* renderer = GameObject::Create("painting")->AddComponent<SpriteRenderer>();
    renderer->sprite.texture = texture;
    renderer->sprite.pixelsPerUnit = 102.4f;

    sdl::OffscreenTarget target(W, H);
    target.Render(RenderQueue::Build());  // the first, whole upload stays outside the timing
    const uint64_t bytesBefore = target.drawer().stats().uploadedBytes;
    int frame = 0;
    for (auto _ : state) {
        // The dab wanders over the painting so no two frames paint the same block.
        const PixelRect dab{(frame * 37) % (W - DAB), (frame * 23) % (H - DAB), DAB, DAB};
        const uint8_t shade = static_cast<uint8_t>(frame * 7);
        for (int y = dab.y; y < dab.bottom(); ++y)
            for (int x = dab.x; x < dab.right(); ++x) {
                uint8_t* p = texture->mutableData() + (static_cast<size_t>(y) * W + x) * 4;
                p[0] = shade, p[1] = 0, p[2] = 0, p[3] = 255;
            }
        if (wholeTexture)
            texture->MarkDirty();
        else
            texture->MarkDirty(dab);
        target.Render(RenderQueue::Build());
        ++frame;
    }
    state.counters["bytes/frame"] = benchmark::Counter(
        static_cast<double>(target.drawer().stats().uploadedBytes - bytesBefore) / (frame > 0 ? frame : 1));
}

}  // namespace

BENCHMARK(BM_DabFrame)
    ->ArgName("rect")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
