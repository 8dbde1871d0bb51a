#pragma once
// Small hand-made canvases and brushes for the paint tests, read in canvas coordinates (pixel
// (0, 0) at the bottom-left, y up).
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Texture.h"

namespace paint_test {

/// A transparent canvas.
inline engine::TexturePtr Canvas(int w, int h, engine::Color32 fill = {}) {
    auto t = std::make_shared<engine::Texture>(w, h, "canvas");
    t->Fill(fill);
    return t;
}

/// A square brush of one alpha everywhere.
inline engine::TexturePtr SolidBrush(int size, uint8_t alpha = 255) {
    auto t = std::make_shared<engine::Texture>(size, size, "brush");
    t->Fill({255, 255, 255, alpha});
    return t;
}

/// A round brush: full in the middle, fading to nothing at the rim.
inline engine::TexturePtr SoftBrush(int size) {
    auto t = std::make_shared<engine::Texture>(size, size, "soft brush");
    const float r = size / 2.0f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = x + 0.5f - r, dy = y + 0.5f - r;
            const float d = std::sqrt(dx * dx + dy * dy) / r;
            const float a = d >= 1 ? 0 : (d < 0.5f ? 1 : 1 - (d - 0.5f) * 2);
            t->SetPixel32(x, y, {255, 255, 255, static_cast<uint8_t>(a * 255 + 0.5f)});
        }
    return t;
}

/// The pixel at canvas (x, y), y up.
inline engine::Color32 At(const engine::Texture& t, int x, int y) {
    return t.GetPixel32(x, t.height() - 1 - y);
}

/// Pixels whose alpha is not 0.
inline int Covered(const engine::Texture& t) {
    int n = 0;
    for (size_t i = 3; i < t.byteSize(); i += 4) n += t.data()[i] != 0;
    return n;
}

}  // namespace paint_test
