#pragma once
// Wobble: the idle breathing of a bubble — its x and y scale swing around `scale` on a sine of
// the game time. Each bubble draws its own amplitudes and speed at creation, so no two bubbles
// breathe alike. When enabled it first eases from wherever the scale is towards the swing and
// then follows the swing exactly.
#include "engine/Component.h"
#include "engine/Vector3.h"

class Wobble : public engine::Component {
public:
    // --- Scene values --------------------------------------------------------------------------
    /// Base x and y scale.
    float scale = 1;
    /// Upper limits of the random x and y amplitudes (scale units; the lower limit is 0.1).
    float xRange = 1;
    float yRange = 1;
    /// Limit of the random angular speed, radians per second. Replaced by the drawn speed at
    /// creation (within ±(speed + 0.2)).
    float speed = 1;

    // --- State ---------------------------------------------------------------------------------
    /// The drawn x and y amplitudes; both negative or both positive.
    float xScaleMulti = 1;
    float yScaleMutli = 1;
    /// The scale aimed at.
    engine::Vector3 destScale = engine::Vector3::one();
    /// False while easing into the swing, true once it is followed exactly.
    bool ready = false;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    /// The swing at the current game time.
    engine::Vector3 SwingNow() const;
};
