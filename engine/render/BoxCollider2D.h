#pragma once
// BoxCollider2D: a rectangle of `size` (local units) centred on `offset`, turned and scaled with
// its object.
#include <array>

#include "engine/Vector3.h"
#include "engine/render/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    Vector2 size{1, 1};

    bool OverlapPoint(Vector2 worldPoint) const override;
    float IntersectRay(const Ray& ray) const override;
    Rect bounds() const override;
    /// Bottom-left, bottom-right, top-right, top-left in the world.
    std::array<Vector3, 4> WorldCorners() const;

private:
    bool ContainsLocal(Vector3 local) const;
};

}  // namespace engine
