// Buttons, toggles and sliders driven by real pointer input through the event system.
#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "support/Harness.h"
#include "support/PointerWorld.h"

using namespace engine;

namespace {

// Sends taps, presses and moves at screen pixels to single controls and checks their values, tints
// and events. Control builds an element on the pointer world's canvas, and the tests then aim the
// pointer at the same coordinates, so position and size decide what is hit. Callbacks that count
// or collect changes show not just the final value but how often it was announced. The harness is
// declared before the pointer world because the world is constructed from it.
class SelectableTest : public ::testing::Test {
protected:
    /// An element with an Image, `size` pixels, centred at `centre`; T added after the Image.
    template <class T>
    T* Control(const char* name, Vector2 centre, Vector2 size = {100, 100}) {
        // Size, position and Image are in place before T is added and before the build ends, so
        // the control does not have to cope with a half-made element.
        h.engine().BeginBuild();
        auto* go = GameObject::Create<RectTransform>(name, world.canvas->transform());
        auto* rt = static_cast<RectTransform*>(go->transform());
        rt->SetSizeDelta(size);
        rt->SetPosition({centre.x, centre.y, 0});
        go->AddComponent<Image>();
        T* t = go->AddComponent<T>();
        h.engine().EndBuild();
        return t;
    }
    void Frame() { h.RunFrames(1); }

    testing_support::Harness h;
    testing_support::PointerWorld world{h, {.camera = false}};
};

TEST_F(SelectableTest, ButtonClicksOnlyWhileInteractable) {
    auto* button = Control<Button>("play", {640, 400});
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    world.Tap({640, 400});
    EXPECT_EQ(clicks, 1);
    // Two separate locks are tried one after the other. The button's own flag is restored before
    // the group's is cleared, so the third tap is stopped by the group alone and the count stays
    // at 1.
    button->interactable = false;
    world.Tap({640, 400});
    button->interactable = true;
    auto* group = button->gameObject()->AddComponent<CanvasGroup>();
    group->interactable = false;
    world.Tap({640, 400});
    EXPECT_EQ(clicks, 1);
    group->interactable = true;
    world.Tap({640, 400});
    EXPECT_EQ(clicks, 2);
}

TEST_F(SelectableTest, PressedTintShowsWhileHeldWithoutTouchingTheColour) {
    auto* button = Control<Button>("play", {640, 400});
    // Without a fade the tint can be compared exactly straight after the press, with no frames run
    // to let it settle.
    button->colors.fadeDuration = 0;
    auto* image = button->GetComponent<Image>();
    image->color = Color::Hex(0xFF8800);
    world.Press({640, 400});
    EXPECT_EQ(image->transitionTint(), button->colors.pressedColor);
    EXPECT_EQ(image->color, Color::Hex(0xFF8800));
    world.Release({640, 400});
    EXPECT_EQ(image->transitionTint(), button->colors.normalColor);
    button->interactable = false;
    // Unlike the press and release, this change of a flag gets a frame before the tint is read.
    Frame();
    EXPECT_EQ(image->transitionTint(), button->colors.disabledColor);
}

TEST_F(SelectableTest, TogglesFlipAndAGroupKeepsOneChosen) {
    auto* group = GameObject::Create("Group")->AddComponent<ToggleGroup>();
    auto* a = Control<Toggle>("a", {400, 400});
    auto* b = Control<Toggle>("b", {800, 400});
    a->SetGroup(group);
    b->SetGroup(group);
    std::vector<bool> changesOfA;
    a->onValueChanged.Add([&](bool on) { changesOfA.push_back(on); });
    world.Tap({400, 400});
    EXPECT_TRUE(a->isOn());
    world.Tap({800, 400});
    EXPECT_TRUE(b->isOn());
    EXPECT_FALSE(a->isOn());
    world.Tap({800, 400});  // the chosen one cannot be switched off by itself
    EXPECT_TRUE(b->isOn());
    // The first tap turns a on and the tap on b turns it off through the group; later taps concern
    // b only, so a announces exactly two changes.
    EXPECT_EQ(changesOfA, (std::vector<bool>{true, false}));
    // The same tap that was refused before now switches b off and leaves the group with none
    // chosen.
    group->allowSwitchOff = true;
    world.Tap({800, 400});
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(SelectableTest, ToggleCheckmarkFollowsTheValue) {
    auto* toggle = Control<Toggle>("sound", {640, 400});
    auto* check = GameObject::Create<RectTransform>("check", toggle->transform())->AddComponent<Image>();
    toggle->graphic = check;
    // Leaving out the notification must not leave out the checkmark: it has to follow the value
    // here too.
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(check->enabled());
    toggle->SetIsOn(false);
    EXPECT_FALSE(check->enabled());
}

TEST_F(SelectableTest, SliderValuesClampAndRoundToWholeNumbers) {
    auto* slider = Control<Slider>("volume", {640, 400}, {200, 20});
    slider->SetMaxValue(10);
    std::vector<float> changes;
    slider->onValueChanged.Add([&](float v) { changes.push_back(v); });
    struct Case {
        bool whole;
        float set;
        float value;
    };
    const Case cases[] = {
        {false, 2.6f, 2.6f}, {true, 2.6f, 3}, {true, 7.4f, 7}, {true, 12, 10}, {true, -3, 0}};
    // One slider runs through the cases in order, from 2.6 to 3, 7, 10 and 0, so each case changes
    // the value and adds one event. 12 is held at the maximum 10 and -3 at 0. Reordering the cases
    // changes the expected list below.
    for (const Case& c : cases) {
        slider->SetWholeNumbers(c.whole);
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->value(), c.value) << c.set;
    }
    EXPECT_EQ(changes, (std::vector<float>{2.6f, 3, 7, 10, 0}));
    slider->SetValue(0);  // unchanged: no event
    EXPECT_EQ(changes.size(), 5u);
}

TEST_F(SelectableTest, SliderFollowsTheFingerFromTheFirstMove) {
    auto* slider = Control<Slider>("volume", {640, 400}, {200, 20});  // x from 540 to 740
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    auto* fill = static_cast<RectTransform*>(
        GameObject::Create<RectTransform>("fill", slider->transform())->transform());
    slider->fillRect = fill;
    // 88 of 200 pixels gives 4.4, rounded to 4. The next point gives 92 of 200, so 4.6 and 5: the
    // two lie on either side of 4.5, which lets a move of only 4 pixels show.
    world.Press({628, 400});  // 44 %
    EXPECT_FLOAT_EQ(slider->value(), 4);
    world.Move({632, 400});  // 4 px: below the drag threshold, but sliders follow at once
    EXPECT_FLOAT_EQ(slider->value(), 5);
    world.Move({700, 400});
    EXPECT_FLOAT_EQ(slider->value(), 8);
    // The fill's right anchor is the value as a share of the range, 8 of 10.
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.8f);
    world.Move({900, 400});  // beyond the end
    EXPECT_FLOAT_EQ(slider->value(), 10);
    world.Release({900, 400});
}

}  // namespace
