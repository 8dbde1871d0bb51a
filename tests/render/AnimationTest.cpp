// Clip sampling, wrap modes and playback on Animation; the Animator's state table on top.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/render/Animation.h"
#include "engine/render/Animator.h"
#include "support/Recorders.h"

using namespace engine;

namespace {

// Builds a one-second clip with two curves. The root rises from 0 to 2 and falls back, using the
// given interpolation, while the arm turns evenly from 0 to 90 degrees. The arm's angle therefore
// tells the clip time directly: 22.5 degrees means 0.25 s. The height cannot, since it passes each
// value below the top twice.
AnimationClipPtr HopClip(WrapMode wrap = WrapMode::Default,
                         KeyInterpolation interpolation = KeyInterpolation::Linear) {
    // An empty path means the sampled object itself.
    AnimationCurve rise{"",
                        AnimationProperty::LocalPosition,
                        {{0, {0, 0, 0}}, {0.5f, {0, 2, 0}}, {1, {0, 0, 0}}},
                        interpolation};
    // The path names descendants from the sampled object down and must match the hierarchy built
    // in SetUp.
    AnimationCurve arm{"Body/Arm", AnimationProperty::LocalEulerAngles, {{0, {0, 0, 0}}, {1, {0, 0, 90}}}};
    // The length of 0 makes the clip take its length from its last key, at 1 s.
    return std::make_shared<AnimationClip>("hop", 0, std::vector<AnimationCurve>{rise, arm}, wrap);
}

class AnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        go = GameObject::Create("Letter");
        auto* body = GameObject::Create("Body", go->transform());
        arm = GameObject::Create("Arm", body->transform())->transform();
    }
    /// The warnings and errors logged so far.
    std::vector<std::string> Warnings() const { return log.Messages(LogLevel::Warning); }
    // Turns seconds into whole 60 Hz frames, rounding to the nearest, so 0.25 s gives 15 ticks.
    // Without the added half, a product just under a whole number would lose a frame.
    void Run(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5f); i < n; ++i) engine.Tick(1.0f / 60);
    }
    float Height() const { return go->transform()->localPosition().y; }

    // Declared ahead of the log recorder, so it is built before it and destroyed after it.
    Engine engine;
    GameObject* go = nullptr;
    Transform* arm = nullptr;
    testing_support::LogRecorder log;
};

TEST_F(AnimationTest, CurvesSampleAtAndBetweenKeys) {
    struct Case {
        KeyInterpolation kind;
        float time;
        float height;
    };
    // The first half of the curve goes from 0 to 2 in 0.5 s, so time 0.25 is its midpoint. There
    // the linear and the symmetric ease both give 1, ease-in about 0.59 and ease-out about 1.41.
    // Times 3 and -1 lie outside the keys and hold the nearest one. A constant curve keeps a key's
    // value until the next key's time is reached, so 0.49 still gives 0 and 0.5 gives 2.
    const Case cases[] = {
        {KeyInterpolation::Linear, 0, 0},
        {KeyInterpolation::Linear, 0.25f, 1},
        {KeyInterpolation::Linear, 0.5f, 2},
        {KeyInterpolation::Linear, 0.75f, 1},
        {KeyInterpolation::Linear, 1, 0},
        {KeyInterpolation::Linear, 3, 0},
        {KeyInterpolation::Linear, -1, 0},
        {KeyInterpolation::EaseInOut, 0.25f, 1},
        {KeyInterpolation::EaseIn, 0.25f, 2 * (1 - std::cos(Mathf::PI / 4))},
        {KeyInterpolation::EaseOut, 0.25f, 2 * std::sin(Mathf::PI / 4)},
        {KeyInterpolation::Constant, 0.49f, 0},
        {KeyInterpolation::Constant, 0.5f, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(c.kind) << " at " << c.time);
        // Sampling poses the object directly, with no Animation component and no ticks, and each
        // sample overwrites the last.
        HopClip(WrapMode::Default, c.kind)->SampleAnimation(go, c.time);
        EXPECT_NEAR(Height(), c.height, 1e-4f);
    }
    HopClip()->SampleAnimation(go, 0.5f);
    EXPECT_NEAR(arm->localEulerAngles().z, 45, 1e-2f);  // the named descendant moves too
}

TEST_F(AnimationTest, LengthDefaultsToTheLastKeyAndTimingOnlyClipsKeepTheirs) {
    EXPECT_FLOAT_EQ(HopClip()->length(), 1.0f);
    auto* anim = go->AddComponent<Animation>();
    anim->AddClip(std::make_shared<AnimationClip>("wait", 2.5f));
    EXPECT_FLOAT_EQ(anim->GetClipLength("wait"), 2.5f);
    // An unknown name gives length 0 and one warning. The count below also shows that the lookup
    // of "wait" logged nothing.
    EXPECT_FLOAT_EQ(anim->GetClipLength("missing"), 0);
    EXPECT_EQ(Warnings().size(), 1u);
}

TEST_F(AnimationTest, OnceHoldsTheEndPoseAndStops) {
    auto* anim = go->AddComponent<Animation>();
    // The clip keeps the default wrap mode, which here has to behave like Once.
    anim->AddClip(HopClip());
    ASSERT_TRUE(anim->Play("hop"));
    Run(0.25f);
    // The height changes by about 0.067 a frame at this point, so the tolerance would show
    // playback running one frame off.
    EXPECT_NEAR(Height(), 1, 0.05f);
    EXPECT_TRUE(anim->IsPlaying("hop"));
    Run(1.0f);
    EXPECT_FALSE(anim->IsPlaying("hop"));
    // The end pose is read from the arm because the height is 0 at both ends of the clip and could
    // not tell holding the end from going back to the start.
    EXPECT_NEAR(arm->localEulerAngles().z, 90, 1e-2f);
}

TEST_F(AnimationTest, LoopAndPingPongWrapTime) {
    struct Case {
        WrapMode wrap;
        float seconds;
        float armZ;
    };
    // At 1.25 s the loop is 0.25 s into its second round, at 22.5 degrees. Ping-pong has turned
    // back to 0.75 s, at 67.5. Clamp-forever stays at 90.
    const Case cases[] = {{WrapMode::Loop, 1.25f, 22.5f},
                          {WrapMode::PingPong, 1.25f, 67.5f},
                          {WrapMode::ClampForever, 1.25f, 90}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.wrap));
        auto* anim = go->AddComponent<Animation>();
        anim->AddClip(HopClip(c.wrap));
        anim->Play("hop");
        Run(c.seconds);
        // Clamp-forever also still counts as playing after reaching its end, unlike a clip that
        // plays once.
        EXPECT_TRUE(anim->IsPlaying("hop"));
        EXPECT_NEAR(arm->localEulerAngles().z, c.armZ, 0.5f);
        // Removed at once, so that the next case's component is the only one posing the object.
        Object::DestroyImmediate(anim);
    }
}

TEST_F(AnimationTest, PlaySwitchesClipsAndIgnoresUnknownNames) {
    auto* anim = go->AddComponent<Animation>();
    anim->AddClip(HopClip(WrapMode::Loop));
    anim->AddClip(std::make_shared<AnimationClip>("rest", 1.0f));
    anim->Play("hop");
    Run(0.5f);
    anim->Play("hop");  // already playing: carries on
    EXPECT_NEAR(anim->GetState("hop")->time, 0.5f, 1e-3f);
    anim->Play("rest");
    EXPECT_FALSE(anim->IsPlaying("hop"));
    // Switching away rewinds the clip that was left, so it would start from the beginning next
    // time.
    EXPECT_FLOAT_EQ(anim->GetState("hop")->time, 0);
    // An unknown name is refused with a warning and leaves the current clip playing.
    EXPECT_FALSE(anim->Play("dance"));
    EXPECT_TRUE(anim->IsPlaying("rest"));
    ASSERT_EQ(Warnings().size(), 1u);
    // Finding the text at position 0 checks that the message begins with this tag.
    EXPECT_EQ(Warnings()[0].rfind("[Animation] ", 0), 0u);
    anim->Stop();
    EXPECT_FALSE(anim->isPlaying());
}

TEST_F(AnimationTest, PlayAutomaticallyStartsTheDefaultClip) {
    // Inside the build bracket the default clip can be set before automatic playback looks for it.
    // The clip is already playing after EndBuild, without a tick.
    engine.BeginBuild();
    auto* anim = go->AddComponent<Animation>();
    anim->clip = HopClip();
    engine.EndBuild();
    EXPECT_TRUE(anim->IsPlaying("hop"));
}

class AnimatorTest : public AnimationTest {
protected:
    void SetUp() override {
        // The base must run first, since it creates the object that the components below are added
        // to.
        AnimationTest::SetUp();
        anim = go->AddComponent<Animation>();
        // These clips have lengths but no curves, because the state tests look only at which clip
        // plays and at its time. "jump" does not loop, so it can end.
        anim->AddClip(
            std::make_shared<AnimationClip>("idle", 1.0f, std::vector<AnimationCurve>{}, WrapMode::Loop));
        anim->AddClip(std::make_shared<AnimationClip>("jump", 0.5f));
        anim->AddClip(
            std::make_shared<AnimationClip>("walk", 1.0f, std::vector<AnimationCurve>{}, WrapMode::Loop));
        auto ctl = std::make_shared<AnimatorController>();
        ctl->parameters = {{"Jump", AnimatorControllerParameterType::Trigger},
                           {"Walking", AnimatorControllerParameterType::Bool}};
        // The third field names the state to enter when the clip ends. Only Jump has one; Idle and
        // Walk loop until a transition takes them away.
        ctl->states = {{"Idle", "idle", ""}, {"Jump", "jump", "Idle"}, {"Walk", "walk", ""}};
        // With its empty source, the jump can start from any state, including Jump itself, so a
        // trigger that stayed set would keep restarting it.
        ctl->transitions = {{"", "Jump", {{AnimatorConditionMode::If, "Jump"}}},
                            {"Idle", "Walk", {{AnimatorConditionMode::If, "Walking"}}},
                            {"Walk", "Idle", {{AnimatorConditionMode::IfNot, "Walking"}}}};
        ctl->defaultState = "Idle";
        animator = go->AddComponent<Animator>();
        animator->SetController(ctl);
    }
    Animation* anim = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, TriggerPlaysItsClipAndTheStateReturnsWhenTheClipEnds) {
    engine.Tick(1.0f / 60);
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_TRUE(anim->IsPlaying("idle"));
    animator->SetTrigger("Jump");
    engine.Tick(1.0f / 60);
    EXPECT_TRUE(anim->IsPlaying("jump"));
    EXPECT_FALSE(anim->IsPlaying("idle"));
    // Longer than the 0.5 s jump, with a few frames to spare for the change back.
    Run(0.6f);
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_TRUE(anim->IsPlaying("idle"));
}

TEST_F(AnimatorTest, ATriggerWaitsUntilConsumedOrReset) {
    engine.Tick(1.0f / 60);
    animator->SetTrigger("Jump");
    // The reset comes before any tick could act on the trigger, so the next tick finds nothing to
    // do.
    animator->ResetTrigger("Jump");
    engine.Tick(1.0f / 60);
    EXPECT_TRUE(animator->IsInState("Idle"));
    animator->SetTrigger("Jump");
    // The first tick enters Jump and the second moves its clip on. A trigger still set would enter
    // the state again and put the time back to 0.
    engine.Tick(1.0f / 60);
    engine.Tick(1.0f / 60);
    // Consumed once: the jump is not restarted every frame.
    EXPECT_GT(anim->GetState("jump")->time, 0);
}

TEST_F(AnimatorTest, BoolsHoldTransitionsBothWays) {
    engine.Tick(1.0f / 60);
    animator->SetBool("Walking", true);
    engine.Tick(1.0f / 60);
    EXPECT_TRUE(animator->IsInState("Walk"));
    engine.Tick(1.0f / 60);
    EXPECT_GT(anim->GetState("walk")->time, 0);  // not re-entered while the bool stays set
    animator->SetBool("Walking", false);
    engine.Tick(1.0f / 60);
    EXPECT_TRUE(animator->IsInState("Idle"));
}

TEST_F(AnimatorTest, ParametersAreListedAndUnknownNamesWarn) {
    // Asserted, not just expected, because the lines below index into the list.
    ASSERT_EQ(animator->parameterCount(), 2);
    EXPECT_EQ(animator->parameters()[0].name, "Jump");
    EXPECT_EQ(animator->parameters()[1].type, AnimatorControllerParameterType::Bool);
    animator->SetTrigger("Fly");
    // Each use of the unknown name warns separately, once for setting and once for reading, and
    // the read falls back to false.
    EXPECT_FALSE(animator->GetBool("Fly"));
    ASSERT_EQ(Warnings().size(), 2u);
    EXPECT_EQ(Warnings()[0].rfind("[Animator] ", 0), 0u);
}

}  // namespace
