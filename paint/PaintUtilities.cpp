/*
 * Stateless helpers for geometry and colours. ColorDifference asks ColoursEqual first, so both
 * agree on what counts as the same colour.
 */
#include "paint/PaintUtilities.h"

#include <algorithm>
#include <cmath>

#include "engine/SystemRandom.h"

float PaintUtilities::GetDistanceBetween(engine::Vector2 point1, engine::Vector2 point2) {
    return (point1 - point2).magnitude();
}

engine::Vector3 PaintUtilities::NearestPointStrict(engine::Vector3 lineStart, engine::Vector3 lineEnd,
                                                   engine::Vector3 point) {
    const engine::Vector3 d = lineEnd - lineStart;
    const engine::Vector3 u = d.normalized();
    const float uu = engine::Vector3::Dot(u, u);
    if (uu <= 0) return lineStart;  // a point, not a line: its only point is the nearest
    // Projects the point onto the line, then clamps to the segment. From (0,0,0) to (10,0,0) with
    // point (14,3,0), t is 14, clamped to 10, and the end point is the answer.
    float t = engine::Vector3::Dot(point - lineStart, u) / uu;
    t = std::clamp(t, 0.0f, d.magnitude());
    return lineStart + u * t;
}

engine::Color PaintUtilities::GetRandomColour() {
    engine::SystemRandom random;
    const auto r = static_cast<float>(random.NextDouble());
    const auto g = static_cast<float>(random.NextDouble());
    const auto b = static_cast<float>(random.NextDouble());
    return {r, g, b, 0};
}

// One 8-bit step in one channel is about 0.0039, squared about 0.000015, so neighbouring stored
// colours still count as different.
bool PaintUtilities::ColoursEqual(const engine::Color& a, const engine::Color& b) {
    const double dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < 1e-10;
}

// Black against white gives 3 × 256² = 196608; colours that differ only in alpha give 0.
double PaintUtilities::ColorDifference(const engine::Color& colour1, const engine::Color& colour2) {
    if (ColoursEqual(colour1, colour2)) return 0;
    auto term = [](float a, float b) {
        const double v = std::fabs(static_cast<double>(a) - b) * 256;
        return v * v;
    };
    return term(colour1.r, colour2.r) + term(colour1.g, colour2.g) + term(colour1.b, colour2.b);
}
