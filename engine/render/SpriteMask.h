#pragma once
// SpriteMask: an invisible sprite that shapes other renderers. A SpriteRenderer whose
// maskInteraction is VisibleInsideMask shows only where some mask of its camera has mask-texture
// alpha above alphaCutoff; VisibleOutsideMask shows only outside every such mask. With
// isCustomRange, a mask affects only renderers whose sorting lies in (back, front].
#include <array>

#include "engine/Component.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "engine/render/SpriteRef.h"

namespace engine {

class SpriteMask final : public Component {
public:
    SpriteRef sprite;
    /// Texels with alpha (0..1) above this count as inside.
    float alphaCutoff = 0.0f;
    bool isCustomRange = false;
    int frontSortingLayerID = 0;
    int frontSortingOrder = 0;
    int backSortingLayerID = 0;
    int backSortingOrder = 0;

    /// The mask's corners in the world: bottom-left, bottom-right, top-right, top-left.
    std::array<Vector3, 4> WorldCorners() const;
    /// True when the point (projected along the mask's forward onto its plane) falls on a texel
    /// whose alpha is above alphaCutoff.
    bool ContainsWorldPoint(Vector3 world) const;
    /// True when the mask applies to a renderer with this sorting layer value and order.
    bool AffectsSorting(int layerValue, int order) const;
};

}  // namespace engine
