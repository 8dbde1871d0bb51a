#pragma once
// ShakeReaction: what a shake of the device does in the main scene — the selected character
// wiggles (rocks on its feet a few times, less each time) and says its letter's sound or name.
// Only while the row is interactive and the character stands idle; a shake at any other time
// (the title, song mode, a glide, a mini-game, a song playing) does nothing.
#include "engine/Component.h"
#include "engine/Quaternion.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}

class ShakeReaction : public engine::Component {
public:
    // --- Scene values ------------------------------------------------------------------------
    /// Seconds of one wiggle.
    float wiggleDuration = 0.8f;
    /// Degrees: the first, widest swing either way.
    float wiggleDegrees = 9;
    /// Swings back and forth in one wiggle.
    float wiggleCycles = 3;

    /// Bound to DetectShaking's ShakeAction.
    void OnShake();
    /// The character being wiggled now, or null.
    engine::GameObject* wiggling() const { return wiggling_.get(); }

    void OnDestroy() override;

private:
    void EndWiggle();

    engine::Ref<engine::GameObject> wiggling_;
    engine::Quaternion rest_;
};
