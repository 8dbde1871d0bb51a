#pragma once
#include "engine/Vector3.h"

namespace engine {

class Collider2D;
class GameObject;
class Transform;

/// Where a ray met a collider. The collider pointer is valid until the end of the frame.
struct RaycastHit {
    Collider2D* collider = nullptr;
    /// World point of the hit.
    Vector3 point;
    /// World units from the ray's origin.
    float distance = 0;

    GameObject* gameObject() const;
    Transform* transform() const;
};

}  // namespace engine
