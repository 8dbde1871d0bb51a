#pragma once
// PaintUtilities: small helpers for users of the paint library. The colouring engine uses only
// GetDistanceBetween.
#include "engine/Color.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

class PaintUtilities {
public:
    /// Euclidean distance of two points.
    static float GetDistanceBetween(engine::Vector2 point1, engine::Vector2 point2);
    /// The point of the segment lineStart..lineEnd nearest to `point`. A segment of length 0
    /// answers its start.
    static engine::Vector3 NearestPointStrict(engine::Vector3 lineStart, engine::Vector3 lineEnd,
                                              engine::Vector3 point);
    /// r, g, b drawn one after another, uniform in [0, 1), from a new clock-seeded generator;
    /// alpha 0.
    static engine::Color GetRandomColour();
    /// 0 when the colours are equal (within 1e-10 squared distance); otherwise the sum over r, g,
    /// b of (|Δ| × 256)². Alpha is ignored.
    static double ColorDifference(const engine::Color& colour1, const engine::Color& colour2);
    /// Colours compare equal when the squared distance of their four channels is below 1e-10.
    static bool ColoursEqual(const engine::Color& a, const engine::Color& b);
};
