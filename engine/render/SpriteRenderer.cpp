/*
 * Works out a sprite's corners in the world and translates its sorting layer between name, id and
 * draw rank. Only the id is stored.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/Transform.h"
#include "engine/render/SortingLayer.h"

namespace engine {

std::string SpriteRenderer::sortingLayerName() const {
    return SortingLayer::IDToName(sortingLayerID);
}

void SpriteRenderer::SetSortingLayerName(std::string_view name) {
    sortingLayerID = SortingLayer::NameToID(name);
}

int SpriteRenderer::sortingLayerValue() const {
    return SortingLayer::GetLayerValueFromID(sortingLayerID);
}

std::array<Vector3, 4> SpriteRenderer::WorldCorners() const {
    Vector2 size = sprite.size();
    float x0 = -sprite.pivot.x * size.x, x1 = x0 + size.x;
    float y0 = -sprite.pivot.y * size.y, y1 = y0 + size.y;
    // Negating the offsets mirrors about the pivot: with pivot.x 0 and width 2, 0..2 becomes
    // 0..-2. The corners keep the picture's order, so they still pair with SpriteRef::uvCorners.
    if (flipX) x0 = -x0, x1 = -x1;
    if (flipY) y0 = -y0, y1 = -y1;
    const Transform* t = transform();
    return {t->TransformPoint({x0, y0, 0}), t->TransformPoint({x1, y0, 0}), t->TransformPoint({x1, y1, 0}),
            t->TransformPoint({x0, y1, 0})};
}

}  // namespace engine
