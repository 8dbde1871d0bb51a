/*
 * Finds colliders under a screen point by casting a ray from the camera on the same object, and
 * keeps itself in a component registry while enabled.
 */
#include "engine/ui/PhysicsRaycaster.h"

#include "engine/render/Camera.h"
#include "engine/render/ComponentRegistry.h"
#include "engine/render/Physics.h"

namespace engine {

void PhysicsRaycaster::OnEnable() {
    ComponentRegistry<PhysicsRaycaster>::Of().Add(this);
}
void PhysicsRaycaster::OnDisable() {
    ComponentRegistry<PhysicsRaycaster>::Of().Remove(this);
}

Camera* PhysicsRaycaster::eventCamera() const {
    return GetComponent<Camera>();
}

int PhysicsRaycaster::finalEventMask() const {
    const Camera* cam = eventCamera();
    // A layer needs its bit in both masks: 0110 and 0011 leave 0010.
    return cam ? (cam->cullingMask & eventMask) : eventMask;
}

void PhysicsRaycaster::Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) {
    Camera* cam = eventCamera();
    if (!cam || !cam->isActiveAndEnabled()) return;
    Rect px = cam->pixelRect();
    // Points exactly on the border of the camera's rect still count as inside.
    if (screenPoint.x < px.x || screenPoint.y < px.y || screenPoint.x > px.x + px.width ||
        screenPoint.y > px.y + px.height)
        return;
    Ray ray = cam->ScreenPointToRay(screenPoint);
    // The ray's distances count from the near plane, so the near distance is taken off: planes at
    // 0.3 and 1000 give a reach of 999.7.
    float reach = cam->farClipPlane - cam->nearClipPlane;
    for (const RaycastHit& hit : Physics::RaycastAll(ray, reach, finalEventMask())) {
        RaycastResult r;
        r.gameObject = hit.gameObject();
        r.module = this;
        r.distance = hit.distance;
        r.worldPosition = hit.point;
        r.screenPosition = screenPoint;
        results.push_back(r);
    }
}

}  // namespace engine
