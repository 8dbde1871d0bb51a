#include "ui/ButtonPulse.h"

#include "engine/Tween.h"

void ButtonPulse::Start() { StartCoroutine(StartUp()); }

engine::Routine ButtonPulse::StartUp() {
    co_await engine::WaitForSeconds{initialDelay};
    PlayPause(true);
}

void ButtonPulse::PlayPause(bool play) {
    // One pulse routine at a time: a second start would double the pulses.
    StopCoroutine(pulseRoutine_);
    pulseRoutine_ = {};
    if (play) pulseRoutine_ = StartCoroutine(Pulse());
}

engine::Routine ButtonPulse::Pulse() {
    for (;;) {
        engine::Tween::Scale(gameObject(), pulseScale, pulseDuration)
            .SetEase(engine::EaseType::EaseOutQuad)
            .SetLoopPingPong(1);
        co_await engine::WaitForSeconds{pulseInterval};
    }
}
