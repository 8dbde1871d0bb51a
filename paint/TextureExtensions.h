#pragma once
// TextureExtensions: flood fills on a texture, offered to users of the paint library. Both read
// every pixel, fill with a queue of Points, and write every pixel back without uploading (they
// mark the texture changed; the renderer picks it up). Coordinates are pixels with (0, 0) the
// bottom-left pixel and y growing upwards. Colours compare equal when the squared distance of
// their four channels is below 1e-10.
//
// Points hold 16-bit coordinates, so a texture wider or taller than 32767 pixels, or a seed
// outside the texture, is refused with a warning and left as it is.
#include <cstdint>

#include "engine/Color.h"
#include "engine/Texture.h"

class TextureExtensions {
public:
    struct Point {
        int16_t x = 0;
        int16_t y = 0;
        Point() = default;
        Point(int16_t aX, int16_t aY) : x(aX), y(aY) {}
        /// Keeps the low 16 bits of each.
        Point(int32_t aX, int32_t aY) : x(static_cast<int16_t>(aX)), y(static_cast<int16_t>(aY)) {}
    };

    /// Fills the area of the seed's colour that is connected to the seed (left, right, up and
    /// down) with `aFillColor`.
    static void FloodFillArea(engine::Texture& aTex, int aX, int aY, const engine::Color& aFillColor);
    /// Fills everything connected to the seed up to pixels of `aBorderColor` with `aFillColor`.
    static void FloodFillBorder(engine::Texture& aTex, int aX, int aY, const engine::Color& aFillColor,
                                const engine::Color& aBorderColor);
};
