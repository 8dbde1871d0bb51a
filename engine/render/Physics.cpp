/*
 * Tests a ray against the registered colliders and orders what it meets. RaycastAll does the
 * filtering and sorting, and both Raycast forms take their answer from its first entry, so they
 * agree with it but cost as much as the full query.
 */
#include "engine/render/Physics.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/GameObject.h"
#include "engine/render/Collider2D.h"
#include "engine/render/ComponentRegistry.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

GameObject* RaycastHit::gameObject() const {
    return collider && collider->IsAlive() ? collider->gameObject() : nullptr;
}
Transform* RaycastHit::transform() const {
    return collider && collider->IsAlive() ? collider->transform() : nullptr;
}

namespace {
// Sorting of the sprite drawn for the collider's object, to break ties towards what is on top.
long long DrawKey(const Collider2D* c) {
    const SpriteRenderer* r = c->gameObject()->GetComponent<SpriteRenderer>();
    // Objects without a sprite rank below those with one.
    if (!r) return std::numeric_limits<long long>::min();
    // The layer fills the high 32 bits and the order the low ones, so layer 1 with order -1 still
    // beats layer 0 with any order. Multiplying also works for negative layers.
    return static_cast<long long>(r->sortingLayerValue()) * (1LL << 32) + r->sortingOrder;
}
}  // namespace

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    struct Found {
        RaycastHit hit;
        long long key;
        size_t order;
    };
    std::vector<Found> found;
    auto colliders = ComponentRegistry<Collider2D>::Of().items();
    for (size_t i = 0; i < colliders.size(); ++i) {
        Collider2D* c = colliders[i];
        if (!c->isActiveAndEnabled() || !LayerMask::Contains(layerMask, c->gameObject()->layer())) continue;
        float d = c->IntersectRay(ray);
        // A negative distance from IntersectRay counts as a miss.
        if (d < 0 || d > maxDistance) continue;
        found.push_back({{c, ray.GetPoint(d), d}, DrawKey(c), i});
    }
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        if (std::fabs(a.hit.distance - b.hit.distance) > 1e-4f) return a.hit.distance < b.hit.distance;
        if (a.key != b.key) return a.key > b.key;
        return a.order < b.order;
    });
    std::vector<RaycastHit> out;
    out.reserve(found.size());
    for (auto& f : found) out.push_back(f.hit);
    return out;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    auto all = RaycastAll(ray, maxDistance, layerMask);
    if (all.empty()) {
        // Clears what an earlier query left in the caller's hit, so its collider is null after a
        // miss.
        hit = {};
        return false;
    }
    hit = all.front();
    return true;
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
    RaycastHit hit;
    return Raycast(ray, hit, maxDistance, layerMask);
}

}  // namespace engine
