#pragma once
// An axis-aligned box in canvas pixels: x, y is the top-left corner and y grows downwards, the
// way pictures are drawn and stored (unlike engine::Rect, whose y grows upwards).
#include <algorithm>

namespace art {

struct Box {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr float right() const { return x + width; }
    constexpr float bottom() const { return y + height; }
    constexpr float centerX() const { return x + width * 0.5f; }
    constexpr float centerY() const { return y + height * 0.5f; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    constexpr bool Contains(float px, float py) const {
        return px >= x && py >= y && px < x + width && py < y + height;
    }
    /// The smallest box holding both; an empty box adds nothing.
    Box Union(const Box& o) const {
        if (o.empty()) return *this;
        if (empty()) return o;
        float l = std::min(x, o.x), t = std::min(y, o.y);
        return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
    }
    /// Grown by `d` pixels on every side.
    constexpr Box Inflated(float d) const { return {x - d, y - d, width + 2 * d, height + 2 * d}; }
    constexpr bool operator==(const Box&) const = default;
};

}  // namespace art
