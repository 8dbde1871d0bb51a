#include "ui/ButtonPulse.h"

#include "engine/Transform.h"
#include "engine/Tween.h"

void ButtonPulse::Start() {
    StartCoroutine(StartUp());
}

engine::Routine ButtonPulse::StartUp() {
    co_await engine::WaitForSeconds{initialDelay};
    PlayPause(true);
}

void ButtonPulse::PlayPause(bool play) {
    // One pulse routine at a time: a second start would double the pulses.
    StopCoroutine(pulseRoutine_);
    pulseRoutine_ = {};
    if (!play) return;  // a pulse under way finishes and returns to rest by itself
    // A pulse under way would be read as the rest scale of the new one, so end it at rest first.
    if (engine::TweenDescr(pulseTweenId_).IsActive()) {
        engine::Tween::Cancel(gameObject(), pulseTweenId_);
        transform()->SetLocalScale(restScale_);
    }
    pulseRoutine_ = StartCoroutine(Pulse());
}

engine::Routine ButtonPulse::Pulse() {
    for (;;) {
        restScale_ = transform()->localScale();
        pulseTweenId_ = engine::Tween::Scale(gameObject(), pulseScale, pulseDuration)
                            .SetEase(engine::EaseType::EaseOutQuad)
                            .SetLoopPingPong(1)
                            .id();
        co_await engine::WaitForSeconds{pulseInterval};
    }
}
