/*
 * Maps a tween's progress to an eased ratio through a constant table of plain functions. Except
 * for Linear, each curve supplies an In function, and templates derive its Out and InOut forms
 * from it at compile time. Evaluate pins the two ends, picks a table row by curve and a pointer by
 * direction, then rounds the double result to float. CURVES must keep the order of EaseCurve and
 * NAMES that of EaseType, since both are indexed by the enum's value.
 */
#include "engine/Ease.h"

#include <array>
#include <cmath>

namespace engine {
namespace {

// The curves are pure functions of progress in the open interval (0, 1); Evaluate pins the ends.
// Computed in double so that the float result is the nearest to the exact curve.
using CurveFn = double (*)(double);

constexpr double PI = 3.14159265358979323846;
constexpr double BACK_OVERSHOOT = 1.70158;
// InOut draws the curve at half height, so it needs a deeper dip: BackIn falls to about -0.10 with
// 1.70158 and to about -0.20 with this value, which halves to -0.10 again.
constexpr double BACK_INOUT_OVERSHOOT = BACK_OVERSHOOT * 1.525;
constexpr double ELASTIC_PERIOD = 0.3;
constexpr double ELASTIC_INOUT_PERIOD = 0.45;
// The square of BOUNCE_SPAN, so the first parabola reaches 1 at t = 1 / 2.75. Change the two
// together.
constexpr double BOUNCE_SCALE = 7.5625;
constexpr double BOUNCE_SPAN = 2.75;

double LinearCurve(double t) {
    return t;
}
double QuadIn(double t) {
    return t * t;
}
double CubicIn(double t) {
    return t * t * t;
}
double QuartIn(double t) {
    return t * t * t * t;
}
double QuintIn(double t) {
    return t * t * t * t * t;
}
double SineIn(double t) {
    return 1.0 - std::cos(t * PI / 2.0);
}
double ExpoIn(double t) {
    // Near t = 0 this approaches 2^-10, about 0.001, so the exact 0 at the start comes from
    // Evaluate.
    return std::pow(2.0, 10.0 * (t - 1.0));
}
double CircIn(double t) {
    return 1.0 - std::sqrt(std::fmax(0.0, 1.0 - t * t));
}

template <const double& S>
double BackIn(double t) {
    return t * t * ((S + 1.0) * t - S);
}

// Amplitude 1: the phase shift is a quarter period, so the curve starts and ends on the axis.
template <const double& P>
double ElasticIn(double t) {
    // At t = 1 the sine's argument is then -PI / 2, which makes the result 1.
    double s = P / 4.0;
    return -std::pow(2.0, 10.0 * (t - 1.0)) * std::sin((t - 1.0 - s) * 2.0 * PI / P);
}

// Four parabolas that meet at height 1. For t = 0.5 the second applies: t becomes about -0.045 and
// the result is 0.015625 + 0.75 = 0.765625.
double BounceOut(double t) {
    if (t < 1.0 / BOUNCE_SPAN) return BOUNCE_SCALE * t * t;
    if (t < 2.0 / BOUNCE_SPAN) {
        t -= 1.5 / BOUNCE_SPAN;
        return BOUNCE_SCALE * t * t + 0.75;
    }
    if (t < 2.5 / BOUNCE_SPAN) {
        t -= 2.25 / BOUNCE_SPAN;
        return BOUNCE_SCALE * t * t + 0.9375;
    }
    t -= 2.625 / BOUNCE_SPAN;
    return BOUNCE_SCALE * t * t + 0.984375;
}
double BounceIn(double t) {
    return 1.0 - BounceOut(1.0 - t);
}

template <CurveFn In>
double OutOf(double t) {
    return 1.0 - In(1.0 - t);
}
template <CurveFn In>
double InOutOf(double t) {
    // With QuadIn, 0.25 gives 0.125 and 0.75 gives 0.875; both halves meet at 0.5.
    return t < 0.5 ? In(2.0 * t) * 0.5 : 1.0 - In(2.0 - 2.0 * t) * 0.5;
}

struct CurveFns {
    CurveFn in, out, inOut;
};

template <CurveFn In, CurveFn InOutBase = In>
constexpr CurveFns Curve() {
    return {In, OutOf<In>, InOutOf<InOutBase>};
}

// Indexed by EaseCurve. Back and Elastic shape their InOut with their own constants.
constexpr std::array<CurveFns, 11> CURVES = {
    CurveFns{LinearCurve, LinearCurve, LinearCurve},
    Curve<QuadIn>(),
    Curve<CubicIn>(),
    Curve<QuartIn>(),
    Curve<QuintIn>(),
    Curve<SineIn>(),
    Curve<ExpoIn>(),
    Curve<CircIn>(),
    Curve<BackIn<BACK_OVERSHOOT>, BackIn<BACK_INOUT_OVERSHOOT>>(),
    Curve<ElasticIn<ELASTIC_PERIOD>, ElasticIn<ELASTIC_INOUT_PERIOD>>(),
    Curve<BounceIn>(),
};

// clang-format off
constexpr std::array<const char*, Ease::TYPE_COUNT> NAMES = {
    "Linear",
    "EaseInQuad",    "EaseOutQuad",    "EaseInOutQuad",
    "EaseInCubic",   "EaseOutCubic",   "EaseInOutCubic",
    "EaseInQuart",   "EaseOutQuart",   "EaseInOutQuart",
    "EaseInQuint",   "EaseOutQuint",   "EaseInOutQuint",
    "EaseInSine",    "EaseOutSine",    "EaseInOutSine",
    "EaseInExpo",    "EaseOutExpo",    "EaseInOutExpo",
    "EaseInCirc",    "EaseOutCirc",    "EaseInOutCirc",
    "EaseInBack",    "EaseOutBack",    "EaseInOutBack",
    "EaseInElastic", "EaseOutElastic", "EaseInOutElastic",
    "EaseInBounce",  "EaseOutBounce",  "EaseInOutBounce",
};
// clang-format on

}  // namespace

float Ease::Evaluate(EaseCurve curve, EaseDirection direction, float t) {
    // `!(t > 0)` also catches NaN.
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    auto index = static_cast<size_t>(curve);
    // A value outside the enum eases linearly.
    if (index >= CURVES.size()) return t;
    const CurveFns& fns = CURVES[index];
    CurveFn fn = direction == EaseDirection::In    ? fns.in
                 : direction == EaseDirection::Out ? fns.out
                                                   : fns.inOut;
    return static_cast<float>(fn(t));
}

float Ease::Evaluate(EaseType type, float t) {
    // EaseOutBack is 23: 1 + 22 / 3 = 8 is Back, and 22 % 3 = 1 is Out.
    return Evaluate(CurveOf(type), DirectionOf(type), t);
}

const char* ToString(EaseType type) {
    auto index = static_cast<size_t>(type);
    return index < NAMES.size() ? NAMES[index] : NAMES[0];
}

}  // namespace engine
