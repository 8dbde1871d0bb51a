#pragma once
// ButtonPulse: a periodic pulse that draws attention to its object. The first pulse comes
// initialDelay seconds after the scene starts, then one every pulseInterval seconds; a pulse
// grows to pulseScale and shrinks back, each half in pulseDuration seconds, ease-out quad.
#include <cstdint>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/Vector3.h"

class ButtonPulse : public engine::Component {
public:
    // --- Scene values (seconds) ----------------------------------------------------------------
    float initialDelay = 3;
    /// From the start of one pulse to the start of the next.
    float pulseInterval = 5;
    engine::Vector3 pulseScale{1.1f, 1.1f, 1.1f};
    /// Time to grow to pulseScale (and again to shrink back).
    float pulseDuration = 0.3f;

    /// true starts a pulse routine; false stops the one running.
    void PlayPause(bool play);

    void Start() override;

private:
    engine::Routine StartUp();
    engine::Routine Pulse();

    engine::RoutineHandle pulseRoutine_;
    uint64_t pulseTweenId_ = 0;
    /// The scale the pulse under way returns to.
    engine::Vector3 restScale_ = engine::Vector3::one();
};
