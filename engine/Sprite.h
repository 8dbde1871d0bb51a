#pragma once
// Sprite: a picture to draw — a texture, the part of it to use, the point it is placed by and its
// size in world units. Immutable once made; shared between renderers through SpritePtr.
#include <memory>
#include <string>

#include "engine/Rect.h"
#include "engine/Texture.h"
#include "engine/Vector2.h"

namespace engine {

class Sprite {
public:
    inline static constexpr float DEFAULT_PIXELS_PER_UNIT = 100.0f;

    /// The whole texture, pivot in the centre.
    explicit Sprite(TexturePtr texture, std::string name = {});
    /// `rect` in texture pixels with its origin at the texture's bottom-left (y up, as Rect is;
    /// the texture's row 0 is its top row). A rect reaching outside the texture is clipped to it,
    /// a pixelsPerUnit ≤ 0 is replaced by the default; both with a warning.
    Sprite(TexturePtr texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
           float pixelsPerUnit = DEFAULT_PIXELS_PER_UNIT, std::string name = {});

    const TexturePtr& texture() const { return texture_; }
    /// Pixels, origin bottom-left of the texture.
    const Rect& rect() const { return rect_; }
    /// Normalised within rect: (0, 0) bottom-left, (0.5, 0.5) centre, (1, 1) top-right.
    Vector2 pivot() const { return pivot_; }
    /// The pivot in pixels from the rect's bottom-left corner.
    Vector2 pivotPixels() const { return {pivot_.x * rect_.width, pivot_.y * rect_.height}; }
    /// Texture pixels per world unit (a 200-pixel-wide sprite at 100 is 2 units wide).
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    /// Size in world units.
    Vector2 size() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }
    const std::string& name() const { return name_; }

private:
    TexturePtr texture_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_;
    std::string name_;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace engine
