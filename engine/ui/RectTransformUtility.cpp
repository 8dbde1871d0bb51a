/*
 * Maps a screen point along z onto an element's plane, then compares it with the rect in local
 * space. The containment test builds on the mapping, so an element that cannot be mapped contains
 * no point.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rt, Vector2 screenPoint,
                                                              Vector2& localPoint) {
    if (!rt) return false;
    Vector3 normal = rt->forward();
    if (std::fabs(normal.z) < 1e-6f) return false;
    Vector3 origin = rt->position();
    Vector3 p{screenPoint.x, screenPoint.y, origin.z};
    // With normal (0.6, 0, 0.8) and p 8 right of the origin, the dot is 4.8, so z drops by 6 and p
    // lies on the plane.
    p.z -= Vector3::Dot(p - origin, normal) / normal.z;
    Vector3 s = rt->lossyScale();
    if (std::fabs(s.x) < 1e-9f || std::fabs(s.y) < 1e-9f) return false;
    localPoint = rt->InverseTransformPoint(p).xy();
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rt, Vector2 screenPoint) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rt, screenPoint, local)) return false;
    Rect r = rt->rect();
    // Closed on every side, so adjacent elements never leave a gap a finger could fall through.
    float x0 = std::fmin(r.x, r.x + r.width), x1 = std::fmax(r.x, r.x + r.width);
    // A negative width or height swaps the edges, hence the min and max.
    float y0 = std::fmin(r.y, r.y + r.height), y1 = std::fmax(r.y, r.y + r.height);
    return local.x >= x0 && local.x <= x1 && local.y >= y0 && local.y <= y1;
}

}  // namespace engine
