#pragma once
// Physics: ray queries against the colliders of the current engine.
//
// The nearest hit wins; at equal distance the collider whose object's SpriteRenderer is drawn on
// top (sorting layer, then order) comes first, then the one enabled first.
#include <limits>
#include <vector>

#include "engine/render/LayerMask.h"
#include "engine/render/Ray.h"
#include "engine/render/RaycastHit.h"

namespace engine {

class Physics {
public:
    static constexpr float INFINITE_DISTANCE = std::numeric_limits<float>::infinity();

    /// The nearest collider on one of the mask's layers within maxDistance; false when none.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = INFINITE_DISTANCE,
                        int layerMask = LayerMask::DEFAULT_RAYCAST_LAYERS);
    static bool Raycast(const Ray& ray, float maxDistance = INFINITE_DISTANCE,
                        int layerMask = LayerMask::DEFAULT_RAYCAST_LAYERS);
    /// Every hit, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = INFINITE_DISTANCE,
                                              int layerMask = LayerMask::DEFAULT_RAYCAST_LAYERS);
};

}  // namespace engine
