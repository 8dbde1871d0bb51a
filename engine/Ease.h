#pragma once
// Ease curves for tweens: a curve (how the change is shaped) times a direction (which end of the
// run the shaping applies to).
//
// Every curve maps progress t in 0..1 to an eased ratio with Evaluate(·, 0) == 0 and
// Evaluate(·, 1) == 1 exactly; in between Back and Elastic leave 0..1 (overshoot), the others
// stay inside. Progress outside 0..1 (and NaN) is clamped first.
//
// The shapes are the classic ones used across animation tools: polynomial Quad..Quint, quarter
// sine, base-2 exponential, circular arc, Back with overshoot 1.70158 (×1.525 for InOut),
// Elastic with period 0.3 (0.45 for InOut), Bounce with the 7.5625 / 2.75 parabolas.
// Out(t) = 1 − In(1 − t); InOut runs In over the first half and Out over the second.
#include <cstdint>

namespace engine {

enum class EaseCurve : uint8_t { Linear, Quad, Cubic, Quart, Quint, Sine, Expo, Circ, Back, Elastic, Bounce };

enum class EaseDirection : uint8_t { In, Out, InOut };

/// Curve × direction in one name, as tweens take it. Linear has no direction.
// clang-format off
enum class EaseType : uint8_t {
    Linear,
    EaseInQuad, EaseOutQuad, EaseInOutQuad,
    EaseInCubic, EaseOutCubic, EaseInOutCubic,
    EaseInQuart, EaseOutQuart, EaseInOutQuart,
    EaseInQuint, EaseOutQuint, EaseInOutQuint,
    EaseInSine, EaseOutSine, EaseInOutSine,
    EaseInExpo, EaseOutExpo, EaseInOutExpo,
    EaseInCirc, EaseOutCirc, EaseInOutCirc,
    EaseInBack, EaseOutBack, EaseInOutBack,
    EaseInElastic, EaseOutElastic, EaseInOutElastic,
    EaseInBounce, EaseOutBounce, EaseInOutBounce,
};
// clang-format on

class Ease {
public:
    /// Number of EaseType values; they run 0 .. TYPE_COUNT − 1 without gaps.
    static constexpr int TYPE_COUNT = 1 + 3 * 10;

    /// The eased ratio for progress `t` (clamped to 0..1).
    static float Evaluate(EaseType type, float t);
    static float Evaluate(EaseCurve curve, EaseDirection direction, float t);

    /// The EaseType naming curve × direction (Linear for the linear curve, whatever the direction).
    static constexpr EaseType TypeOf(EaseCurve curve, EaseDirection direction) {
        if (curve == EaseCurve::Linear) return EaseType::Linear;
        return static_cast<EaseType>(1 + (static_cast<int>(curve) - 1) * 3 + static_cast<int>(direction));
    }
    static constexpr EaseCurve CurveOf(EaseType type) {
        int v = static_cast<int>(type);
        return v == 0 ? EaseCurve::Linear : static_cast<EaseCurve>(1 + (v - 1) / 3);
    }
    /// In for Linear.
    static constexpr EaseDirection DirectionOf(EaseType type) {
        int v = static_cast<int>(type);
        return v == 0 ? EaseDirection::In : static_cast<EaseDirection>((v - 1) % 3);
    }
};

/// The enumerator's name, e.g. "EaseOutBack"; "Linear" for anything out of range.
const char* ToString(EaseType type);

}  // namespace engine
