/*
 * Finds the colliders covering a point and sorts them from top to bottom. OverlapPoint takes the
 * first of that list, while GetRayIntersection hands its work to Physics and so follows the ray
 * ordering there instead.
 */
#include "engine/render/Physics2D.h"

#include <algorithm>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Collider2D.h"
#include "engine/render/ComponentRegistry.h"
#include "engine/render/Physics.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
    struct Found {
        Collider2D* collider;
        long long key;
        float z;
    };
    std::vector<Found> found;
    for (Collider2D* c : ComponentRegistry<Collider2D>::Of().items()) {
        if (!c->isActiveAndEnabled() || !LayerMask::Contains(layerMask, c->gameObject()->layer())) continue;
        if (!c->OverlapPoint(point)) continue;
        const SpriteRenderer* r = c->gameObject()->GetComponent<SpriteRenderer>();
        // Layer in the high half, order in the low: layer 2, order 5 gives 2 × 2^32 + 5. Objects
        // without a sprite get the lowest key and come last.
        long long key = r ? static_cast<long long>(r->sortingLayerValue()) * (1LL << 32) + r->sortingOrder
                          : std::numeric_limits<long long>::min();
        found.push_back({c, key, c->transform()->position().z});
    }
    // Being stable, the sort leaves colliders with equal key and z in registry order.
    std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        if (a.key != b.key) return a.key > b.key;
        return a.z < b.z;
    });
    std::vector<Collider2D*> out;
    for (auto& f : found) out.push_back(f.collider);
    return out;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    auto all = OverlapPointAll(point, layerMask);
    return all.empty() ? nullptr : all.front();
}

RaycastHit Physics2D::GetRayIntersection(const Ray& ray, float maxDistance, int layerMask) {
    RaycastHit hit;
    // The result can be ignored because a miss resets hit, leaving its collider null.
    Physics::Raycast(ray, hit, maxDistance, layerMask);
    return hit;
}

}  // namespace engine
