// How long a still screen may sleep: the engine reports the real seconds until its next scheduled
// work (tweens, delayed calls, invokes, timed routines, delayed destroys), and the target frame
// rate it is set to.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Tween.h"
#include "engine/TweenDescr.h"
#include "support/Harness.h"

using namespace engine;

namespace {

// Infinity stands for "nothing is scheduled", so it compares as later than any real due time.
constexpr double NEVER = std::numeric_limits<double>::infinity();

// Each routine suspends on one kind of wait, so a case can test how that kind counts towards the
// next due time.
struct Waiter : Component {
    bool flag = false;
    Routine Sleep(float seconds) { co_await WaitForSeconds{seconds}; }
    Routine SleepRealtime(float seconds) { co_await WaitForSecondsRealtime{seconds}; }
    Routine Frame() { co_await NextFrame{}; }
    // No test sets the flag, so this routine stays suspended and its predicate has to be asked
    // again every frame.
    Routine Until() {
        co_await WaitUntil{[this] { return flag; }};
    }
    // The outer routine has no timer of its own; its due time has to be found through the inner
    // routine it awaits.
    Routine Nested(float seconds) { co_await Sleep(seconds); }
};

TEST(PacingTest, NextScheduledWorkIsTheNearestDueThing) {
    struct Case {
        const char* what;
        std::function<void(GameObject*, Waiter*)> schedule;
        double expected;  // real seconds, right after scheduling (one frame run first)
    };
    const std::vector<Case> cases = {
        {"nothing", [](GameObject*, Waiter*) {}, NEVER},
        {"a delayed call", [](GameObject* go, Waiter*) { Tween::DelayedCall(go, 2, [] {}); }, 2},
        {"an unbound delayed call", [](GameObject*, Waiter*) { Tween::DelayedCall(1.5f, [] {}); }, 1.5},
        {"a tween waiting for its delay",
         [](GameObject* go, Waiter*) { Tween::MoveX(go, 3, 1).SetDelay(0.75f); }, 0.75},
        {"a running tween", [](GameObject* go, Waiter*) { Tween::MoveX(go, 3, 1); }, 0},
        {"a cancelled delayed call",
         [](GameObject* go, Waiter*) {
             // Schedules and cancels in one go: the answer must return to infinity and not keep
             // the 2 seconds of the dropped call.
             Tween::DelayedCall(go, 2, [] {});
             Tween::Cancel(go);
         },
         NEVER},
        {"an invoke", [](GameObject*, Waiter* w) { w->Invoke("Later", 3, [] {}); }, 3},
        {"a cancelled invoke",
         [](GameObject*, Waiter* w) {
             w->Invoke("Later", 3, [] {});
             w->CancelInvoke("Later");
         },
         NEVER},
        {"a timed routine", [](GameObject*, Waiter* w) { w->StartCoroutine(w->Sleep(1.25f)); }, 1.25},
        {"a nested timed routine", [](GameObject*, Waiter* w) { w->StartCoroutine(w->Nested(0.5f)); }, 0.5},
        {"a real-time routine", [](GameObject*, Waiter* w) { w->StartCoroutine(w->SleepRealtime(0.4f)); },
         0.4},
        {"a routine waiting a frame", [](GameObject*, Waiter* w) { w->StartCoroutine(w->Frame()); }, 0},
        {"a routine waiting on a predicate", [](GameObject*, Waiter* w) { w->StartCoroutine(w->Until()); },
         0},
        {"a delayed destroy", [](GameObject* go, Waiter*) { Object::Destroy(go, 2.5f); }, 2.5},
        {"the nearest of several",
         [](GameObject* go, Waiter* w) {
             // Three different sources are due in 4, 0.6 and 2 seconds, so the minimum has to be
             // taken across the kinds of work, not within one.
             Tween::DelayedCall(go, 4, [] {});
             w->Invoke("Later", 0.6f, [] {});
             w->StartCoroutine(w->Sleep(2));
         },
         0.6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new harness for each case keeps work left by one case from shortening the answer of
        // the next.
        testing_support::Harness h;
        GameObject* go = GameObject::Create("waiter");
        auto* waiter = go->AddComponent<Waiter>();
        h.RunFrames(1);  // Awake and Start are behind us
        // The baseline: once started, an idle component schedules nothing, so a finite value below
        // comes from the case itself.
        EXPECT_EQ(h.engine().SecondsUntilScheduledWork(), NEVER);
        c.schedule(go, waiter);
        const double due = h.engine().SecondsUntilScheduledWork();
        // Infinity needs its own branch, because EXPECT_NEAR would subtract infinity from infinity
        // and compare a NaN.
        if (c.expected == NEVER) {
            EXPECT_EQ(due, NEVER);
        } else {
            EXPECT_NEAR(due, c.expected, 1e-3);
        }
    }
}

TEST(PacingTest, GameTimeWaitsStretchWithTheTimeScaleAndShrinkAsTimePasses) {
    testing_support::Harness h;
    GameObject* go = GameObject::Create("waiter");
    auto* waiter = go->AddComponent<Waiter>();
    h.RunFrames(1);
    waiter->StartCoroutine(waiter->Sleep(2));
    // Uses up 0.5 of the 2 seconds, which leaves 1.5 at normal speed.
    h.engine().Tick(0.5f);
    EXPECT_NEAR(h.engine().SecondsUntilScheduledWork(), 1.5, 1e-3);
    // The 1.5 game seconds left pass at half speed, so they take 1.5 / 0.5 = 3 real seconds.
    h.engine().SetTimeScale(0.5f);
    EXPECT_NEAR(h.engine().SecondsUntilScheduledWork(), 3.0, 1e-3);
    // With game time stopped the wait can never end by itself, so the engine reports infinity
    // although the routine still exists.
    h.engine().SetTimeScale(0);
    EXPECT_EQ(h.engine().SecondsUntilScheduledWork(), NEVER);
    // The changes of scale used up no waiting time, so at normal speed 1.5 seconds are left again,
    // just what the next tick passes.
    h.engine().SetTimeScale(1);
    h.engine().Tick(1.5f);  // due now: the routine ends
    EXPECT_EQ(h.engine().SecondsUntilScheduledWork(), NEVER);
}

TEST(PacingTest, NewObjectsNeedTheNextFrame) {
    testing_support::Harness h;
    h.RunFrames(1);
    GameObject::Create("late")->AddComponent<Waiter>();  // its Start is pending
    // No timer is set here; zero means that the pending Start alone asks for a frame at once.
    EXPECT_EQ(h.engine().SecondsUntilScheduledWork(), 0);
}

TEST(PacingTest, TargetFrameRateDefaultsTo60AndIsClampedToASaneRange) {
    testing_support::Harness h;
    Engine& e = h.engine();
    EXPECT_EQ(e.targetFrameRate(), 60);
    // Pairs of requested and kept rates. The range is 1 to 240: 0 and -5 rise to 1, 100000 falls
    // to 240, and the limit 240 itself is kept.
    const std::vector<std::pair<int, int>> cases = {{30, 30}, {0, 1}, {-5, 1}, {100000, 240}, {240, 240}};
    for (auto [asked, kept] : cases) {
        e.SetTargetFrameRate(asked);
        EXPECT_EQ(e.targetFrameRate(), kept) << asked;
    }
}

}  // namespace
