// How long SDL's software renderer takes to draw a frame at 1280×800, off-screen: an empty frame
// (a camera that only clears) against a busy one (sky, hills, 200 sprites and a canvas of 20 UI
// elements). Each runs 10 repetitions; compare the medians.
//
//   Draw*       every quad drawn each time (static layers and partial redraws off): the raw cost
//   Moving*     everything moves every frame: the frame is built anew and drawn, caches on
//   OneMoving*  one sprite moves: what the caches save in a mostly still scene
//   DemoScene   the first-look scene, as the window shows it
//
//   ./build/bench/bench_render_bench --benchmark_filter=Draw
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "art/Buttons.h"
#include "art/Letters.h"
#include "art/Scenery.h"
#include "art/Shapes.h"
#include "engine/AudioManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/sdl/OffscreenTarget.h"
#include "platform/sdl/TextRasterizer.h"
#include "support/DemoScene.h"

namespace {

using namespace engine;

constexpr int W = 1280, H = 800;
constexpr int SPRITES = 200, UI_ELEMENTS = 20;

/// One engine with a scene to draw; `busy` adds the scenery, sprites and UI.
struct BenchScene {
    Engine engine;
    sdl::TextRasterizer text;
    std::vector<Transform*> sprites;

    BenchScene(bool busy, bool rotated) {
        Log::SetConsoleLevel(LogLevel::Warning);
        Screen::SetResolution(W, H);
        text.Install();
        auto* cam = GameObject::Create("camera")->AddComponent<Camera>();
        cam->transform()->SetPosition({0, 0, -10});
        cam->orthographic = true;
        cam->orthographicSize = 5;
        if (!busy) return;

        auto sprite = [](const char* name, TexturePtr t, Vector3 p, int order) {
            auto* go = GameObject::Create(name);
            go->transform()->SetPosition(p);
            auto* r = go->AddComponent<SpriteRenderer>();
            r->sprite.texture = std::move(t);
            r->sprite.pixelsPerUnit = 80;
            r->sortingOrder = order;
            return r;
        };
        sprite("sky", art::SkyTexture(W, H), {0, 0, 0}, -100);
        sprite("hills", art::HillsTexture({.width = W, .height = 360}), {0, -2.75f, 0}, -90);
        std::vector<TexturePtr> pictures = {art::LetterTexture({.text = "a", .size = 120}),
                                            art::LetterTexture({.text = "g", .size = 120}),
                                            art::BubbleTexture(96), art::StarTexture(80)};
        for (int i = 0; i < SPRITES; ++i) {
            float x = -7.5f + 15.0f * static_cast<float>(i % 20) / 19.0f;
            float y = -4 + 8.0f * static_cast<float>(i / 20) / 9.0f;
            auto* r = sprite("sprite", pictures[static_cast<size_t>(i) % pictures.size()], {x, y, 0}, i);
            if (rotated) r->transform()->SetLocalEulerAngles({0, 0, static_cast<float>(i * 7 % 40 - 20)});
            sprites.push_back(r->transform());
        }

        auto* canvasObject = GameObject::Create<RectTransform>("canvas");
        canvasObject->AddComponent<Canvas>();
        TexturePtr button = art::ButtonTexture({.diameter = 96});
        for (int i = 0; i < UI_ELEMENTS; ++i) {
            auto* go = GameObject::Create<RectTransform>("ui", canvasObject->transform());
            auto* rt = static_cast<RectTransform*>(go->transform());
            rt->SetAnchorMin({0, 0});
            rt->SetAnchorMax({0, 0});
            rt->SetSizeDelta(i % 4 == 3 ? Vector2{240, 60} : Vector2{120, 120});
            rt->SetAnchoredPosition(
                {80.0f + 120.0f * static_cast<float>(i % 10), 80.0f + 620.0f * static_cast<float>(i / 10)});
            if (i % 4 == 3) {
                auto* t = go->AddComponent<Text>();
                t->text = "Label " + std::to_string(i);
                t->fontSize = 28;
            } else {
                go->AddComponent<Image>()->sprite.texture = button;
            }
        }
    }
};

enum class Motion { None, One, All };

void DrawFrameBench(benchmark::State& state, bool busy, bool rotated, Motion motion) {
    BenchScene scene(busy, rotated);
    sdl::OffscreenTarget target(W, H);
    const bool caches = motion != Motion::None;
    target.drawer().SetPartialRedraw(caches);
    target.drawer().SetStaticLayers(caches);
    DrawFrame frame;
    RenderQueue::Build(frame);
    target.Render(frame);  // uploads and text happen once, outside the timing
    size_t quads = frame.overlay.size();
    for (auto& p : frame.passes) quads += p.quads.size();
    float t = 0;
    for (auto _ : state) {
        if (motion != Motion::None) {
            // Sprites move a little each frame, and the frame is built anew.
            t += engine::FRAME_SECONDS;
            size_t moving = motion == Motion::All ? scene.sprites.size() : 1;
            for (size_t i = 0; i < moving; ++i) {
                size_t index = motion == Motion::All ? i : scene.sprites.size() / 2;
                scene.sprites[index]->Translate({0.02f * std::sin(t + static_cast<float>(i)), 0, 0});
            }
            RenderQueue::Build(frame);
        }
        target.Render(frame);
    }
    state.counters["quads"] = static_cast<double>(quads);
    state.counters["uploads"] = static_cast<double>(target.drawer().stats().uploads);
    state.counters["partial"] = static_cast<double>(target.drawer().stats().partialFrames);
}

void BM_DrawEmptyFrame(benchmark::State& state) {
    DrawFrameBench(state, false, false, Motion::None);
}
void BM_Draw200SpritesAnd20Ui(benchmark::State& state) {
    DrawFrameBench(state, true, false, Motion::None);
}
void BM_Draw200RotatedSpritesAnd20Ui(benchmark::State& state) {
    DrawFrameBench(state, true, true, Motion::None);
}
void BM_Moving200SpritesAnd20Ui(benchmark::State& state) {
    DrawFrameBench(state, true, false, Motion::All);
}
void BM_OneMovingOf200SpritesAnd20Ui(benchmark::State& state) {
    DrawFrameBench(state, true, false, Motion::One);
}

BENCHMARK(BM_DrawEmptyFrame)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_Draw200SpritesAnd20Ui)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Draw200RotatedSpritesAnd20Ui)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Moving200SpritesAnd20Ui)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_OneMovingOf200SpritesAnd20Ui)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

/// The demo scene as the window shows it: a frame of engine time, its frame built and drawn (the
/// bubble and the star move every frame, so something always changed).
void BM_DemoSceneFrame(benchmark::State& state) {
    Log::SetConsoleLevel(LogLevel::Warning);
    Engine engine;
    AudioManager::Install(std::make_unique<headless::HeadlessAudio>(nullptr, nullptr));
    Screen::SetResolution(W, H);
    sdl::TextRasterizer text;
    text.Install();
    DemoScene::Register();
    SceneManager::LoadScene(DemoScene::SCENE_NAME);
    sdl::OffscreenTarget target(W, H);
    DrawFrame frame;
    for (int i = 0; i < 3; ++i) {
        engine.Tick(engine::FRAME_SECONDS);
        RenderQueue::Build(frame);
        target.Render(frame);
    }
    for (auto _ : state) {
        engine.Tick(engine::FRAME_SECONDS);
        RenderQueue::Build(frame);
        target.Render(frame);
    }
    state.counters["layerBakes"] = static_cast<double>(target.drawer().stats().layerBakes);
}
BENCHMARK(BM_DemoSceneFrame)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
