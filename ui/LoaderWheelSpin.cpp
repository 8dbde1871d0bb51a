#include "ui/LoaderWheelSpin.h"

#include "engine/Time.h"
#include "engine/ui/RectTransform.h"

namespace {
constexpr float DEGREES_PER_TURN = 360;
}  // namespace

void LoaderWheelSpin::Awake() {
    rectTransform = dynamic_cast<engine::RectTransform*>(transform());
}

void LoaderWheelSpin::Update() {
    engine::Transform* wheel =
        rectTransform ? static_cast<engine::Transform*>(rectTransform.get()) : transform();
    // About the backward axis: clockwise as the user sees it.
    wheel->Rotate({0, 0, -speed * DEGREES_PER_TURN * engine::Time::deltaTime()});
}
