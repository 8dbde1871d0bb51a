#pragma once
// PixelRect: a rectangle of whole texture pixels, x from the left, y from the top row (the
// texture's own row order). Width and height count pixels; a rectangle with either ≤ 0 is empty.
#include <algorithm>

namespace engine {

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    constexpr bool empty() const { return width <= 0 || height <= 0; }
    constexpr int right() const { return x + width; }
    constexpr int bottom() const { return y + height; }
    /// Pixels covered (0 when empty).
    constexpr long long area() const { return empty() ? 0 : static_cast<long long>(width) * height; }

    /// The smallest rectangle holding both; an empty one adds nothing.
    constexpr PixelRect Union(const PixelRect& o) const {
        if (o.empty()) return *this;
        if (empty()) return o;
        const int l = std::min(x, o.x), t = std::min(y, o.y);
        return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
    }
    /// The part of both; empty ({0, 0, 0, 0}) when they do not overlap.
    constexpr PixelRect Intersect(const PixelRect& o) const {
        const int l = std::max(x, o.x), t = std::max(y, o.y);
        const int r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        if (r <= l || b <= t) return {};
        return {l, t, r - l, b - t};
    }
    constexpr bool operator==(const PixelRect&) const = default;
};

}  // namespace engine
