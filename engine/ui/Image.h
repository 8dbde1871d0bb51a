#pragma once
// Image: a sprite stretched over the element's rect (or a solid rect of `color` without one).
//
// preserveAspect fits the sprite's aspect inside the rect, placed by the pivot. A Filled image
// draws only `fillAmount` (0..1) of itself: Horizontal from the left (fillOrigin 0) or right (1);
// Vertical from the bottom (0) or top (1); Radial360 sweeps around the centre starting at the
// bottom (0), right (1), top (2) or left (3), clockwise unless fillClockwise is false.
#include "engine/render/SpriteRef.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    SpriteRef sprite;
    bool preserveAspect = false;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    /// When above 0, a touch lands only where the sprite's alpha (0..1) reaches this.
    float alphaHitTestMinimumThreshold = 0;

    /// Sizes the rect to the sprite's pixel size (anchors kept).
    void SetNativeSize();

    bool Raycast(Vector2 screenPoint) const override;
    void BuildQuads(std::vector<DrawQuad>& out, float groupAlpha) const override;

private:
    /// The rect actually covered by the picture (after preserveAspect), local space.
    Rect DrawnRect() const;
};

}  // namespace engine
