// Clip events: methods called by name on the clip's object at moments of its playback, through
// every wrap mode, and the components that take such calls.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "characters/CharacterGamesComplete.h"
#include "characters/CharacterPParticles.h"
#include "device/AnimationDestroyOnComplete.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/MessageReceiver.h"
#include "engine/render/Animation.h"
#include "engine/render/Animator.h"
#include "support/Harness.h"

using namespace engine;

namespace {

/// Writes down every call it gets, with the clip time and its argument as text.
class Recorder : public Component, public MessageReceiver {
public:
    // Each recorded call adds one entry here and one to times, so index i in both lists is the
    // same call.
    std::vector<std::pair<std::string, std::string>> calls;
    std::vector<float> times;
    Ref<Animation> animation;

    // Names other than the two it knows get false, leaving the call unanswered. The 'Nobody' event
    // below counts on this to draw its warning.
    bool ReceiveMessage(std::string_view method, const MessageArgument& argument) override {
        if (method != "Mark" && method != "Stop") return false;
        // An event without an argument is recorded as empty text, which Names() prints as the bare
        // method name. For an int, the next line replaces this text, so 7 is kept as "7".
        std::string arg = std::holds_alternative<std::monostate>(argument) ? "" : MessageString(argument);
        if (std::holds_alternative<int>(argument)) arg = std::to_string(MessageInt(argument));
        calls.emplace_back(std::string(method), arg);
        times.push_back(Engine::Current().time());
        // The call is written down before the clip is stopped, so the stop itself appears in the
        // list. The reference stays empty where a test does not set it, hence the check.
        if (method == "Stop")
            if (Animation* a = animation.get()) a->Stop();
        return true;
    }
};

// The clip has no curves to take a length from, so the length is passed in. Events keep the order
// they are given in, which lets a case list them out of time order.
AnimationClipPtr Clip(WrapMode wrap, std::vector<AnimationEvent> events, float length = 1) {
    auto clip = std::make_shared<AnimationClip>("clip", length, std::vector<AnimationCurve>{}, wrap);
    for (auto& e : events) clip->AddEvent(std::move(e));
    return clip;
}

// Members are initialised in the order they are declared: the harness comes first, then the
// object, then the components added to it. Reordering them would use go before it is set.
struct Scene {
    testing_support::Harness h;
    GameObject* go = GameObject::Create("Animated");
    Recorder* recorder = go->AddComponent<Recorder>();
    Animation* animation = go->AddComponent<Animation>();

    // The recorder gets its animation before Play, so a "Stop" event can act from the very first
    // call.
    explicit Scene(AnimationClipPtr clip) {
        animation->clip = std::move(clip);
        recorder->animation = animation;
        animation->Play();
    }
    // Joins method and argument into one string, "Mark:7" with an argument and "Mark" without, so
    // that a whole run compares as one list.
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const auto& c : recorder->calls)
            out.push_back(c.first + (c.second.empty() ? "" : ":" + c.second));
        return out;
    }
};

TEST(AnimationEventTest, EachWrapModeCallsItsEventsWhenPlaybackPassesThem) {
    struct Case {
        const char* what;
        WrapMode wrap;
        std::vector<AnimationEvent> events;
        double seconds;
        std::vector<std::string> expected;
    };
    // The counts follow from the clip's length of 1 s. In 3.2 s of looping, an event at 0.5 is
    // passed at 0.5, 1.5 and 2.5. In 2.3 s of ping-pong, one at 0.25 is passed at 0.25, at 1.75 on
    // the way back, and at 2.25. The first case lists its later event first, to show that time
    // decides the order and not the listing.
    const std::vector<Case> cases = {
        {"once, in time order, with arguments",
         WrapMode::Once,
         {{0.6f, "Mark", std::string("late")}, {0.2f, "Mark", 7}},
         3,
         {"Mark:7", "Mark:late"}},
        {"an event at the start comes on the first frame, one at the end as the clip ends",
         WrapMode::Once,
         {{0, "Mark", 0}, {1, "Mark", 1}},
         3,
         {"Mark:0", "Mark:1"}},
        {"a loop calls it every time round", WrapMode::Loop, {{0.5f, "Mark"}}, 3.2, {"Mark", "Mark", "Mark"}},
        {"ping-pong calls it going and coming back",
         WrapMode::PingPong,
         {{0.25f, "Mark", 1}},
         2.3,
         {"Mark:1", "Mark:1", "Mark:1"}},
        {"clamp-forever holds at the end and calls nothing more",
         WrapMode::ClampForever,
         {{0.5f, "Mark"}},
         4,
         {"Mark"}},
    };
    for (const Case& c : cases) {
        // A new scene for each case starts with an empty call list and a clip at time 0.
        Scene s(Clip(c.wrap, c.events));
        s.h.RunFor(c.seconds);
        EXPECT_EQ(s.Names(), c.expected) << c.what;
    }
}

TEST(AnimationEventTest, EventsFireAtTheirMomentAndAgainAfterARestart) {
    Scene s(Clip(WrapMode::Once, {{0.5f, "Mark"}}));
    // This leaves the event 0.05 s ahead; the next 0.1 s carries playback past it to 0.55.
    s.h.RunFor(0.45);
    EXPECT_TRUE(s.recorder->calls.empty());
    s.h.RunFor(0.1);
    ASSERT_EQ(s.recorder->calls.size(), 1u);
    // Playback began with the scene, so the engine's clock matches the clip's time here. An event
    // can come only on a frame, hence the tolerance of one frame plus rounding.
    EXPECT_NEAR(s.recorder->times[0], 0.5, 1.0 / 60 + 1e-4);

    // Stopped before its event, nothing is called; played again, it starts over.
    s.animation->Play();
    // Only 0.2 s of the 0.5 s before the event, so Stop comes first and the following second must
    // add nothing.
    s.h.RunFor(0.2);
    s.animation->Stop();
    s.h.RunFor(1);
    EXPECT_EQ(s.recorder->calls.size(), 1u);
    s.animation->Play();
    s.h.RunFor(1);
    EXPECT_EQ(s.recorder->calls.size(), 2u);
}

TEST(AnimationEventTest, AReceiverMayStopTheClipAndAMissingMethodIsReportedOnce) {
    // Two events share the moment 0.1. Both must be handled even though one of them stops the
    // clip: "Stop" is recorded and 'Nobody' is reported, while "Mark" at 0.5 is not reached.
    Scene s(Clip(WrapMode::Loop, {{0.1f, "Stop"}, {0.1f, "Nobody"}, {0.5f, "Mark"}}));
    s.h.RunFor(2);
    EXPECT_EQ(s.Names(), std::vector<std::string>{"Stop"}) << "the clip stopped at its first event";
    EXPECT_FALSE(s.animation->isPlaying());
    EXPECT_EQ(s.h.LogCount(LogLevel::Warning, "calls 'Nobody'"), 1u);
    // Playing again passes 0.1 a second time, so 'Nobody' is missed again, yet the count of
    // warnings must stay at one.
    s.animation->Play();
    s.h.RunFor(0.2);
    EXPECT_EQ(s.h.LogCount(LogLevel::Warning, "calls 'Nobody'"), 1u) << "reported once";
}

TEST(AnimationEventTest, AnAnimatorStatesClipCallsItsEventsOnItsObject) {
    testing_support::Harness h;
    GameObject* go = GameObject::Create("Frame");
    auto* recorder = go->AddComponent<Recorder>();
    auto* animation = go->AddComponent<Animation>();
    // Leaves the choice of clip to the Animator alone.
    animation->playAutomatically = false;
    auto down = std::make_shared<AnimationClip>("down", 0.5f);
    down->AddEvent({0.4f, "Mark", std::string("down")});
    auto up = std::make_shared<AnimationClip>("up", 0.5f);
    up->AddEvent({0, "Mark", std::string("up")});
    animation->AddClip(down);
    animation->AddClip(up);
    auto controller = std::make_shared<AnimatorController>();
    controller->parameters = {{"Throw", AnimatorControllerParameterType::Trigger}};
    // No default state is named, and the Animator begins in the first one listed; the "down" call
    // coming first depends on that.
    controller->states = {{"Down", "down", ""}, {"Up", "up", ""}};
    // The empty source name lets this transition start without naming the state it leaves.
    controller->transitions = {{"", "Up", {{AnimatorConditionMode::If, "Throw"}}}};
    auto* animator = go->AddComponent<Animator>();
    animator->SetController(controller);
    // Long enough for the 0.5 s "down" clip to pass its event at 0.4 and end before the trigger is
    // set. The event of "up" lies at 0, so it comes as soon as that state's clip starts.
    h.RunFor(1);
    animator->SetTrigger("Throw");
    h.RunFor(1);
    ASSERT_EQ(recorder->calls.size(), 2u);
    EXPECT_EQ(recorder->calls[0].second, "down");
    EXPECT_EQ(recorder->calls[1].second, "up");
}

TEST(AnimationEventTest, CharacterComponentsAndSelfDestructionAnswerClipEvents) {
    testing_support::Harness h;
    GameObject* go = GameObject::Create("Character");
    GameObject* flash = GameObject::Create("Flash");
    // Starts inactive, so that finding it active later proves the clip event reached the particle
    // component.
    flash->SetActive(false);
    auto* particles = go->AddComponent<CharacterPParticles>();
    particles->particleHolders = {flash};
    auto* games = go->AddComponent<CharacterGamesComplete>();
    auto* animation = go->AddComponent<Animation>();
    auto clip = std::make_shared<AnimationClip>("celebrate", 1.0f);
    clip->AddEvent({0.1f, "ShowParticlesFlash"});
    clip->AddEvent({0.2f, "GameCompleted", 1});
    clip->AddEvent({0.3f, "GameCompleted", 9});  // no such game: a warning, nothing added
    clip->AddEvent({0.4f, "Reset"});
    animation->clip = clip;
    animation->Play();
    // Passes all four events, the last at 0.4, while the 1 s clip is still playing.
    h.RunFor(0.5);
    EXPECT_TRUE(flash->activeSelf());
    EXPECT_EQ(games->GamesComplete, std::vector<CharacterGamesComplete::GamesCompleteEnum>{
                                        CharacterGamesComplete::GamesCompleteEnum::Paint});
    EXPECT_TRUE(h.HasLog(LogLevel::Warning, "[CharacterGamesComplete]"));
    EXPECT_EQ(particles->index, 0);

    // A one-off effect removes itself at its clip's end.
    GameObject* effect = GameObject::Create("Effect");
    effect->AddComponent<AnimationDestroyOnComplete>();
    auto* effectAnimation = effect->AddComponent<Animation>();
    auto once = std::make_shared<AnimationClip>("burst", 0.5f);
    // The event lies exactly on the clip's end, so it depends on end events being called as a clip
    // that plays once finishes.
    once->AddEvent({0.5f, "DestroySelf"});
    effectAnimation->clip = once;
    effectAnimation->Play();
    // The reference yields null once the object is gone, where a raw pointer would be left
    // dangling.
    Ref<GameObject> effectRef = effect;
    h.RunFor(0.4);
    EXPECT_NE(effectRef.get(), nullptr);
    h.RunFor(0.2);
    EXPECT_EQ(effectRef.get(), nullptr);

    // Destroying the component alone takes its object along.
    GameObject* other = GameObject::Create("Other");
    auto* destroyer = other->AddComponent<AnimationDestroyOnComplete>();
    Ref<GameObject> otherRef = other;
    // Only the component is destroyed here. The frames that follow give its removal, and then that
    // of its object, time to happen before the check.
    Object::Destroy(destroyer);
    h.RunFrames(2);
    EXPECT_EQ(otherRef.get(), nullptr);
}

}  // namespace
