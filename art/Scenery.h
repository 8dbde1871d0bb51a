#pragma once
// The world behind everything: a sky gradient and layers of rolling hills with a few flowers
// and tufts. Static layers are made once and kept as textures.
#include <cstdint>
#include <vector>

#include "art/Canvas.h"
#include "art/Palette.h"

namespace art {

/// A vertical gradient from `top` to `bottom`.
engine::TexturePtr SkyTexture(int width, int height, engine::Color top = Palette::SKY_TOP,
                              engine::Color bottom = Palette::SKY_BOTTOM);

struct HillsStyle {
    int width = 1280, height = 360;  ///< pixels
    /// One colour per layer, from the back to the front.
    std::vector<engine::Color> colors = {Palette::HILL_BACK, Palette::HILL_MIDDLE, Palette::HILL_FRONT};
    uint64_t seed = 1;  ///< picks the ridge shapes and where flowers and tufts grow
    int flowers = 6;    ///< on the front layer
    int tufts = 8;      ///< grass tufts on the front layer
};

/// Draws the hills on the band (0, top) … (width, top + height) of the canvas.
void DrawHills(Canvas& canvas, float top, const HillsStyle& style = {});
/// Transparent above the ridges, opaque along the bottom; the left and right edges match, so
/// the texture tiles sideways for parallax.
engine::TexturePtr HillsTexture(const HillsStyle& style = {});

}  // namespace art
