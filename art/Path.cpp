/*
 * Stores an outline as a flat list of verbs, turning arcs and quadratics into cubics on the way
 * in. start_, current_ and hasCurrent_ follow the pen, and a drawing call that finds no current
 * point opens a sub-path first, so a path that is not empty begins with MoveTo. The shape
 * functions are chains of these builder calls, and Star hands its points to Polygon for closing
 * and rounding.
 */
#include "art/Path.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Mathf.h"

namespace art {

using engine::Vector2;

Path& Path::MoveTo(float x, float y) {
    elements_.push_back({Verb::MoveTo, {{x, y}, {}, {}}});
    start_ = current_ = {x, y};
    hasCurrent_ = true;
    return *this;
}

Path& Path::LineTo(float x, float y) {
    // On an empty path the first LineTo becomes the MoveTo, so callers can build an outline in a
    // loop without treating the first point apart.
    if (!hasCurrent_) return MoveTo(x, y);
    elements_.push_back({Verb::LineTo, {{x, y}, {}, {}}});
    current_ = {x, y};
    return *this;
}

Path& Path::CurveTo(float c1x, float c1y, float c2x, float c2y, float x, float y) {
    // Without a current point the curve starts at its own first control point.
    if (!hasCurrent_) MoveTo(c1x, c1y);
    elements_.push_back({Verb::CurveTo, {{c1x, c1y}, {c2x, c2y}, {x, y}}});
    current_ = {x, y};
    return *this;
}

Path& Path::QuadTo(float cx, float cy, float x, float y) {
    if (!hasCurrent_) MoveTo(cx, cy);
    Vector2 p0 = current_, c{cx, cy}, p1{x, y};
    // Each cubic control point lies two thirds of the way from its end point to c: (0, 0) via (3,
    // 3) to (6, 0) gives (2, 2) and (4, 2).
    Vector2 c1 = p0 + (c - p0) * (2.0f / 3.0f);
    Vector2 c2 = p1 + (c - p1) * (2.0f / 3.0f);
    return CurveTo(c1.x, c1.y, c2.x, c2.y, x, y);
}

Path& Path::Arc(float cx, float cy, float radius, float startAngle, float endAngle) {
    float sweep = endAngle - startAngle;
    Vector2 first{cx + radius * std::cos(startAngle), cy + radius * std::sin(startAngle)};
    if (hasCurrent_) {
        LineTo(first.x, first.y);
    } else {
        MoveTo(first.x, first.y);
    }
    // The start point is already in the path here, so an arc without radius or sweep still adds
    // that one point.
    if (radius <= 0 || sweep == 0) return *this;
    // Quarter turns at most per cubic keep the radial error below 0.03 %.
    int segments =
        std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / (engine::Mathf::PI / 2) - 1e-4f)));
    // The 1e-4 taken off above keeps float error from splitting an exact quarter turn in two; a
    // half turn gives two steps of PI / 2.
    float step = sweep / segments;
    // Handle length on a unit circle, about 0.5523 for a quarter turn. It takes the sign of step,
    // so a negative sweep bends the right way too.
    float k = 4.0f / 3.0f * std::tan(step / 4.0f);
    float a0 = startAngle;
    for (int i = 0; i < segments; ++i) {
        float a1 = a0 + step;
        float c0 = std::cos(a0), s0 = std::sin(a0), c1 = std::cos(a1), s1 = std::sin(a1);
        CurveTo(cx + radius * (c0 - k * s0), cy + radius * (s0 + k * c0), cx + radius * (c1 + k * s1),
                cy + radius * (s1 - k * c1), cx + radius * c1, cy + radius * s1);
        a0 = a1;
    }
    return *this;
}

Path& Path::Close() {
    if (!hasCurrent_) return *this;
    elements_.push_back({Verb::Close, {}});
    // hasCurrent_ stays true, so a LineTo after Close carries on from the start of the closed
    // sub-path.
    current_ = start_;
    return *this;
}

Path& Path::Append(const Path& other) {
    elements_.insert(elements_.end(), other.elements_.begin(), other.elements_.end());
    // An empty path has no pen position to hand over, so this one keeps its own.
    if (other.hasCurrent_) {
        start_ = other.start_;
        current_ = other.current_;
        hasCurrent_ = true;
    }
    return *this;
}

Path Path::Circle(float cx, float cy, float radius) {
    return Ellipse(cx, cy, radius, radius);
}

Path Path::Ellipse(float cx, float cy, float rx, float ry) {
    constexpr float K = 0.5522847498f;  // 4/3 (√2 − 1): a quarter circle as one cubic
    Path p;
    p.MoveTo(cx + rx, cy)
        .CurveTo(cx + rx, cy + ry * K, cx + rx * K, cy + ry, cx, cy + ry)
        .CurveTo(cx - rx * K, cy + ry, cx - rx, cy + ry * K, cx - rx, cy)
        .CurveTo(cx - rx, cy - ry * K, cx - rx * K, cy - ry, cx, cy - ry)
        .CurveTo(cx + rx * K, cy - ry, cx + rx, cy - ry * K, cx + rx, cy)
        .Close();
    return p;
}

Path Path::RoundedRect(float x, float y, float width, float height, float radius) {
    Path p;
    if (width <= 0 || height <= 0) return p;
    float r = std::clamp(radius, 0.0f, std::min(width, height) * 0.5f);
    constexpr float PI = engine::Mathf::PI;
    if (r <= 0) {
        p.MoveTo(x, y).LineTo(x + width, y).LineTo(x + width, y + height).LineTo(x, y + height).Close();
        return p;
    }
    // Arc draws a line from the current point to its start, which yields the right, bottom and
    // left sides; Close adds the top.
    p.Arc(x + width - r, y + r, r, -PI / 2, 0)
        .Arc(x + width - r, y + height - r, r, 0, PI / 2)
        .Arc(x + r, y + height - r, r, PI / 2, PI)
        .Arc(x + r, y + r, r, PI, PI * 1.5f)
        .Close();
    return p;
}

Path Path::Polygon(std::span<const Vector2> points, float cornerRadius) {
    Path p;
    size_t n = points.size();
    if (n == 0) return p;
    if (cornerRadius <= 0 || n < 3) {
        p.MoveTo(points[0].x, points[0].y);
        for (size_t i = 1; i < n; ++i) p.LineTo(points[i].x, points[i].y);
        return p.Close();
    }
    for (size_t i = 0; i < n; ++i) {
        // Adding n before taking 1 away keeps the unsigned index from wrapping at i = 0.
        Vector2 prev = points[(i + n - 1) % n], cur = points[i], next = points[(i + 1) % n];
        // Half the edge at most, so the cuts of neighbouring corners cannot cross: on an edge of
        // 10 with cornerRadius 8, both stop at 5 and meet.
        float d1 = std::min(cornerRadius, Vector2::Distance(prev, cur) * 0.5f);
        float d2 = std::min(cornerRadius, Vector2::Distance(next, cur) * 0.5f);
        Vector2 a = cur + (prev - cur).normalized() * d1;
        Vector2 b = cur + (next - cur).normalized() * d2;
        if (i == 0) {
            p.MoveTo(a.x, a.y);
        } else {
            p.LineTo(a.x, a.y);
        }
        p.QuadTo(cur.x, cur.y, b.x, b.y);
    }
    return p.Close();
}

Path Path::Star(float cx, float cy, float outerRadius, float innerRadius, int tips, float rotation,
                float cornerRadius) {
    tips = std::max(tips, 2);
    std::vector<Vector2> pts;
    pts.reserve(static_cast<size_t>(tips) * 2);
    for (int i = 0; i < tips * 2; ++i) {
        float r = (i % 2 == 0) ? outerRadius : innerRadius;
        // Tips and notches alternate every PI / tips, 36° for five tips. Up is -PI / 2 because y
        // grows downwards.
        float a = -engine::Mathf::PI / 2 + rotation + engine::Mathf::PI * static_cast<float>(i) / tips;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return Polygon(pts, cornerRadius);
}

Box Path::Bounds() const {
    float inf = std::numeric_limits<float>::infinity();
    float l = inf, t = inf, r = -inf, b = -inf;
    for (const auto& e : elements_) {
        // Close must count no points, or its unused slots would stretch the box.
        int count = e.verb == Verb::CurveTo ? 3 : (e.verb == Verb::Close ? 0 : 1);
        for (int i = 0; i < count; ++i) {
            l = std::min(l, e.points[i].x), r = std::max(r, e.points[i].x);
            t = std::min(t, e.points[i].y), b = std::max(b, e.points[i].y);
        }
    }
    // l stays above r only when no point was seen; a single point still gives a zero-size box at
    // its place.
    if (l > r) return {};
    return {l, t, r - l, b - t};
}

}  // namespace art
