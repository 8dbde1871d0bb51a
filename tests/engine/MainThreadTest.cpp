// The engine belongs to the thread that made it: a worker reaching for its services is a
// programming error that development builds stop at once, before it can race the frame.
#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "engine/Engine.h"

namespace {

struct Counter {
    explicit Counter(engine::Engine&) {}
    int value = 0;
};

void OnAWorker(const std::function<void()>& work) {
    std::thread worker(work);
    worker.join();
}

}  // namespace

TEST(MainThreadTest, TheMainThreadReachesServicesAndAWorkerLearnsItIsNotTheMainThread) {
    engine::Engine engine;
    EXPECT_TRUE(engine.IsMainThread());
    engine::Engine::Current().Service<Counter>().value = 3;
    EXPECT_EQ(engine.FindService<Counter>()->value, 3);
    bool workerIsMain = true;
    OnAWorker([&] { workerIsMain = engine.IsMainThread(); });
    EXPECT_FALSE(workerIsMain);
}

#ifdef ZORBLY_DEV_BUILD
TEST(MainThreadDeathTest, AWorkerAskingForAServiceOrTheCurrentEngineStopsADevelopmentBuild) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            engine::Engine engine;
            OnAWorker([&] { engine.Service<Counter>(); });
        },
        "Service\\(\\) was called off the engine's main thread");
    EXPECT_DEATH(
        {
            engine::Engine engine;
            OnAWorker([] { engine::Engine::Current(); });
        },
        "Current\\(\\) was called off the engine's main thread");
}
#endif
