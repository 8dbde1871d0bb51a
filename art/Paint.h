#pragma once
// What a fill or stroke is painted with: a flat colour or a gradient. Gradient geometry is in
// the canvas's user space at the moment of drawing (so it follows Translate/Scale/Rotate).
#include <utility>
#include <variant>
#include <vector>

#include "engine/Color.h"
#include "engine/Vector2.h"

namespace art {

struct GradientStop {
    float offset = 0;  ///< 0..1 along the gradient
    engine::Color color;
};

struct Gradient {
    enum class Kind { Linear, Radial };
    Kind kind = Kind::Linear;
    /// Linear: from `start` to `end`. Radial: from the circle (start, startRadius) to the circle
    /// (end, endRadius).
    engine::Vector2 start, end;
    float startRadius = 0, endRadius = 0;
    std::vector<GradientStop> stops;

    static Gradient Linear(engine::Vector2 from, engine::Vector2 to, std::vector<GradientStop> stops) {
        return {Kind::Linear, from, to, 0, 0, std::move(stops)};
    }
    static Gradient Linear(engine::Vector2 from, engine::Vector2 to, engine::Color a, engine::Color b) {
        return Linear(from, to, {{0, a}, {1, b}});
    }
    /// Centred radial gradient: offset 0 at the centre, 1 at `radius`.
    static Gradient Radial(engine::Vector2 center, float radius, std::vector<GradientStop> stops) {
        return {Kind::Radial, center, center, 0, radius, std::move(stops)};
    }
    static Gradient Radial(engine::Vector2 innerCenter, float innerRadius, engine::Vector2 outerCenter,
                           float outerRadius, std::vector<GradientStop> stops) {
        return {Kind::Radial, innerCenter, outerCenter, innerRadius, outerRadius, std::move(stops)};
    }
};

struct Paint {
    std::variant<engine::Color, Gradient> value;

    Paint(engine::Color c) : value(c) {}        // NOLINT(google-explicit-constructor): colours read as paints
    Paint(Gradient g) : value(std::move(g)) {}  // NOLINT(google-explicit-constructor)
};

}  // namespace art
