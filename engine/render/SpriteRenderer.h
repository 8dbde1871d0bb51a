#pragma once
// SpriteRenderer: draws a sprite at its object's placement in the world, tinted by `color` and
// shaded by its material when it has one (Material). Draw order among world sprites (per
// camera): the material's render queue, sorting layer, then sortingOrder, then the farther from
// the camera first; see RenderQueue.
#include <array>
#include <string>
#include <string_view>

#include "engine/AlphaTarget.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteMaskInteraction.h"
#include "engine/render/SpriteRef.h"

namespace engine {

class SpriteRenderer final : public Component, public AlphaTarget {
public:
    SpriteRef sprite;
    /// Multiplies the sprite's pixels; straight alpha.
    Color color = Color::white();
    int sortingOrder = 0;
    int sortingLayerID = 0;
    /// Mirror the sprite about the object's origin (as a scale of -1 on that axis would).
    bool flipX = false;
    bool flipY = false;
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;
    /// How the sprite is shaded; null draws it as it is. Materials may be shared by renderers.
    MaterialPtr material;

    float GetAlpha() const override { return color.a; }
    void SetAlpha(float alpha) override { color.a = alpha; }

    std::string sortingLayerName() const;
    void SetSortingLayerName(std::string_view name);
    /// Draw rank of the sorting layer (see SortingLayer::GetLayerValueFromID).
    int sortingLayerValue() const;

    /// The sprite's corners in the world: bottom-left, bottom-right, top-right, top-left of the
    /// picture (after flips). All at the object's origin when there is no sprite.
    std::array<Vector3, 4> WorldCorners() const;
};

}  // namespace engine
