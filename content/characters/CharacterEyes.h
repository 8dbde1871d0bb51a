#pragma once
// CharacterEyes: a letter character's eyes come alive on their own. The lids blink every 3–6 s
// (a quick close and open), and while the character idles the pupils now and then glance to one
// side and back.
//
// Randomness: one draw from the engine's shared Random when the component starts seeds its own
// small generator, so a seeded session replays exactly (the draw happens in Start, in the
// engine's order) and the eyes do not shift the game's other draws every few seconds. Each
// character gets its own seed, so the row never blinks in step.
//
// The component owns the lids' scale and the glance objects' position; the clips move the pupils
// inside the glance objects, so both add up.
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

class BodyAnimation;
namespace engine {
class Transform;
}

class CharacterEyes : public engine::Component {
public:
    // --- Scene values --------------------------------------------------------------------------
    /// Seconds between blinks, drawn uniformly from this range.
    float blinkIntervalMin = 3;
    float blinkIntervalMax = 6;
    /// Seconds a blink takes, closing and opening.
    float blinkSeconds = 0.18f;
    /// Seconds between glances while idling, drawn uniformly from this range.
    float glanceIntervalMin = 5;
    float glanceIntervalMax = 11;
    /// Seconds a glance takes, there and back.
    float glanceSeconds = 1.3f;
    /// How far the pupils glance, world units.
    float glanceDistance = 0.1f;
    /// The lids (closed at scale y 1, open at 0) and the objects that carry the pupils.
    std::vector<engine::Ref<engine::Transform>> lids;
    std::vector<engine::Ref<engine::Transform>> glances;
    /// Glances happen only while this plays Idle; found in the parents when not set.
    engine::Ref<BodyAnimation> bodyAnimation;

    // --- State ---------------------------------------------------------------------------------
    /// Seconds until the next blink starts, and into the running one (negative: none running).
    float nextBlink = 0;
    float blinkTime = -1;
    float nextGlance = 0;
    float glanceTime = -1;
    /// -1 left, 1 right: the side of the running glance.
    float glanceSide = 1;

    /// Openness-independent: the lids' closing (0 open … 1 shut) `t` seconds into a blink.
    static float LidClosure(float t, float blinkSeconds);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    float Uniform(float lo, float hi);
    void SetLids(float closure);
    void SetGlance(float offset);

    uint64_t state_ = 0;
    bool seeded_ = false;
};
