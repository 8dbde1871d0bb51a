/*
 * Places a mask's sprite in the world and tests points and sorting positions against it. A point
 * is taken back into the sprite's local space, then to a texel whose alpha decides.
 */
#include "engine/render/SpriteMask.h"

#include <cmath>

#include "engine/Transform.h"
#include "engine/render/SortingLayer.h"

namespace engine {

std::array<Vector3, 4> SpriteMask::WorldCorners() const {
    Vector2 size = sprite.size();
    float x0 = -sprite.pivot.x * size.x, x1 = x0 + size.x;
    float y0 = -sprite.pivot.y * size.y, y1 = y0 + size.y;
    const Transform* t = transform();
    return {t->TransformPoint({x0, y0, 0}), t->TransformPoint({x1, y0, 0}), t->TransformPoint({x1, y1, 0}),
            t->TransformPoint({x0, y1, 0})};
}

bool SpriteMask::ContainsWorldPoint(Vector3 world) const {
    if (!sprite.valid()) return false;
    Vector2 size = sprite.size();
    // Guards the divisions by size below.
    if (size.x <= 0 || size.y <= 0) return false;
    Vector3 local = transform()->InverseTransformPoint(world);
    float u = local.x / size.x + sprite.pivot.x;  // 0..1 across the sprite, left to right
    float v = local.y / size.y + sprite.pivot.y;  // 0..1, bottom to top
    if (u < 0 || u >= 1 || v < 0 || v >= 1) return false;
    Rect r = sprite.pixelRect();
    int px = static_cast<int>(std::floor(r.x + u * r.width));
    // In a 10 by 10 rect at (0, 0), u = 0.25 and v = 0.75 give column 2 and row 2.
    int py = static_cast<int>(std::floor(r.y + (1 - v) * r.height));  // texture rows run top-down
    // The comparison is strict, so even a cutoff of 0 keeps fully transparent texels outside.
    return sprite.texture->GetPixel32(px, py).a / 255.0f > alphaCutoff;
}

bool SpriteMask::AffectsSorting(int layerValue, int order) const {
    if (!isCustomRange) return true;
    // One layer step outweighs the whole range of int orders: layer 1 with order -5 ranks above
    // layer 0 with order 1000.
    auto key = [](int layer, int ord) { return static_cast<long long>(layer) * (1LL << 32) + ord; };
    long long k = key(layerValue, order);
    long long back = key(SortingLayer::GetLayerValueFromID(backSortingLayerID), backSortingOrder);
    long long front = key(SortingLayer::GetLayerValueFromID(frontSortingLayerID), frontSortingOrder);
    return k > back && k <= front;
}

}  // namespace engine
