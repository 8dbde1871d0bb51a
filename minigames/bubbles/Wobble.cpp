#include "minigames/bubbles/Wobble.h"

#include <algorithm>
#include <cmath>

#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace {
/// How close (scale units) the easing must come to the swing before it is followed exactly.
constexpr float READY_DISTANCE = 0.01f;
/// Easing rate towards the swing: the fraction of the gap closed per second.
constexpr float EASE_RATE = 5.0f;
}  // namespace

void Wobble::Awake() {
    const float x0 = engine::Random::Range(0.1f, xRange);
    const float y0 = engine::Random::Range(0.1f, yRange);
    const float r = engine::Random::Range(0.0f, 1.0f);
    if (r <= 0.5f) {
        xScaleMulti = engine::Random::Range(0.0f, -x0);
        yScaleMutli = engine::Random::Range(0.0f, -y0);
    } else {
        xScaleMulti = engine::Random::Range(0.0f, x0);
        yScaleMutli = engine::Random::Range(0.0f, y0);
    }
    speed = engine::Random::Range(-(speed + 0.2f), speed + 0.2f);
}

void Wobble::OnEnable() {
    ready = false;
    destScale = SwingNow();
}

void Wobble::Update() {
    engine::Transform* t = transform();
    if (!ready) {
        // The target stays where it was when enabled until the scale has caught up with it.
        if (engine::Vector3::Distance(t->localScale(), destScale) <= READY_DISTANCE) {
            ready = true;
            return;
        }
        const float step = std::clamp(engine::Time::deltaTime() * EASE_RATE, 0.0f, 1.0f);
        t->SetLocalScale(engine::Vector3::Lerp(t->localScale(), destScale, step));
        return;
    }
    destScale = SwingNow();
    t->SetLocalScale(destScale);
}

engine::Vector3 Wobble::SwingNow() const {
    const float wave = std::sin(engine::Time::time() * speed);
    return {scale + xScaleMulti * wave, scale + yScaleMutli * wave, 1};
}
