// Ease curves as a table: exact ends, known points of each curve, overshoot and the symmetry
// between the In, Out and InOut forms.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/Ease.h"

using namespace engine;

namespace {

// Relies on the enum values running from 0 to TYPE_COUNT - 1 without gaps. A new type is then
// covered by every test that uses this list.
std::vector<EaseType> AllTypes() {
    std::vector<EaseType> out;
    for (int i = 0; i < Ease::TYPE_COUNT; ++i) out.push_back(static_cast<EaseType>(i));
    return out;
}

// The curves checked for symmetry in all three directions. Unlike AllTypes this list is kept by
// hand, so a new curve has to be added here.
constexpr EaseCurve CURVES[] = {EaseCurve::Quad,    EaseCurve::Cubic, EaseCurve::Quart, EaseCurve::Quint,
                                EaseCurve::Sine,    EaseCurve::Expo,  EaseCurve::Circ,  EaseCurve::Back,
                                EaseCurve::Elastic, EaseCurve::Bounce};

}  // namespace

// The ends are compared exactly, since an animation must come to rest on its target. The formulas
// alone do not ensure that: an exponential curve of 2^(10(t - 1)) gives 1/1024 at t = 0, not 0.
TEST(Ease, EveryKindStartsAtZeroAndEndsAtOneExactly) {
    for (EaseType e : AllTypes()) {
        SCOPED_TRACE(ToString(e));
        EXPECT_EQ(Ease::Evaluate(e, 0.0f), 0.0f);
        EXPECT_EQ(Ease::Evaluate(e, 1.0f), 1.0f);
        // Progress outside the run is pinned to its ends, NaN to the start.
        EXPECT_EQ(Ease::Evaluate(e, -0.5f), 0.0f);
        EXPECT_EQ(Ease::Evaluate(e, 1.5f), 1.0f);
        // NaN fails every ordered comparison, so a plain clamp to 0..1 would let it through into
        // the result.
        EXPECT_EQ(Ease::Evaluate(e, std::numeric_limits<float>::quiet_NaN()), 0.0f);
    }
}

// For most curves an InOut value is half the In value at twice the progress: quad at 0.25 gives
// 0.5² / 2 = 0.125. Past the middle it is mirrored: cubic at 0.75 gives 1 - 0.5³ / 2 = 0.9375.
// Back and Elastic depart from this, as their InOut forms use a different overshoot or period. The
// Out elastic crest at 0.15 is 1 + 2^(-10 × 0.15) = 1.35355.
TEST(Ease, KnownPointsOfEachCurve) {
    struct Case {
        EaseType type;
        float t;
        double expected;
    };
    const Case cases[] = {
        {EaseType::Linear, 0.3f, 0.3},
        {EaseType::EaseInQuad, 0.5f, 0.25},
        {EaseType::EaseOutQuad, 0.5f, 0.75},
        {EaseType::EaseInOutQuad, 0.25f, 0.125},
        {EaseType::EaseInCubic, 0.5f, 0.125},
        {EaseType::EaseOutCubic, 0.5f, 0.875},
        {EaseType::EaseInOutCubic, 0.75f, 0.9375},
        {EaseType::EaseInQuart, 0.5f, 0.0625},
        {EaseType::EaseInOutQuart, 0.25f, 0.03125},
        {EaseType::EaseInQuint, 0.5f, 0.03125},
        {EaseType::EaseOutQuint, 0.5f, 0.96875},
        {EaseType::EaseInSine, 0.5f, 0.29289321881},
        {EaseType::EaseOutSine, 0.5f, 0.70710678118},
        {EaseType::EaseInOutSine, 0.25f, 0.14644660940},
        {EaseType::EaseInExpo, 0.5f, 0.03125},
        {EaseType::EaseOutExpo, 0.5f, 0.96875},
        {EaseType::EaseInOutExpo, 0.25f, 0.015625},
        {EaseType::EaseInCirc, 0.5f, 0.13397459621},
        {EaseType::EaseOutCirc, 0.5f, 0.86602540378},
        {EaseType::EaseInBack, 0.5f, -0.0876975},
        {EaseType::EaseOutBack, 0.5f, 1.0876975},
        {EaseType::EaseInOutBack, 0.25f, -0.09968184375},  // overshoot × 1.525
        {EaseType::EaseInElastic, 0.5f, -0.015625},
        {EaseType::EaseOutElastic, 0.075f, 1.0},             // a quarter period: on the target
        {EaseType::EaseOutElastic, 0.15f, 1.35355339059},    // half a period: the first crest
        {EaseType::EaseInOutElastic, 0.4f, -0.11746157760},  // period 0.45
        {EaseType::EaseOutBounce, 1.0f / 2.75f, 1.0},        // the first landing
        {EaseType::EaseOutBounce, 0.2f, 0.3025},
        {EaseType::EaseOutBounce, 0.5f, 0.765625},
        {EaseType::EaseInBounce, 0.5f, 0.234375},
        {EaseType::EaseInOutBounce, 0.25f, 0.1171875},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ToString(c.type)) + " at " + std::to_string(c.t));
        // The results are floats, whose steps near 1 are about 1.2e-7 wide, so the tolerance
        // leaves room for rounding but not for a wrong constant.
        EXPECT_NEAR(Ease::Evaluate(c.type, c.t), c.expected, 2e-6);
    }
}

// In forms swing below 0 near the start, Out forms above 1 near the end, and InOut forms do both.
// That is why `above` leaves out In and `below` leaves out Out.
TEST(Ease, OnlyBackAndElasticLeaveTheRange) {
    for (EaseType e : AllTypes()) {
        SCOPED_TRACE(ToString(e));
        float lo = 0, hi = 0;
        for (int i = 0; i <= 1000; ++i) {
            float v = Ease::Evaluate(e, i / 1000.0f);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        EaseCurve curve = Ease::CurveOf(e);
        EaseDirection dir = Ease::DirectionOf(e);
        bool overshoots = curve == EaseCurve::Back || curve == EaseCurve::Elastic;
        bool above = overshoots && dir != EaseDirection::In;
        bool below = overshoots && dir != EaseDirection::Out;
        // Comparing the two flags checks both ways: a Back curve that stays in range fails just
        // like a Quad curve that leaves it. The 1e-4 margin keeps rounding from counting as
        // overshoot.
        EXPECT_EQ(hi > 1.0f + 1e-4f, above) << "max " << hi;
        EXPECT_EQ(lo < -1e-4f, below) << "min " << lo;
    }
}

// Out is In turned about the point (0.5, 0.5): for quad at t = 0.25, Out gives 0.4375 and In at
// 0.75 gives 0.5625, which add up to 1. InOut must map onto itself under the same turn.
TEST(Ease, OutMirrorsInAndInOutIsPointSymmetric) {
    for (EaseCurve curve : CURVES) {
        EaseType in = Ease::TypeOf(curve, EaseDirection::In);
        EaseType out = Ease::TypeOf(curve, EaseDirection::Out);
        EaseType inOut = Ease::TypeOf(curve, EaseDirection::InOut);
        SCOPED_TRACE(ToString(in));
        ASSERT_EQ(Ease::CurveOf(in), curve);
        // Leaves out t = 0 and t = 1, whose exact values are tested on their own.
        for (int i = 1; i < 40; ++i) {
            float t = i / 40.0f;
            EXPECT_NEAR(Ease::Evaluate(out, t), 1.0f - Ease::Evaluate(in, 1.0f - t), 1e-5f) << "t=" << t;
            EXPECT_NEAR(Ease::Evaluate(inOut, t), 1.0f - Ease::Evaluate(inOut, 1.0f - t), 1e-5f) << "t=" << t;
        }
        // The halfway point of every InOut is the middle.
        EXPECT_NEAR(Ease::Evaluate(inOut, 0.5f), 0.5f, 1e-6f);
    }
}

TEST(Ease, TypeSplitsIntoCurveAndDirectionAndBack) {
    for (EaseType e : AllTypes()) {
        SCOPED_TRACE(ToString(e));
        EXPECT_EQ(Ease::TypeOf(Ease::CurveOf(e), Ease::DirectionOf(e)), e);
    }
    // The round trip above would also pass if splitting and joining were wrong in the same way, so
    // a few fixed answers tie the parts to their names.
    EXPECT_EQ(Ease::CurveOf(EaseType::EaseInOutSine), EaseCurve::Sine);
    EXPECT_EQ(Ease::DirectionOf(EaseType::EaseInOutSine), EaseDirection::InOut);
    EXPECT_STREQ(ToString(EaseType::EaseInOutBounce), "EaseInOutBounce");
    EXPECT_STREQ(ToString(EaseType::EaseOutBack), "EaseOutBack");
}
