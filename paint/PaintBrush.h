#pragma once
// PaintBrush: what a PaintCanvas paints with, set up in the scene.
#include "engine/Color.h"
#include "engine/Texture.h"

namespace Marrowind::Paint {

struct PaintBrush {
    /// The stamp. Only its alpha is used: the coverage of each stamp pixel.
    engine::TexturePtr brushTexture;
    /// Multiplies the stamp's coverage.
    float opacity = 1;
    /// Pixels: a new stamp needs to be strictly farther than this from the previous one.
    int spacing = 5;
    /// The paint colour; its alpha has no effect.
    engine::Color color = engine::Color::black();
};

}  // namespace Marrowind::Paint
