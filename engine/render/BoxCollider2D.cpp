/*
 * Tests points and rays against a rectangle that may be turned and scaled in space. Both tests
 * find a world point on the rectangle's plane and bring it into local space, where a plain
 * axis-aligned check decides. The corners and bounds go the other way, from local to world.
 */
#include "engine/render/BoxCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/Transform.h"

namespace engine {

namespace {
// A collapsed axis has no inside; the inverse transform would fold every point onto it.
bool Degenerate(const Transform* t) {
    Vector3 s = t->lossyScale();
    return std::fabs(s.x) < 1e-9f || std::fabs(s.y) < 1e-9f;
}
}  // namespace

// The absolute size lets a negative one work, and eps keeps edge points inside despite rounding:
// size 1 at offset 0 accepts x up to 0.50001.
bool BoxCollider2D::ContainsLocal(Vector3 local) const {
    const float eps = 1e-5f;
    return std::fabs(local.x - offset.x) <= std::fabs(size.x) * 0.5f + eps &&
           std::fabs(local.y - offset.y) <= std::fabs(size.y) * 0.5f + eps;
}

bool BoxCollider2D::OverlapPoint(Vector2 worldPoint) const {
    const Transform* t = transform();
    if (Degenerate(t)) return false;
    Vector3 origin = t->TransformPoint(Vector3(offset));
    Vector3 normal = t->forward();
    // Project the point along the normal onto the plane: XY point at the plane's depth there.
    Vector3 p{worldPoint.x, worldPoint.y, origin.z};
    if (std::fabs(normal.z) > 1e-6f) {
        // With normal (0, 0.6, 0.8) and a point 1 above the origin, d is 0.6 / 0.8 = 0.75, and
        // lowering z by that lands on the plane.
        float d = Vector3::Dot(p - origin, normal) / normal.z;
        p.z -= d;
    }
    return ContainsLocal(t->InverseTransformPoint(p));
}

float BoxCollider2D::IntersectRay(const Ray& ray) const {
    const Transform* t = transform();
    if (Degenerate(t)) return -1;
    Vector3 origin = t->TransformPoint(Vector3(offset));
    Vector3 normal = t->forward();
    float denom = Vector3::Dot(ray.direction, normal);
    if (std::fabs(denom) < 1e-6f) return -1;
    float distance = Vector3::Dot(origin - ray.origin, normal) / denom;
    // The plane lies behind the ray's start.
    if (distance < 0) return -1;
    return ContainsLocal(t->InverseTransformPoint(ray.GetPoint(distance))) ? distance : -1;
}

std::array<Vector3, 4> BoxCollider2D::WorldCorners() const {
    const Transform* t = transform();
    float hx = size.x * 0.5f, hy = size.y * 0.5f;
    return {t->TransformPoint({offset.x - hx, offset.y - hy, 0}),
            t->TransformPoint({offset.x + hx, offset.y - hy, 0}),
            t->TransformPoint({offset.x + hx, offset.y + hy, 0}),
            t->TransformPoint({offset.x - hx, offset.y + hy, 0})};
}

Rect BoxCollider2D::bounds() const {
    auto c = WorldCorners();
    // Starting from a corner, not zero, keeps the world origin out of the box.
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (auto& p : c) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
