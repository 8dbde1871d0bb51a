/*
 * Runs a countdown to the next blink and another to the next glance, and poses the lids and glance
 * objects from them in every Update once Start has seeded the generator. One timer serves each
 * motion: negative means waiting, otherwise it holds the seconds into the running one. The blink
 * runs whatever the body does, while the glance depends on the body animation being Idle. Lids and
 * glance objects are written with absolute values, so nothing accumulates from frame to frame.
 */
#include "content/characters/CharacterEyes.h"

#include <algorithm>
#include <cmath>

#include "characters/BodyAnimation.h"
#include "engine/Ease.h"
#include "engine/Mathf.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"

float CharacterEyes::LidClosure(float t, float blinkSeconds) {
    // Outside the blink the lids are open, and a zero length leaves here before the divisions
    // below. With 0.18 s the lids are shut at 0.072 s and a quarter closed at 0.126 s.
    if (t < 0 || t >= blinkSeconds || blinkSeconds <= 0) return 0;
    // Lids fall fast and lift a little slower, as real ones do.
    const float down = blinkSeconds * 0.4f;
    if (t < down) return engine::Ease::Evaluate(engine::EaseType::EaseInQuad, t / down);
    return 1 - engine::Ease::Evaluate(engine::EaseType::EaseOutQuad, (t - down) / (blinkSeconds - down));
}

void CharacterEyes::Awake() {
    if (!bodyAnimation) bodyAnimation = GetComponentInParent<BodyAnimation>();
    SetLids(0);
}

void CharacterEyes::Start() {
    // The one draw from the shared source; everything after comes from our own sequence.
    state_ = static_cast<uint64_t>(engine::Random::Range(0, 0x7fffffff)) * 0x9e3779b97f4a7c15ull + 1;
    seeded_ = true;
    // The first blink anywhere in the first interval, so characters made together do not blink
    // together.
    nextBlink = Uniform(0.5f, blinkIntervalMax);
    nextGlance = Uniform(glanceIntervalMin, glanceIntervalMax);
}

float CharacterEyes::Uniform(float lo, float hi) {
    // SplitMix64: well mixed from any seed.
    uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    z ^= z >> 31;
    // The top 53 bits, as many as a double holds exactly, scaled by 2^-53. Rounding to float can
    // still give 1, so hi itself may come out.
    float u = static_cast<float>(static_cast<double>(z >> 11) * (1.0 / 9007199254740992.0));
    return lo + (hi - lo) * u;
}

void CharacterEyes::Update() {
    // Until Start has run both countdowns are 0, which would set off a blink at once.
    if (!seeded_) return;
    const float dt = engine::Time::deltaTime();

    if (blinkTime >= 0) {
        blinkTime += dt;
        if (blinkTime >= blinkSeconds) {
            blinkTime = -1;
            nextBlink = Uniform(blinkIntervalMin, blinkIntervalMax);
        }
    } else if ((nextBlink -= dt) <= 0) {
        blinkTime = 0;
    }
    SetLids(blinkTime >= 0 ? LidClosure(blinkTime, blinkSeconds) : 0);

    const BodyAnimation* animation = bodyAnimation.get();
    const bool idling = animation && animation->currentAnimation == Enums::CharacterAnimations::Idle;
    if (glanceTime >= 0) {
        glanceTime += dt;
        if (glanceTime >= glanceSeconds || !idling) {
            glanceTime = -1;
            nextGlance = Uniform(glanceIntervalMin, glanceIntervalMax);
        }
    } else if (idling && (nextGlance -= dt) <= 0) {
        // The && stops the countdown outside Idle, so the remaining wait resumes when idling does.
        glanceTime = 0;
        glanceSide = Uniform(0, 1) < 0.5f ? -1.0f : 1.0f;
    }
    float offset = 0;
    if (glanceTime >= 0) {
        // Out with a little overshoot, hold, and back: a look around, not a twitch.
        float u = glanceTime / glanceSeconds;
        // Of 1.3 s, the way out takes 0.325 s, the hold lasts until 0.91 s and the return fills
        // the rest.
        float out = engine::Ease::Evaluate(engine::EaseType::EaseOutBack, std::min(1.0f, u / 0.25f));
        float back = engine::Ease::Evaluate(engine::EaseType::EaseInOutSine,
                                            std::clamp((u - 0.7f) / 0.3f, 0.0f, 1.0f));
        offset = glanceSide * glanceDistance * out * (1 - back);
    }
    SetGlance(offset);
}

void CharacterEyes::OnDisable() {
    // Update no longer poses the eyes once disabled, so a half-shut lid or a sideways look would
    // stay.
    blinkTime = -1;
    glanceTime = -1;
    SetLids(0);
    SetGlance(0);
}

void CharacterEyes::SetLids(float closure) {
    for (const auto& lid : lids) {
        engine::Transform* t = lid.get();
        if (!t) continue;
        engine::Vector3 s = t->localScale();
        t->SetLocalScale({s.x, closure, s.z});
    }
}

void CharacterEyes::SetGlance(float offset) {
    for (const auto& glance : glances) {
        engine::Transform* t = glance.get();
        if (!t) continue;
        engine::Vector3 p = t->localPosition();
        // Replaces x instead of adding to it, so the glance objects have to rest at x = 0.
        t->SetLocalPosition({offset, p.y, p.z});
    }
}
