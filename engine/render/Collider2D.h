#pragma once
// Collider2D: a flat touch area in its object's local XY plane, found by Physics::Raycast (a
// camera's ray) and Physics2D point tests. Which masks find it is decided by its object's layer.
// Enabled colliders on active objects take part; triggers are found too.
#include "engine/Component.h"
#include "engine/Rect.h"
#include "engine/Vector2.h"
#include "engine/render/Ray.h"

namespace engine {

class Collider2D : public Component {
public:
    /// Centre of the shape in the object's local space, local units.
    Vector2 offset;
    bool isTrigger = false;

    /// True when the world point (x, y), taken on the collider's plane (its z found there), lies
    /// inside the shape.
    virtual bool OverlapPoint(Vector2 worldPoint) const = 0;
    /// Distance along the ray to where it crosses the shape, or a negative number for a miss
    /// (including a ray running along the plane).
    virtual float IntersectRay(const Ray& ray) const = 0;
    /// World-space axis-aligned box around the shape (x, y).
    virtual Rect bounds() const = 0;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
