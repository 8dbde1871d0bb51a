// The tweening facility in frames: timing, end values, loops, cancelling, ownership, callbacks
// that change the tween list while it runs, and fades over AlphaTarget components.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/AlphaTarget.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "support/Recorders.h"

using namespace engine;

namespace {

// Runs tweens inside a live Engine, sixty frames to the second, and checks values and callbacks at
// exact frame counts. A test creates a tween on an object, sets it up through the returned handle,
// advances with Frames() and then inspects the object, the recorded callbacks and the number of
// tweens left. Several tests walk a table of cases through one common sequence. FadeProbe stands
// in for something that can fade: it keeps its current alpha and the list of values it was given,
// so intermediate frames can be examined as well as the end.
class FadeProbe : public Component, public AlphaTarget {
public:
    float alpha = 1;
    // Holds the values in order of arrival, so the first frame of a fade and repeated values can
    // be checked after the fade has ended.
    std::vector<float> received;
    float GetAlpha() const override { return alpha; }
    void SetAlpha(float a) override {
        alpha = a;
        received.push_back(a);
    }
};

// Prints both vectors with a failure, since EXPECT_NEAR by itself would show just the one
// component that differs.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << actual << " vs " << expected;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << actual << " vs " << expected;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << actual << " vs " << expected;
}

// The members are public because the case tables hold lambdas that reach them through a TweenTest
// reference; protected members would not be accessible that way from a derived test class.
class TweenTest : public ::testing::Test {
public:
    Engine engine;
    GameObject* go = GameObject::Create("mover");

    void Frames(int n) {
        // A tween of t seconds takes 60 * t frames, which is where the frame counts in the tests
        // come from.
        for (int i = 0; i < n; ++i) engine.Tick(1.0f / 60);
    }
    Transform* tr() const { return go->transform(); }
};

}  // namespace

// --- Timing and end values ---------------------------------------------------------------------

TEST_F(TweenTest, CompletesOnTheFrameItsTimeIsUpWithTheExactEndValue) {
    const Vector3 target{3.3f, -2.7f, 1.1f};
    tr()->SetPosition({0.1f, 0.2f, 0.3f});
    // A list rather than a flag, so a second completion would show up as an extra entry.
    std::vector<int> completedAt;
    Vector3 lastUpdate;
    TweenDescr d = Tween::Move(go, target, 1.0f)
                       .SetOnUpdateVector3([&](Vector3 v) { lastUpdate = v; })
                       .SetOnComplete([&] {
                           completedAt.push_back(engine.frameCount());
                           EXPECT_EQ(tr()->position(), target);  // the end value is set before completion
                       });
    Frames(30);
    // Half way through a linear move the position is the mean of both ends: (0.1 + 3.3) / 2 = 1.7,
    // (0.2 - 2.7) / 2 = -1.25 and (0.3 + 1.1) / 2 = 0.7.
    ExpectNear(tr()->position(), {1.7f, -1.25f, 0.7f});
    Frames(29);
    // After 59 of 60 frames the tween must still be running and short of its target.
    EXPECT_TRUE(completedAt.empty());
    EXPECT_NE(tr()->position(), target);
    EXPECT_TRUE(Tween::IsTweening(go));
    Frames(1);
    EXPECT_EQ(completedAt, std::vector<int>{60});
    // An exact comparison: the end value is assigned as given and not left to the rounding of the
    // interpolation.
    EXPECT_EQ(tr()->position(), target);
    EXPECT_EQ(lastUpdate, target);
    EXPECT_FALSE(Tween::IsTweening(go));
    EXPECT_FALSE(d.IsActive());
    EXPECT_EQ(Tween::Count(), 0u);

    // The handle outlives its tween harmlessly.
    d.SetOnComplete([&] { completedAt.push_back(-1); }).SetDelay(0).SetFrom(Vector3{});
    Frames(10);
    EXPECT_EQ(completedAt, std::vector<int>{60});
    EXPECT_EQ(tr()->position(), target);
}

TEST_F(TweenTest, DelayWaitsThenReadsTheStartValueAndEases) {
    // Zero stands for not called yet, as the first tick already counts as frame 1.
    int startedAt = 0, completedAt = 0;
    Tween::MoveX(go, 10.0f, 1.0f)
        .SetDelay(0.5f)
        .SetEase(EaseType::EaseInQuad)
        .SetOnStart([&] { startedAt = engine.frameCount(); })
        .SetOnComplete([&] { completedAt = engine.frameCount(); });
    Frames(10);
    tr()->SetPosition({4, 1, 0});  // moved during the delay: the tween starts from here
    Frames(10);
    // Frame 20 lies inside the delay of 30 frames, so the tween has neither moved the object nor
    // called its start callback.
    EXPECT_EQ(tr()->position(), Vector3(4, 1, 0));
    EXPECT_EQ(startedAt, 0);
    Frames(10);
    EXPECT_EQ(startedAt, 30);
    // The start callback has run in this frame, but no running time has passed yet, so x is still
    // the start value.
    EXPECT_FLOAT_EQ(tr()->position().x, 4.0f);
    Frames(30);  // half way through the run: eased 0.25
    // The start value was read when the delay ended, so the way is 10 - 4 = 6 and a quarter of it
    // gives 4 + 1.5 = 5.5.
    EXPECT_NEAR(tr()->position().x, 5.5f, 1e-4f);
    Frames(29);
    EXPECT_EQ(completedAt, 0);
    Frames(1);
    // The delay adds to the run: 30 frames and then 60.
    EXPECT_EQ(completedAt, 90);
    // MoveX drives x alone, so the y set during the delay is kept.
    EXPECT_EQ(tr()->position(), Vector3(10, 1, 0));
}

TEST_F(TweenTest, EachKindDrivesItsOwnProperty) {
    // A child under a moved and turned parent tells world from local values apart.
    struct Case {
        const char* name;
        std::function<void(GameObject*)> make;
        // The check receives the world position from before the tween, so the single-axis moves
        // can prove that the other two axes were left alone.
        std::function<void(Transform*, Vector3 startWorld)> check;
    };
    const Case cases[] = {
        {"Move",
         [](GameObject* g) {
             Tween::Move(g, {0, 5, 0}, 0.5f);
         },
         [](Transform* t, Vector3) {
             // World targets are converted through the parent's 30 degree turn, which rounds, so
             // they are compared within a tolerance. The local targets further down are compared
             // exactly.
             ExpectNear(t->position(), {0, 5, 0});
         }},
        {"MoveLocal",
         [](GameObject* g) {
             Tween::MoveLocal(g, {0, 5, 0}, 0.5f);
         },
         [](Transform* t, Vector3) { EXPECT_EQ(t->localPosition(), Vector3(0, 5, 0)); }},
        {"MoveX", [](GameObject* g) { Tween::MoveX(g, 4, 0.5f); },
         [](Transform* t, Vector3 w) {
             ExpectNear(t->position(), {4, w.y, w.z});
         }},
        {"MoveY", [](GameObject* g) { Tween::MoveY(g, 4, 0.5f); },
         [](Transform* t, Vector3 w) {
             ExpectNear(t->position(), {w.x, 4, w.z});
         }},
        {"MoveLocalX", [](GameObject* g) { Tween::MoveLocalX(g, 4, 0.5f); },
         [](Transform* t, Vector3) { EXPECT_EQ(t->localPosition(), Vector3(4, 2, 3)); }},
        {"MoveLocalY", [](GameObject* g) { Tween::MoveLocalY(g, 4, 0.5f); },
         [](Transform* t, Vector3) { EXPECT_EQ(t->localPosition(), Vector3(1, 4, 3)); }},
        {"Scale",
         [](GameObject* g) {
             Tween::Scale(g, {2, 3, 4}, 0.5f);
         },
         [](Transform* t, Vector3) { EXPECT_EQ(t->localScale(), Vector3(2, 3, 4)); }},
        {"ScaleX", [](GameObject* g) { Tween::ScaleX(g, 2, 0.5f); },
         [](Transform* t, Vector3) { EXPECT_EQ(t->localScale(), Vector3(2, 1, 1)); }},
        {"ScaleY", [](GameObject* g) { Tween::ScaleY(g, 3, 0.5f); },
         [](Transform* t, Vector3) { EXPECT_EQ(t->localScale(), Vector3(1, 3, 1)); }},
        {"Rotate",
         [](GameObject* g) {
             Tween::Rotate(g, {0, 0, 90}, 0.5f);
         },
         [](Transform* t, Vector3) {
             ExpectNear(t->eulerAngles(), {0, 0, 90}, 1e-3f);
             // The parent is turned by 30 degrees, so a world angle of 90 leaves 60 as the local
             // one.
             ExpectNear(t->localEulerAngles(), {0, 0, 60}, 1e-3f);
         }},
        {"RotateLocal",
         [](GameObject* g) {
             Tween::RotateLocal(g, {0, 0, 90}, 0.5f);
         },
         [](Transform* t, Vector3) {
             ExpectNear(t->localEulerAngles(), {0, 0, 90}, 1e-3f);
         }},
        {"RotateAround",
         [](GameObject* g) {
             Tween::RotateAround(g, {0, 0, 2}, 45, 0.5f);
         },
         [](Transform* t, Vector3) {
             // The axis has length 2 and the turn is still 45 degrees, so the length of the axis
             // does not scale the angle.
             ExpectNear(t->localEulerAngles(), {0, 0, 45}, 1e-3f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh parent and child per case, so no kind of tween starts from values another one
        // left behind.
        GameObject* parent = GameObject::Create("parent");
        parent->transform()->SetPosition({10, 0, 0});
        parent->transform()->SetLocalEulerAngles({0, 0, 30});
        GameObject* child = GameObject::Create("child", parent->transform());
        child->transform()->SetLocalPosition({1, 2, 3});
        Vector3 startWorld = child->transform()->position();
        c.make(child);
        Frames(30);
        EXPECT_FALSE(Tween::IsTweening(child));
        c.check(child->transform(), startWorld);
        // The child goes with its parent. Destroy takes effect within a frame, hence the single
        // tick before the next case.
        Object::Destroy(parent);
        Frames(1);
    }
}

TEST_F(TweenTest, RotationStartsFromSignedAnglesAndTakesTargetsAsGiven) {
    tr()->SetLocalEulerAngles({0, 0, -30});  // reads back as 330
    Tween::RotateLocal(go, {0, 0, 0}, 1.0f);
    GameObject* spinner = GameObject::Create("spinner");
    // The target is not reduced to an equal angle: 360 stays a full turn from 0, so half way is
    // 180 and not 0.
    Tween::RotateLocal(spinner, {0, 0, 360}, 1.0f);
    Frames(30);
    // The start is taken as -30 rather than 330, so half way to 0 is -15, which reads back as 345.
    // Starting from 330 would give 165.
    EXPECT_NEAR(tr()->localEulerAngles().z, 345.0f, 1e-2f);  // −15: the short way back
    EXPECT_NEAR(spinner->transform()->localEulerAngles().z, 180.0f, 1e-2f);
    Frames(30);
    // Measured as the angle between rotations, because an Euler angle next to zero may read back
    // as a value just under 360.
    EXPECT_NEAR(Quaternion::Angle(tr()->localRotation(), Quaternion::identity()), 0.0f, 1e-2f);
}

TEST_F(TweenTest, ValueFormsReportInterpolatedValuesAndEndExactly) {
    std::vector<float> floats;
    Vector3 vec;
    Color color;
    Tween::Value(go, 2.0f, 4.0f, 0.5f, [&](float v) { floats.push_back(v); });
    Tween::Value(go, Vector3{0, 0, 0}, Vector3{1, 2, 3}, 0.5f, [&](Vector3 v) { vec = v; });
    Tween::Value(go, Color{0, 0, 0, 0}, Color{0.2f, 0.4f, 0.6f, 0.8f}, 0.5f, [&](Color c) {
        color = c;
    }).SetFrom(Color{1, 1, 1, 1});
    Frames(15);
    EXPECT_NEAR(floats.back(), 3.0f, 1e-4f);
    ExpectNear(vec, {0.5f, 1, 1.5f});
    // SetFrom has replaced the start colour (0, 0, 0, 0) by (1, 1, 1, 1), so half way is (1 + 0.2)
    // / 2 = 0.6 for red and (1 + 0.8) / 2 = 0.9 for alpha.
    EXPECT_NEAR(color.r, 0.6f, 1e-4f);
    EXPECT_NEAR(color.a, 0.9f, 1e-4f);
    Frames(15);
    // One call per frame, the last of them with the exact end value, and no extra call at the
    // start or after the end.
    EXPECT_EQ(floats.size(), 30u);
    EXPECT_EQ(floats.back(), 4.0f);
    EXPECT_EQ(vec, Vector3(1, 2, 3));
    EXPECT_EQ(color, (Color{0.2f, 0.4f, 0.6f, 0.8f}));
    EXPECT_TRUE(std::is_sorted(floats.begin(), floats.end()));
}

TEST_F(TweenTest, IgnoringTheTimeScaleRunsWhileTheGameIsPaused) {
    GameObject* menu = GameObject::Create("menu");
    int menuDoneAt = 0;
    bool gameDone = false;
    Tween::MoveX(go, 1, 0.5f).SetOnComplete([&] { gameDone = true; });
    Tween::MoveX(menu, 1, 0.5f).SetIgnoreTimeScale().SetOnComplete([&] { menuDoneAt = engine.frameCount(); });
    // Set after both tweens were created, so the time scale has to be taken into account as frames
    // pass and not when a tween is made.
    engine.SetTimeScale(0);
    Frames(60);
    EXPECT_FALSE(gameDone);
    EXPECT_EQ(tr()->position().x, 0.0f);
    // The menu tween finishes on its normal frame although game time stands still, while the other
    // has not moved at all.
    EXPECT_EQ(menuDoneAt, 30);
    EXPECT_EQ(menu->transform()->position().x, 1.0f);
}

// --- Loops -------------------------------------------------------------------------------------

TEST_F(TweenTest, PingPongGoesThereAndBackAndEndsOnTheStartValue) {
    tr()->SetPosition({2, 0, 0});
    std::vector<int> completedAt;
    std::vector<float> xs;
    Tween::MoveX(go, 10.0f, 0.5f)
        .SetEase(EaseType::EaseInQuad)
        .SetLoopPingPong(2)
        .SetOnUpdate([&](float x) { xs.push_back(x); })
        .SetOnComplete([&] { completedAt.push_back(engine.frameCount()); });
    // One loop is a way there and a way back of 30 frames each, so two loops end on frame 120.
    // This reaches the first turning point.
    Frames(30);
    EXPECT_NEAR(tr()->position().x, 10.0f, 1e-4f);
    Frames(15);  // the way back replays the eased way there: a quarter of the rise lost at 0.75 s
    // Half of the way back is ratio 0.5, which the quadratic ease maps to 0.25, so x is 2 + 8 *
    // 0.25 = 4.
    EXPECT_NEAR(tr()->position().x, 2.0f + 8.0f * 0.25f, 1e-3f);
    Frames(15);
    EXPECT_NEAR(tr()->position().x, 2.0f, 1e-4f);
    Frames(30);
    EXPECT_NEAR(tr()->position().x, 10.0f, 1e-4f);
    Frames(29);
    EXPECT_TRUE(completedAt.empty());
    Frames(1);
    EXPECT_EQ(completedAt, std::vector<int>{120});
    // The last frame sets the exact start value, although the turning points above are checked
    // within a tolerance.
    EXPECT_EQ(tr()->position().x, 2.0f);
    EXPECT_EQ(xs.back(), 2.0f);
    // Turning round must not carry the value past either end in any frame.
    EXPECT_GE(*std::min_element(xs.begin(), xs.end()), 2.0f);
    EXPECT_LE(*std::max_element(xs.begin(), xs.end()), 10.0f);
    Frames(60);
    EXPECT_EQ(completedAt.size(), 1u);
}

TEST_F(TweenTest, ClampLoopRestartsEachRunAndEndsOnTheEndValue) {
    int completions = 0;
    // Two runs of 30 frames from 0 to 10. Frame 45 is therefore the middle of the second run with
    // x at 5, and completion comes once, on frame 60.
    Tween::MoveX(go, 10.0f, 0.5f).SetLoopClamp(2).SetOnComplete([&] { ++completions; });
    Frames(15);
    EXPECT_NEAR(tr()->position().x, 5.0f, 1e-3f);
    Frames(30);  // the second run, half way
    EXPECT_NEAR(tr()->position().x, 5.0f, 1e-3f);
    Frames(14);
    EXPECT_EQ(completions, 0);
    Frames(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tr()->position().x, 10.0f);
}

TEST_F(TweenTest, LoopCountOfZeroOrLessRunsUntilCancelled) {
    // No count, a count of zero and a negative count have to behave alike.
    const std::function<TweenDescr(TweenDescr)> loops[] = {
        [](TweenDescr d) { return d.SetLoopPingPong(); },
        [](TweenDescr d) { return d.SetLoopPingPong(0); },
        [](TweenDescr d) { return d.SetLoopClamp(-3); },
    };
    for (size_t i = 0; i < std::size(loops); ++i) {
        SCOPED_TRACE(i);
        bool completed = false;
        loops[i](Tween::ScaleX(go, 3, 0.25f)).SetOnComplete([&] { completed = true; });
        // The tween lasts 15 frames, so this is forty runs without an end.
        Frames(600);
        EXPECT_TRUE(Tween::IsTweening(go));
        EXPECT_FALSE(completed);
        Tween::Cancel(go);
        EXPECT_FALSE(Tween::IsTweening(go));
        Frames(1);
        // A further frame shows that cancelling does not bring a late completion.
        EXPECT_FALSE(completed);
    }
}

// --- Cancelling and ownership ------------------------------------------------------------------

TEST_F(TweenTest, CancelEndsEveryTweenAndBoundCallOfThatObjectWithoutCompleting) {
    GameObject* other = GameObject::Create("other");
    int completions = 0, otherCompletions = 0;
    Tween::Move(go, {5, 5, 0}, 1.0f).SetOnComplete([&] { ++completions; });
    Tween::ScaleX(go, 2, 1.0f).SetOnComplete([&] { ++completions; });
    // Bound to the object like the two tweens, so one Cancel has to remove it too; the count of 1
    // below is the other object's tween.
    Tween::DelayedCall(go, 0.5f, [&] { ++completions; });
    Tween::MoveX(other, 5, 1.0f).SetOnComplete([&] { ++otherCompletions; });
    Frames(10);
    // Taken before the cancel: the values must stay exactly here afterwards, with no last step and
    // no reset.
    const Vector3 frozen = tr()->position(), frozenScale = tr()->localScale();
    Tween::Cancel(go);
    EXPECT_FALSE(Tween::IsTweening(go));
    EXPECT_TRUE(Tween::IsTweening(other));
    EXPECT_EQ(Tween::Count(), 1u);
    // Together with the ten frames before, this passes the full second, so the other object's
    // tween completes and the cancelled ones would have as well.
    Frames(60);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(tr()->position(), frozen);
    EXPECT_EQ(tr()->localScale(), frozenScale);
    EXPECT_GT(frozenScale.x, 1.0f);  // stopped mid-way, not snapped to either end
    EXPECT_LT(frozenScale.x, 2.0f);
    EXPECT_EQ(otherCompletions, 1);
}

TEST_F(TweenTest, CancelByIdEndsOnlyThatTweenOfItsObject) {
    GameObject* other = GameObject::Create("other");
    TweenDescr move = Tween::MoveX(go, 5, 0.5f);
    TweenDescr scale = Tween::ScaleX(go, 2, 0.5f);
    Tween::Cancel(other, move.id());  // not other's tween: nothing happens
    EXPECT_TRUE(move.IsActive());
    Tween::Cancel(go, move.id());
    EXPECT_FALSE(move.IsActive());
    EXPECT_TRUE(scale.IsActive());
    Frames(30);
    // The move was cancelled before any frame ran, so x is untouched, while the scale tween of the
    // same object reaches its end.
    EXPECT_EQ(tr()->position().x, 0.0f);
    EXPECT_EQ(tr()->localScale().x, 2.0f);
}

TEST_F(TweenTest, BoundDelayedCallIsCancelledWithItsObjectUnboundOneIsNot) {
    std::vector<std::string> fired;
    Tween::DelayedCall(go, 0.5f, [&] { fired.push_back("bound"); });
    // Adds the frame number to its entry, so the list below proves both that it fired and that it
    // fired on frame 30.
    Tween::DelayedCall(0.5f, [&] { fired.push_back("unbound@" + std::to_string(engine.frameCount())); });
    EXPECT_EQ(Tween::Count(), 2u);
    Tween::Cancel(go);
    EXPECT_EQ(Tween::Count(), 1u);
    Frames(29);
    EXPECT_TRUE(fired.empty());
    Frames(1);
    EXPECT_EQ(fired, std::vector<std::string>{"unbound@30"});

    // An unbound call also outlives every object; only CancelAll reaches it.
    fired.clear();
    Tween::DelayedCall(go, 0.1f, [&] { fired.push_back("bound"); });
    Tween::DelayedCall(0.1f, [&] { fired.push_back("unbound"); });
    // Destroying the object ends the bound call without a Cancel, while the unbound one has no
    // owner to lose.
    Object::DestroyImmediate(go);
    Frames(10);
    EXPECT_EQ(fired, std::vector<std::string>{"unbound"});
    Tween::DelayedCall(0.1f, [&] { fired.push_back("late"); });
    Tween::CancelAll();
    Frames(10);
    EXPECT_EQ(fired, std::vector<std::string>{"unbound"});
    EXPECT_EQ(Tween::Count(), 0u);
}

TEST_F(TweenTest, DestroyedOwnerEndsItsTweensSilently) {
    struct Case {
        const char* name;
        /// Arranges for `victim` to die: at once through the tween's callbacks, or by setting
        /// `betweenFrames` for a destruction after frame 10.
        std::function<void(GameObject* victim, TweenDescr d, bool& betweenFrames)> arrange;
    };
    const Case cases[] = {
        {"destroyed between frames",
         [](GameObject*, TweenDescr, bool& betweenFrames) { betweenFrames = true; }},
        {"destroyed in its own start callback",
         [](GameObject* victim, TweenDescr d, bool&) {
             d.SetOnStart([victim] { Object::DestroyImmediate(victim); });
         }},
        {"destroyed by an update of the completing frame",
         [](GameObject* victim, TweenDescr d, bool&) {
             // The ratio is exactly 1 only in the last frame, so the object dies after its final
             // update but before the completion would be due.
             d.SetOnUpdate([victim](float ratio) {
                 if (ratio == 1.0f) Object::DestroyImmediate(victim);
             });
         }},
        {"parent destroyed",
         [](GameObject* victim, TweenDescr, bool&) {
             // Happens while the case is being arranged, before a frame has run. The handle is
             // then given one more callback, which has to be harmless.
             Object::DestroyImmediate(victim->transform()->parent()->gameObject());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Held as a Ref because one of the cases destroys the parent itself; the cleanup at the
        // end of the loop has to find that out.
        Ref<GameObject> parent = GameObject::Create("parent");
        GameObject* victim = GameObject::Create("victim", parent.get()->transform());
        Ref<GameObject> alive = victim;
        int callsWhileDead = 0, completions = 0, updates = 0;
        bool betweenFrames = false;
        TweenDescr d =
            Tween::Move(victim, {5, 0, 0}, 0.5f).SetDestroyOnComplete().SetOnComplete([&] { ++completions; });
        // Due at frame 45 and counted with the completions, so a bound call that survived its
        // owner would be noticed within the 60 frames.
        Tween::DelayedCall(victim, 0.75f, [&] { ++completions; });
        c.arrange(victim, d, betweenFrames);
        // Set after the case was arranged, so it also watches an update that comes after another
        // callback has destroyed the object in the same frame.
        d.SetOnUpdateVector3([&](Vector3) {
            ++updates;
            callsWhileDead += !alive;
        });
        Frames(10);
        if (betweenFrames) {
            // One update per frame up to here, which proves that the tween was really running
            // before its owner is destroyed.
            EXPECT_EQ(updates, 10);
            Object::DestroyImmediate(victim);
        }
        // Sixty frames in all, past the tween's end at 30 and the delayed call at 45.
        Frames(50);
        EXPECT_EQ(completions, 0);
        EXPECT_EQ(callsWhileDead, 0);
        EXPECT_FALSE(d.IsActive());
        EXPECT_EQ(Tween::Count(), 0u);
        if (GameObject* p = parent.get()) Object::Destroy(p);
        Frames(1);
    }
}

TEST_F(TweenTest, DestroyOnCompleteDestroysTheObjectAfterTheCompletion) {
    Ref<GameObject> ref = go;
    bool aliveInCompletion = false;
    float scaleInCompletion = 0;
    // The object is still alive in the completion callback and already has its final scale; it is
    // destroyed afterwards, within the same frame.
    Tween::ScaleY(go, 2, 0.5f).SetDestroyOnComplete().SetOnComplete([&] {
        aliveInCompletion = ref.get() != nullptr;
        scaleInCompletion = tr()->localScale().y;
    });
    Frames(29);
    EXPECT_TRUE(ref);
    Frames(1);
    EXPECT_TRUE(aliveInCompletion);
    EXPECT_EQ(scaleInCompletion, 2.0f);
    EXPECT_FALSE(ref);  // gone at the end of the completing frame
}

// --- Callbacks that change the tween list ------------------------------------------------------

TEST_F(TweenTest, TweenCreatedByACallbackStartsAdvancingInTheNextFrame) {
    int secondDoneAt = 0;
    float yWhenFirstDone = -1;
    Tween::MoveX(go, 5, 0.5f).SetOnComplete([&] {
        // Created in frame 30 and due at once, yet it runs in frame 31. It was made before the
        // MoveY tween and takes its turn first, so it reads y while that is still 0.
        Tween::DelayedCall(go, 0, [&] { yWhenFirstDone = tr()->position().y; });
        Tween::MoveY(go, 3, 0.5f).SetOnComplete([&] { secondDoneAt = engine.frameCount(); });
    });
    Frames(30);
    EXPECT_EQ(tr()->position(), Vector3(5, 0, 0));
    EXPECT_EQ(yWhenFirstDone, -1.0f);  // even a call due at once waits for the next frame
    Frames(1);
    // The new tween covers 3 units in 30 frames, so its first frame moves it by 0.1.
    EXPECT_NEAR(tr()->position().y, 0.1f, 1e-4f);  // one frame of the new tween
    EXPECT_EQ(yWhenFirstDone, 0.0f);               // it ran before the tween moved anything
    Frames(29);
    // Created on frame 30 and 30 frames long, so it ends on frame 60: its first advance is frame
    // 31.
    EXPECT_EQ(secondDoneAt, 60);
    EXPECT_EQ(tr()->position(), Vector3(5, 3, 0));
}

TEST_F(TweenTest, CallbacksMayCancelAndCreateTweensWhileTheStageRuns) {
    GameObject* other = GameObject::Create("other");
    int laterUpdates = 0, laterCompletions = 0, spawned = 0, selfCompletions = 0;
    // Raised by the test between two frames and lowered by the callback, so the cancelling and
    // spawning happen in one chosen frame.
    bool cancelNow = false;
    // The first tween cancels the second one (later in the same stage) and adds many tweens,
    // growing the list it is walked from.
    Tween::Value(go, 0, 1, 1, [&](float) {
        if (!cancelNow) return;
        cancelNow = false;
        Tween::Cancel(other);
        for (int i = 0; i < 100; ++i) Tween::DelayedCall(go, 0, [&] { ++spawned; });
    });
    Tween::Value(other, 0, 1, 1, [&](float) { ++laterUpdates; }).SetOnComplete([&] { ++laterCompletions; });
    // A tween that cancels its own object on its last update never completes.
    GameObject* self = GameObject::Create("self");
    // The last update carries exactly 1, so the cancel falls between that update and the
    // completion that would follow it.
    Tween::Value(self, 0, 1, 0.25f, [&](float v) {
        if (v == 1.0f) Tween::Cancel(self);
    }).SetOnComplete([&] { ++selfCompletions; });

    Frames(5);
    EXPECT_EQ(laterUpdates, 5);
    cancelNow = true;
    Frames(1);
    EXPECT_EQ(laterUpdates, 5);  // cancelled before its turn in that very frame
    // The hundred calls are due at once but were created during the stage, so they wait for the
    // next frame.
    EXPECT_EQ(spawned, 0);
    Frames(1);
    EXPECT_EQ(spawned, 100);
    // By now 67 frames have passed, more than the second the cancelled tween would have needed to
    // complete.
    Frames(60);
    EXPECT_EQ(laterCompletions, 0);
    EXPECT_EQ(selfCompletions, 0);

    // CancelAll from inside a callback ends everything, the caller included.
    int afterAll = 0;
    Tween::Value(go, 0, 1, 1, [&](float) { Tween::CancelAll(); }).SetOnComplete([&] { ++afterAll; });
    // Counts updates this time: the first tween clears the list in its first frame, so this one
    // must not run even once.
    Tween::Value(other, 0, 1, 1, [&](float) { ++afterAll; });
    Frames(70);
    EXPECT_EQ(afterAll, 0);
    EXPECT_EQ(Tween::Count(), 0u);
}

// --- Alpha -------------------------------------------------------------------------------------

TEST_F(TweenTest, AlphaFadesEveryAlphaTargetFromItsOwnStart) {
    auto* a = go->AddComponent<FadeProbe>();
    auto* b = go->AddComponent<FadeProbe>();
    // A different start from the first probe. Half way to 0, one is at 0.5 and the other at 0.25,
    // so a fade scales from each component's own value and not from a common one.
    b->alpha = 0.5f;
    GameObject* child = GameObject::Create("child", tr());
    auto* c = child->AddComponent<FadeProbe>();
    child->SetActive(false);  // inactive children are faded too when asked for
    float reported = -1;
    Tween::Alpha(go, 0, 1.0f).SetOnUpdate([&](float v) { reported = v; });
    Frames(30);
    EXPECT_NEAR(a->alpha, 0.5f, 1e-4f);
    EXPECT_NEAR(b->alpha, 0.25f, 1e-4f);
    EXPECT_NEAR(reported, 0.5f, 1e-4f);
    EXPECT_TRUE(c->received.empty());  // children only with SetIncludeChildren
    Frames(30);
    EXPECT_EQ(a->alpha, 0.0f);
    EXPECT_EQ(b->alpha, 0.0f);

    // With children, an overshooting ease and a given start: values stay within 0..1.
    for (FadeProbe* p : {a, b, c}) p->received.clear();
    // A start that differs from the given 0.2, so the check of the first value shows that SetFrom
    // also overrides the child's own alpha.
    c->alpha = 0.3f;
    Tween::Alpha(go, 1, 0.5f).SetIncludeChildren().SetEase(EaseType::EaseOutBack).SetFrom(0.2f);
    Frames(30);
    // The tween is 30 frames long, so its first frame is at ratio 1 / 30, and the eased part of
    // the range 0.2 to 1 is added to the start.
    const float firstFrame = 0.2f + 0.8f * Ease::Evaluate(EaseType::EaseOutBack, 1.0f / 30);
    for (FadeProbe* p : {a, b, c}) {
        EXPECT_EQ(p->alpha, 1.0f);
        EXPECT_NEAR(p->received.front(), firstFrame, 1e-4f);  // every target from the given start
        EXPECT_LE(*std::max_element(p->received.begin(), p->received.end()), 1.0f);
    }
    // The end value alone would give a single 1; further ones are frames in which the ease went
    // above 1 and was cut back.
    EXPECT_GT(std::count(a->received.begin(), a->received.end(), 1.0f), 1);  // the overshoot, clamped
}

// --- Bad input ---------------------------------------------------------------------------------

TEST_F(TweenTest, BadInputIsLoggedAndGivesAHarmlessResult) {
    struct Case {
        const char* name;
        std::function<void(TweenTest&)> act;
        const char* warningPrefix;  // null: no warning expected
        std::function<void(TweenTest&)> check;
    };
    // Static so that the capture-free lambdas in the table can use it, including those nested
    // inside other lambdas. It is reset before a case runs.
    static int calls;
    calls = 0;
    const Case cases[] = {
        {"missing object",
         [](TweenTest&) {
             TweenDescr d =
                 Tween::Move(nullptr, {1, 1, 1}, 1).SetEase(EaseType::EaseOutBack).SetOnComplete([] {
                     ++calls;
                 });
             // A null object gives an inactive handle with id 0 that still accepts the chained
             // settings, so callers need no check before using it.
             EXPECT_FALSE(d.IsActive());
             EXPECT_EQ(d.id(), 0u);
         },
         "[Tween] ", [](TweenTest&) { EXPECT_EQ(calls, 0); }},
        {"delayed call bound to nothing", [](TweenTest&) { Tween::DelayedCall(nullptr, 0, [] { ++calls; }); },
         "[Tween] ", [](TweenTest&) { EXPECT_EQ(calls, 0); }},
        {"negative time runs at once",
         [](TweenTest& t) { Tween::MoveX(t.go, 5, -1).SetOnComplete([] { ++calls; }); }, "[Tween] ",
         [](TweenTest& t) {
             EXPECT_EQ(calls, 1);
             EXPECT_EQ(t.tr()->position().x, 5.0f);
         }},
        {"negative delay", [](TweenTest& t) { Tween::DelayedCall(t.go, -2, [] { ++calls; }); },
         "[TweenDescr] ", [](TweenTest&) { EXPECT_EQ(calls, 1); }},
        {"start value of the wrong shape",
         [](TweenTest& t) {
             t.tr()->SetPosition({1, 0, 0});
             // The vector does not fit a tween of a single number and is refused. x then starts
             // from its current 1, and the callback counts values outside 1 to 5, which a start at
             // 9 would produce.
             Tween::MoveX(t.go, 5, 0.5f).SetFrom(Vector3{9, 9, 9}).SetOnUpdate([](float x) {
                 if (x < 1.0f || x > 5.0f) ++calls;
             });
         },
         "[TweenDescr] ",
         [](TweenTest& t) {
             EXPECT_EQ(calls, 0);
             EXPECT_EQ(t.tr()->position().x, 5.0f);
         }},
        {"fade of an object without AlphaTarget",
         [](TweenTest& t) { Tween::Alpha(t.go, 0, 0.1f).SetOnComplete([] { ++calls; }); }, "[Tween] ",
         [](TweenTest&) { EXPECT_EQ(calls, 1); }},
        {"turn about a zero axis", [](TweenTest& t) { Tween::RotateAround(t.go, Vector3{}, 90, 0.1f); },
         "[Tween] ",
         [](TweenTest& t) {
             // A zero axis has no direction; the turn is made about z instead.
             ExpectNear(t.tr()->localEulerAngles(), {0, 0, 90}, 1e-3f);
         }},
        {"destroyed object is ignored silently",
         [](TweenTest& t) {
             // Unlike a null object, an object that has already been destroyed produces no
             // warning, just an inactive handle.
             Object::DestroyImmediate(t.go);
             EXPECT_FALSE(Tween::MoveX(t.go, 5, 0.1f).IsActive());
             EXPECT_FALSE(Tween::DelayedCall(t.go, 0, [] { ++calls; }).IsActive());
         },
         nullptr, [](TweenTest&) { EXPECT_EQ(calls, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls = 0;
        // Replaces the fixture's object, because the lambdas act on t.go and some of them move or
        // destroy it.
        go = GameObject::Create("target");
        Ref<GameObject> target = go;
        {
            // Lives for this block only, so the warnings counted belong to the current case.
            testing_support::LogRecorder log;
            c.act(*this);
            // The longest tween in the table takes 30 frames, so 31 are enough for all of them to
            // end before the check.
            Frames(31);
            const std::vector<std::string> warnings = log.Messages(LogLevel::Warning);
            if (c.warningPrefix) {
                ASSERT_EQ(warnings.size(), 1u);
                // Searching backwards from position 0 can match only at the very start, so this
                // tests that the message begins with the prefix.
                EXPECT_EQ(warnings[0].rfind(c.warningPrefix, 0), 0u) << warnings[0];
            } else {
                EXPECT_TRUE(warnings.empty());
            }
        }
        c.check(*this);
        EXPECT_EQ(Tween::Count(), 0u);
        if (GameObject* g = target.get()) Object::Destroy(g);
        Frames(1);
    }
}
