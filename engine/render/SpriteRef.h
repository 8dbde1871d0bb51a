#pragma once
// SpriteRef: a picture to draw — a rectangle of a texture, with the point that sits on the
// object's origin and the texture's pixel density in the world.
#include <array>

#include "engine/Rect.h"
#include "engine/Texture.h"
#include "engine/Vector2.h"

namespace engine {

struct SpriteRef {
    TexturePtr texture;
    /// Pixels of the texture: x from the left, y from the top row (the texture's own order).
    /// Empty (zero width or height) means the whole texture.
    Rect rect;
    /// Normalised within rect: (0, 0) bottom-left, (1, 1) top-right.
    Vector2 pivot{0.5f, 0.5f};
    /// Texture pixels per world unit.
    float pixelsPerUnit = 100;

    bool valid() const { return texture != nullptr; }

    /// The used pixel rectangle (the whole texture when rect is empty; zero without a texture).
    Rect pixelRect() const {
        if (!texture) return {};
        if (rect.width > 0 && rect.height > 0) return rect;
        return {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    }

    /// Size in world units.
    Vector2 size() const {
        Rect r = pixelRect();
        float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
        return {r.width / ppu, r.height / ppu};
    }

    /// Texture coordinates of the corners bottom-left, bottom-right, top-right, top-left:
    /// u from the left, v from the top row, both 0..1.
    std::array<Vector2, 4> uvCorners() const {
        Rect r = pixelRect();
        if (!texture || texture->width() == 0 || texture->height() == 0)
            return {Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}, Vector2{0, 0}};
        float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
        float u0 = r.x / w, u1 = (r.x + r.width) / w;
        float vTop = r.y / h, vBottom = (r.y + r.height) / h;
        return {Vector2{u0, vBottom}, Vector2{u1, vBottom}, Vector2{u1, vTop}, Vector2{u0, vTop}};
    }
};

}  // namespace engine
