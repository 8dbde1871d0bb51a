#pragma once
// RawImage: a texture (or part of it) stretched over the element's rect — for pictures that are
// no sprite, such as video frames or downloaded icons.
#include "engine/Rect.h"
#include "engine/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
public:
    TexturePtr texture;
    /// The part of the texture shown, normalised: x from the left, y from the BOTTOM (like every
    /// Rect), (0, 0, 1, 1) = all of it. Values outside 0..1 repeat or clamp as the backend samples.
    Rect uvRect{0, 0, 1, 1};

    /// Sizes the rect to the shown part of the texture, in pixels (anchors kept).
    void SetNativeSize();

    void BuildQuads(std::vector<DrawQuad>& out, float groupAlpha) const override;
};

}  // namespace engine
