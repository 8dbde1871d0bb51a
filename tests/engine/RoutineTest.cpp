// Timed routines and delayed calls by name: timing in frames, nesting, and how they end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Time.h"

using namespace engine;

namespace {

int destructed = 0;  // routine frames freed; outlives the component

struct Host : Component {
    std::vector<std::string> log;
    bool flag = false;

    // Lives inside a routine's frame, so its destructor runs whether the routine finishes or is
    // stopped halfway. It points at the global counter, which can still be read after the Host is
    // gone.
    struct Guard {  // counts frames freed
        int* counter;
        ~Guard() { ++*counter; }
    };

    Routine Waits() {
        Guard g{&destructed};
        log.push_back("begin@" + std::to_string(Time::frameCount()));
        co_await WaitForSeconds{0.5f};
        log.push_back("half@" + std::to_string(Time::frameCount()));
        co_await NextFrame{};
        log.push_back("next@" + std::to_string(Time::frameCount()));
        co_await Inner();
        log.push_back("after-inner@" + std::to_string(Time::frameCount()));
        // The lambda reads flag through this, so the Host must exist for as long as the routine
        // waits.
        co_await WaitUntil{[this] { return flag; }};
        log.push_back("flag@" + std::to_string(Time::frameCount()));
    }
    Routine Inner() {
        Guard g{&destructed};
        co_await WaitForSeconds{0.0f};
        log.push_back("inner@" + std::to_string(Time::frameCount()));
    }
};

class RoutineTest : public ::testing::Test {
protected:
    // The counter is shared by all tests here, so each one has to start it from zero.
    void SetUp() override { destructed = 0; }
    Engine engine;
    Host* host = GameObject::Create("host")->AddComponent<Host>();
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Tick(1.0f / 60);
    }
};

TEST_F(RoutineTest, WaitsResumeInTheExpectedFrames) {
    Frames(1);  // frame 1
    host->StartCoroutine(host->Waits());
    Frames(40);
    // Frames 2 to 41 have passed by now, so the condition is first true in frame 42.
    host->flag = true;
    Frames(2);
    // Started in frame 1 at t = 1/60; half a second later is frame 31. WaitForSeconds{0}
    // still yields to a later frame.
    EXPECT_EQ(host->log, (std::vector<std::string>{"begin@1", "half@31", "next@32", "inner@33",
                                                   "after-inner@33", "flag@42"}));
    // One frame for Waits and one for the nested Inner.
    EXPECT_EQ(destructed, 2);
    EXPECT_EQ(engine.RoutineCount(), 0u);
}

TEST_F(RoutineTest, DeactivationStopsAndFreesButDisablingDoesNot) {
    host->StartCoroutine(host->Waits());
    host->SetEnabled(false);
    // Started in frame 0, the half second ends in frame 30, which gives the lines "begin" and
    // "half". The next frame adds "next" and enters Inner.
    Frames(30);
    EXPECT_EQ(host->log.size(), 2u) << "a disabled component's routine goes on";
    Frames(1);
    EXPECT_EQ(host->log.size(), 3u);
    host->gameObject()->SetActive(false);  // inside the nested routine now
    EXPECT_EQ(destructed, 2) << "both frames freed at once";
    host->gameObject()->SetActive(true);
    Frames(60);
    EXPECT_EQ(host->log.size(), 3u);
    EXPECT_EQ(engine.RoutineCount(), 0u);
}

TEST_F(RoutineTest, DestroyAndStopEndRoutines) {
    auto h = host->StartCoroutine(host->Waits());
    EXPECT_TRUE(h.IsRunning());
    host->StopCoroutine(h);
    EXPECT_FALSE(h.IsRunning());
    // The routine was stopped in its first wait, before Inner was called, so only one frame
    // existed.
    EXPECT_EQ(destructed, 1);
    host->StartCoroutine(host->Waits());
    Object::Destroy(host->gameObject());
    Frames(1);
    EXPECT_EQ(destructed, 2);  // the component's memory is gone now; checked before
    EXPECT_EQ(engine.RoutineCount(), 0u);
}

TEST_F(RoutineTest, RoutineOnInactiveObjectDoesNotStart) {
    host->gameObject()->SetActive(false);
    auto h = host->StartCoroutine(host->Waits());
    // The log stays empty too, so not even the part before the first wait has run.
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(host->log.empty());
}

TEST_F(RoutineTest, InvokeByNameRunsOnceAndCancelsByName) {
    std::vector<std::string> calls;
    host->Invoke("A", 0.1f, [&] { calls.push_back("A@" + std::to_string(Time::frameCount())); });
    host->Invoke("B", 0.05f, [&] { calls.push_back("B@" + std::to_string(Time::frameCount())); });
    host->Invoke("C", 0.05f, [&] { calls.push_back("C"); });
    host->InvokeRepeating("R", 0.0f, 0.5f,
                          [&] { calls.push_back("R@" + std::to_string(Time::frameCount())); });
    EXPECT_TRUE(host->IsInvoking("C"));
    host->CancelInvoke("C");
    EXPECT_FALSE(host->IsInvoking("C"));
    host->gameObject()->SetActive(false);  // invokes keep their schedule
    Frames(61);
    // At 60 frames a second, 0.05 s is frame 3 and 0.1 s is frame 6. R has no delay and runs in
    // frame 1, but its repeats count from time 0, so they fall in frames 30 and 60.
    EXPECT_EQ(calls, (std::vector<std::string>{"R@1", "B@3", "A@6", "R@30", "R@60"}));
    host->CancelInvoke();
    EXPECT_FALSE(host->IsInvoking());
}

TEST_F(RoutineTest, InvokeOfDestroyedComponentNeverRuns) {
    int calls = 0;
    host->Invoke("X", 0.1f, [&] { ++calls; });
    Object::Destroy(host->gameObject());
    // The call was due in frame 6, so 20 frames go well past it.
    Frames(20);
    EXPECT_EQ(calls, 0);
}

}  // namespace
