#pragma once
// Physics2D: point queries in the world's XY plane against the colliders of the current engine.
// Results run top first: the collider whose object's SpriteRenderer is drawn on top (sorting
// layer, then order), then the smaller z (nearer to a camera looking along +z).
#include <vector>

#include "engine/Vector2.h"
#include "engine/render/LayerMask.h"
#include "engine/render/Ray.h"
#include "engine/render/RaycastHit.h"

namespace engine {

class Collider2D;

class Physics2D {
public:
    /// The top collider covering the point, or null.
    static Collider2D* OverlapPoint(Vector2 point, int layerMask = LayerMask::DEFAULT_RAYCAST_LAYERS);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point,
                                                    int layerMask = LayerMask::DEFAULT_RAYCAST_LAYERS);
    /// The nearest collider a 3D ray crosses (hit.collider is null when none).
    static RaycastHit GetRayIntersection(const Ray& ray, float maxDistance = 1e30f,
                                         int layerMask = LayerMask::DEFAULT_RAYCAST_LAYERS);
};

}  // namespace engine
