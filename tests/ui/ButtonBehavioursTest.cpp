// The reusable button behaviours: pulse, press and click scaling, click sound, single-use and
// time-locked buttons, the back key and the spinning loading wheel.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/input/InputFeed.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "support/Harness.h"
#include "ui/AndroidBackButton.h"
#include "ui/BtnCustomisation.h"
#include "ui/BtnScale.h"
#include "ui/ButtonClickAnimation.h"
#include "ui/ButtonClickSound.h"
#include "ui/ButtonPulse.h"
#include "ui/LoaderWheelSpin.h"
#include "ui/SingleClick.h"
#include "ui/marrowind/SingleClick.h"

using testing_support::Harness;

namespace {

// One frame at 60 frames a second. Tests add it to a duration to get just past its end, where a
// sum of frame times may fall slightly short.
constexpr double FRAME = 1.0 / 60;

// Works on bare objects without a scene. Most tests call a behaviour's handlers directly and use
// the harness only to let time pass.
class ButtonBehavioursTest : public ::testing::Test {
protected:
    // Created with a RectTransform in place of the plain transform, as UI elements have, and with
    // the Image and Button that the behaviours look for.
    engine::GameObject* ButtonObject(const char* name = "Button") {
        engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>(name);
        go->AddComponent<engine::Image>();
        go->AddComponent<engine::Button>();
        return go;
    }
    float ScaleX(engine::GameObject* go) const { return go->transform()->localScale().x; }

    Harness h;
    engine::PointerEventData pointer;
};

TEST_F(ButtonBehavioursTest, PulseComesAfterTheInitialDelayThenEveryInterval) {
    engine::GameObject* go = ButtonObject();
    go->AddComponent<ButtonPulse>();
    h.RunFor(3.0);
    EXPECT_EQ(ScaleX(go), 1) << "nothing before 3 s";
    // The times add up: the first pulse runs from 3.0 to 3.6 s with its top at 3.3 s, and the
    // second starts at 8.0 s, so the last check at about 8.3 s meets its top.
    h.RunFor(0.3 + FRAME);
    EXPECT_GT(ScaleX(go), 1.09f) << "at the top of the first pulse";
    h.RunFor(0.3);
    EXPECT_NEAR(ScaleX(go), 1, 1e-3) << "a pulse lasts 0.6 s";
    h.RunFor(4.7);
    EXPECT_GT(ScaleX(go), 1.09f) << "the next pulse starts 5 s after the first";
    EXPECT_EQ(go->transform()->localScale().z, go->transform()->localScale().x) << "z pulses too";
}

TEST_F(ButtonBehavioursTest, PulseCanBePausedAndResumed) {
    engine::GameObject* go = ButtonObject();
    auto* pulse = go->AddComponent<ButtonPulse>();
    // Changed before the first frame runs, so the routine waits 0.5 s instead of its usual 3 s.
    pulse->initialDelay = 0.5f;
    // The first pulse runs from 0.5 to 1.1 s, so the pause falls between two pulses with the scale
    // back at 1.
    h.RunFor(1.2);
    pulse->PlayPause(false);
    // More than two intervals of 5 s, so a routine that was still running would have pulsed again
    // by now.
    h.RunFor(12);
    EXPECT_EQ(ScaleX(go), 1);
    pulse->PlayPause(true);
    pulse->PlayPause(true);  // one routine, not two
    // After resuming, the pulse starts at once. Had the initial delay of 0.5 s applied again, the
    // scale would still be 1 here.
    h.RunFor(0.3);
    EXPECT_GT(ScaleX(go), 1.09f);
    h.RunFor(0.3 + FRAME);
    EXPECT_NEAR(ScaleX(go), 1, 1e-3);
    h.RunFor(2);
    EXPECT_NEAR(ScaleX(go), 1, 1e-3) << "no second routine pulsing in between";
}

TEST_F(ButtonBehavioursTest, PressScaleFollowsDownAndUp) {
    engine::GameObject* go = ButtonObject();
    auto* scale = go->AddComponent<BtnScale>();
    scale->scaleDown = {0.9f, 0.9f, 1};
    scale->scaleUp = {1.05f, 1.05f, 1};
    // The handlers set the scale at once, with no frame in between. After release the button stays
    // at scaleUp and does not go back to 1 by itself.
    scale->OnPointerDown(pointer);
    EXPECT_EQ(go->transform()->localScale(), scale->scaleDown);
    scale->OnPointerUp(pointer);
    EXPECT_EQ(go->transform()->localScale(), scale->scaleUp);
}

TEST_F(ButtonBehavioursTest, ClickPopRestartsFromTheLargeScaleOnEveryClick) {
    engine::GameObject* go = ButtonObject();
    go->AddComponent<ButtonClickAnimation>();
    auto* button = go->GetComponent<engine::Button>();
    button->onClick.Raise();
    EXPECT_EQ(go->transform()->localScale(), (engine::Vector3{1.3f, 1.3f, 1}));
    h.RunFor(0.2);
    EXPECT_LT(ScaleX(go), 1.3f);
    button->onClick.Raise();
    EXPECT_EQ(go->transform()->localScale(), (engine::Vector3{1.3f, 1.3f, 1}));
    // This is 0.4 s after the first click and 0.2 s after the second. The first pop would have
    // been over at 0.3 s, so a scale still away from 1 shows that the second click started afresh.
    h.RunFor(0.2);
    EXPECT_GT(std::abs(ScaleX(go) - 1), 1e-3) << "the new pop runs its full 0.3 s";
    h.RunFor(0.1 + FRAME);
    EXPECT_EQ(go->transform()->localScale(), engine::Vector3::one());
}

TEST_F(ButtonBehavioursTest, ClickPopRemovesOnlyItsOwnListener) {
    engine::GameObject* go = ButtonObject();
    auto* pop = go->AddComponent<ButtonClickAnimation>();
    auto* button = go->GetComponent<engine::Button>();
    int sceneBinding = 0;
    // Stands for a listener that belongs to somebody else on the same event, next to the one the
    // animation adds.
    button->onClick.Add([&] { ++sceneBinding; });
    engine::Object::DestroyImmediate(pop);
    button->onClick.Raise();
    EXPECT_EQ(sceneBinding, 1);
    // Counting as well as raising shows that the animation's listener is really gone, not just
    // without effect.
    EXPECT_EQ(button->onClick.Count(), 1u);
}

TEST_F(ButtonBehavioursTest, ClickSoundPlaysItsCue) {
    engine::GameObject* go = ButtonObject();
    go->AddComponent<ButtonClickSound>()->soundPop = "pop";
    go->GetComponent<ButtonClickSound>()->OnPointerClick(pointer);
    EXPECT_EQ(h.Cues(), std::vector<std::string>{"pop"});
}

TEST_F(ButtonBehavioursTest, SingleUseButtonIsUsableAgainAfterReEnabling) {
    engine::GameObject* go = ButtonObject();
    auto* once = go->AddComponent<BtnCustomisation>();
    auto* button = go->GetComponent<engine::Button>();
    once->OnPointerClick(pointer);
    EXPECT_FALSE(button->interactable);
    // Switching the object off and on is what lifts the lock; no time has to pass and no call to
    // the behaviour is needed.
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_TRUE(button->interactable);

    // With the option off a click leaves the button usable, so the component can stay on buttons
    // meant for repeated use.
    once->singleClick = false;
    once->OnPointerClick(pointer);
    EXPECT_TRUE(button->interactable);
}

TEST_F(ButtonBehavioursTest, SingleUseButtonKeepsAnAuthoredLock) {
    engine::Engine::Current().BeginBuild();
    engine::GameObject* go = ButtonObject();
    // Locked before the behaviour is added and while the object is still being built. Re-enabling
    // may undo only the lock that the behaviour made itself, not this one.
    go->GetComponent<engine::Button>()->interactable = false;
    go->AddComponent<BtnCustomisation>();
    engine::Engine::Current().EndBuild();
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_FALSE(go->GetComponent<engine::Button>()->interactable);
}

/// Both click locks, with the trigger component they switch.
template <class Lock>
struct LockFixture {
    engine::GameObject* go;
    Lock* lock;
    engine::Button* button;
    engine::Component* trigger;
};

// Adds the lock and its trigger to an object that should already have a Button. The pointers only
// refer to engine objects and are valid as long as the object is. The two lock classes spell their
// state isInteractive and IsInteractive, so each test reads it by itself.
template <class Lock>
LockFixture<Lock> MakeLock(engine::GameObject* go) {
    auto* lock = go->AddComponent<Lock>();
    auto* trigger = go->AddComponent<ButtonClickSound>();  // stands in for the element's event trigger
    lock->eventTrigger = trigger;
    return {go, lock, go->GetComponent<engine::Button>(), trigger};
}

TEST_F(ButtonBehavioursTest, SingleClickLocksForTwoSeconds) {
    auto f = MakeLock<SingleClick>(ButtonObject());
    // MakeLock() sets only the trigger, so the lock has found the button on its own object.
    EXPECT_EQ(f.lock->button.get(), f.button);
    f.lock->OnInteraction();
    EXPECT_FALSE(f.lock->isInteractive);
    EXPECT_FALSE(f.button->interactable);
    EXPECT_FALSE(f.trigger->enabled());
    h.RunFor(1);
    f.lock->OnInteraction();  // ignored: it does not extend the lock
    h.RunFor(1);
    EXPECT_TRUE(f.lock->isInteractive) << "open again 2 s after the first click";
    EXPECT_TRUE(f.button->interactable);
    EXPECT_TRUE(f.trigger->enabled());
    // The lock is not used up after one round: the next interaction closes it again.
    f.lock->OnInteraction();
    EXPECT_FALSE(f.lock->isInteractive);
}

TEST_F(ButtonBehavioursTest, MakersSingleClickLocksForThreeSecondsAndBumps) {
    engine::GameObject* go = ButtonObject();
    // A scale other than 1 shows that the bump is relative: the top is 2 x 1.1 = 2.2, and it
    // returns to 2, not to 1.
    go->transform()->SetLocalScale({2, 2, 2});
    auto f = MakeLock<Marrowind::SingleClick>(go);
    f.lock->OnInteraction();
    EXPECT_FALSE(f.lock->IsInteractive);
    h.RunFor(0.1 + FRAME);
    EXPECT_GT(ScaleX(go), 2.19f) << "bumped to 1.1 times its scale";
    h.RunFor(0.1);
    EXPECT_NEAR(ScaleX(go), 2, 1e-3);
    // About 2.72 s have passed since the click here, still inside the 3 s lock; the 0.3 s below
    // bring it to about 3.02 s.
    h.RunFor(2.5);
    EXPECT_FALSE(f.lock->IsInteractive);
    h.RunFor(0.3);
    EXPECT_TRUE(f.lock->IsInteractive);
    EXPECT_TRUE(f.button->interactable);
}

TEST_F(ButtonBehavioursTest, LocksWithoutAButtonOrTriggerStillLock) {
    // A plain object without a Button, and no trigger is set, so the lock has only its own state
    // to change.
    auto* lock = engine::GameObject::Create("Area")->AddComponent<SingleClick>();
    lock->OnInteraction();
    EXPECT_FALSE(lock->isInteractive);
    // Opens the lock by hand, ahead of the timer that the interaction started.
    lock->EnableInteraction();
    EXPECT_TRUE(lock->isInteractive);
    lock->DisableInteraction();
    EXPECT_FALSE(lock->isInteractive);
    engine::Object::DestroyImmediate(lock->gameObject());
    h.RunFor(3);  // the pending unlock went with it
}

TEST_F(ButtonBehavioursTest, BackKeyRaisesTheEventOnlyWhileActive) {
    engine::GameObject* parent = engine::GameObject::Create("Screen");
    // A child object, so that it can be made inactive through its parent while its own active flag
    // stays on.
    engine::GameObject* go = engine::GameObject::Create("Back", parent->transform());
    auto* back = go->AddComponent<AndroidBackButton>();
    int raised = 0;
    back->BackEvent.Add([&] { ++raised; });
    // Gives the component a frame to start before the first key arrives.
    h.RunFrames(1);

    engine::InputFeed::KeyDown(engine::KeyCode::Escape);
    h.RunFrames(3);  // held: one press
    engine::InputFeed::KeyUp(engine::KeyCode::Escape);
    h.RunFrames(1);
    EXPECT_EQ(raised, 1);

    parent->SetActive(false);
    // The same press as before, now with the parent off: the count must stay at 1.
    engine::InputFeed::KeyDown(engine::KeyCode::Escape);
    h.RunFrames(1);
    engine::InputFeed::KeyUp(engine::KeyCode::Escape);
    h.RunFrames(1);
    EXPECT_EQ(raised, 1);
}

TEST_F(ButtonBehavioursTest, LoadingWheelTurnsClockwiseAtItsSpeed) {
    engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>("Wheel");
    auto* spin = go->AddComponent<LoaderWheelSpin>();
    // Not set by the test; the component finds the RectTransform of its own object.
    EXPECT_TRUE(spin->rectTransform);
    h.RunFor(1);
    // 36° about the backward axis: the local z angle goes down (it reads 324° or −36°).
    const float z = go->transform()->localEulerAngles().z;
    // std::remainder maps the angle to the range from -180 to 180, so 324 and -36 compare alike.
    // At 36 degrees a second one frame turns 0.6 degrees, so the tolerance of 0.7 allows one frame
    // more or less.
    EXPECT_NEAR(std::remainder(z, 360.0f), -36, 0.7f);
    // The speed is in turns a second: 0.25 x 360 = 90 degrees in the next second, which takes the
    // angle from -36 to -126.
    spin->speed = 0.25f;
    h.RunFor(1);
    EXPECT_NEAR(std::remainder(go->transform()->localEulerAngles().z, 360.0f), -126, 0.7f);
}

}  // namespace
