// Cost of the Tweens stage: many objects each with a looping move and a looping fade value, the
// load of a busy scene (a field of bubbles, a row of bobbing characters).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Tween.h"

using namespace engine;

static void BM_TweenStage(benchmark::State& state) {
    Engine engine;
    const int objects = static_cast<int>(state.range(0));
    float sink = 0;
    for (int i = 0; i < objects; ++i) {
        GameObject* go = GameObject::Create("bubble");
        Tween::Move(go, {1.0f + i, 2.0f, 0}, 0.5f + 0.001f * i)
            .SetEase(EaseType::EaseInOutSine)
            .SetLoopPingPong();
        Tween::Value(go, 0.0f, 1.0f, 0.7f, [&sink](float v) { sink += v; }).SetLoopClamp();
    }
    for (auto _ : state) {
        engine.Tick(engine::FRAME_SECONDS);
        benchmark::DoNotOptimize(sink);
    }
    state.SetItemsProcessed(state.iterations() * objects * 2);
}
BENCHMARK(BM_TweenStage)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Creating and completing short tweens every frame (taps spawning pops), so the list churns.
static void BM_TweenChurn(benchmark::State& state) {
    Engine engine;
    std::vector<GameObject*> pool;
    for (int i = 0; i < 64; ++i) pool.push_back(GameObject::Create("pop"));
    size_t next = 0;
    for (auto _ : state) {
        for (int i = 0; i < 8; ++i) Tween::ScaleX(pool[next++ % pool.size()], 1.2f, 0.1f).SetLoopPingPong(1);
        engine.Tick(engine::FRAME_SECONDS);
    }
}
BENCHMARK(BM_TweenChurn)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
