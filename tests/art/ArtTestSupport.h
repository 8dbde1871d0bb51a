#pragma once
// Small helpers shared by the artwork tests: pixel probes.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/Texture.h"

namespace art_test {

inline bool Near(const engine::Color32& a, const engine::Color32& b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

/// Number of pixels in the box [x0, x1) × [y0, y1) for which `pred` holds.
template <class Pred>
int CountPixels(const engine::Texture& t, int x0, int y0, int x1, int y1, Pred pred) {
    int n = 0;
    for (int y = std::max(y0, 0); y < std::min(y1, t.height()); ++y) {
        for (int x = std::max(x0, 0); x < std::min(x1, t.width()); ++x) n += pred(t.GetPixel32(x, y)) ? 1 : 0;
    }
    return n;
}

template <class Pred>
int CountPixels(const engine::Texture& t, Pred pred) {
    return CountPixels(t, 0, 0, t.width(), t.height(), pred);
}

inline bool Opaque(const engine::Color32& c) {
    return c.a == 255;
}
inline bool Clear(const engine::Color32& c) {
    return c.a == 0;
}
inline bool Inked(const engine::Color32& c) {
    return c.a > 0;
}
/// Strong colour: the channels far apart (not white, grey or black).
inline bool Saturated(const engine::Color32& c) {
    int hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
    return c.a > 200 && hi - lo > 90;
}
inline bool Whitish(const engine::Color32& c) {
    return c.a > 0 && c.r > 225 && c.g > 225 && c.b > 225;
}

/// True when every pixel of the outer `border` pixels is fully transparent.
inline bool TransparentBorder(const engine::Texture& t, int border) {
    for (int y = 0; y < t.height(); ++y) {
        for (int x = 0; x < t.width(); ++x) {
            bool edge = x < border || y < border || x >= t.width() - border || y >= t.height() - border;
            if (edge && t.GetPixel32(x, y).a != 0) return false;
        }
    }
    return true;
}

}  // namespace art_test
