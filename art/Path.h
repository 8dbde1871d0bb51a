#pragma once
// A vector outline in canvas pixels (origin top-left, y down), built once and drawn many times.
// Curves are kept as cubic Béziers only, so a path means the same thing on any backend.
#include <cstdint>
#include <span>
#include <vector>

#include "art/Box.h"
#include "engine/Vector2.h"

namespace art {

class Path {
public:
    enum class Verb : uint8_t { MoveTo, LineTo, CurveTo, Close };
    /// MoveTo and LineTo use points[0]; CurveTo uses points[0..1] as control points and points[2]
    /// as the end point; Close uses none.
    struct Element {
        Verb verb;
        engine::Vector2 points[3];
    };

    // --- Builder: every call returns the path so calls chain.
    Path& MoveTo(float x, float y);
    /// Starts a sub-path at (x, y) first when there is no current point.
    Path& LineTo(float x, float y);
    /// Cubic Bézier with control points (c1x, c1y), (c2x, c2y) ending at (x, y).
    Path& CurveTo(float c1x, float c1y, float c2x, float c2y, float x, float y);
    /// Quadratic Bézier with control point (cx, cy), stored as the equivalent cubic.
    Path& QuadTo(float cx, float cy, float x, float y);
    /// Circular arc around (cx, cy) from startAngle, sweeping (endAngle − startAngle) radians;
    /// a positive sweep turns clockwise on screen. Joins the current point with a line, or
    /// starts a sub-path when there is none.
    Path& Arc(float cx, float cy, float radius, float startAngle, float endAngle);
    Path& Close();
    Path& Append(const Path& other);

    // --- Shapes
    static Path Circle(float cx, float cy, float radius);
    static Path Ellipse(float cx, float cy, float rx, float ry);
    /// Corner radius is clamped to half the shorter side.
    static Path RoundedRect(float x, float y, float width, float height, float radius);
    /// Closed polygon; with cornerRadius > 0 every corner is rounded by a quadratic curve that
    /// starts that far (at most half the edge) before the corner.
    static Path Polygon(std::span<const engine::Vector2> points, float cornerRadius = 0);
    /// A star of `tips` points; rotation in radians, 0 puts the first tip straight up.
    static Path Star(float cx, float cy, float outerRadius, float innerRadius, int tips = 5,
                     float rotation = 0, float cornerRadius = 0);

    const std::vector<Element>& elements() const { return elements_; }
    bool empty() const { return elements_.empty(); }
    /// Bounds of every point, control points included, so the drawn shape always lies inside.
    Box Bounds() const;

private:
    std::vector<Element> elements_;
    engine::Vector2 start_, current_;
    bool hasCurrent_ = false;
};

}  // namespace art
