/*
 * Builds sprites whose rect and scale can be used without further checks: the constructor clips
 * the rect to the texture and replaces a bad scale, and size() then divides by that scale.
 */
#include "engine/Sprite.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine {

namespace {
Rect WholeTexture(const TexturePtr& t) {
    return t ? Rect{0, 0, static_cast<float>(t->width()), static_cast<float>(t->height())} : Rect{};
}
}  // namespace

// The texture is copied, not moved, because WholeTexture reads it in the same argument list, whose
// evaluation order is unspecified.
Sprite::Sprite(TexturePtr texture, std::string name)
    : Sprite(texture, WholeTexture(texture), {0.5f, 0.5f}, DEFAULT_PIXELS_PER_UNIT, std::move(name)) {}

Sprite::Sprite(TexturePtr texture, Rect rect, Vector2 pivot, float pixelsPerUnit, std::string name)
    : texture_(std::move(texture)),
      rect_(rect),
      pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit),
      name_(std::move(name)) {
    if (name_.empty() && texture_) name_ = texture_->name();
    if (!texture_) {
        Log::Warning("[Sprite] Sprite '" + name_ + "' has no texture");
        rect_ = {};
    } else {
        Rect bounds = WholeTexture(texture_);
        float x0 = std::clamp(rect.x, 0.0f, bounds.width), y0 = std::clamp(rect.y, 0.0f, bounds.height);
        // Using x0 as the lower bound keeps the width from going negative. In a 100-pixel-wide
        // texture, x -10 with width 50 gives 0 to 40; x 120 gives an empty rect at 100.
        float x1 = std::clamp(rect.x + rect.width, x0, bounds.width);
        float y1 = std::clamp(rect.y + rect.height, y0, bounds.height);
        Rect clipped{x0, y0, x1 - x0, y1 - y0};
        if (!(clipped == rect)) {
            Log::Warning("[Sprite] Rect of sprite '" + name_ + "' reaches outside its texture; clipped");
            rect_ = clipped;
        }
    }
    // Negated so that NaN is replaced too.
    if (!(pixelsPerUnit_ > 0)) {
        Log::Warning("[Sprite] Sprite '" + name_ + "' needs pixelsPerUnit > 0; using the default");
        pixelsPerUnit_ = DEFAULT_PIXELS_PER_UNIT;
    }
}

}  // namespace engine
