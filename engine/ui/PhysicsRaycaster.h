#pragma once
// PhysicsRaycaster: lets the event system find colliders through the Camera on the same object.
// A pointer hits, along the camera's ray through it, the nearest enabled collider whose object's
// layer is in both the camera's cullingMask and eventMask. Points outside the camera's pixel
// rect hit nothing.
#include <vector>

#include "engine/Component.h"
#include "engine/Vector2.h"
#include "engine/render/LayerMask.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class Camera;

class PhysicsRaycaster : public Component {
public:
    int eventMask = LayerMask::EVERYTHING;

    Camera* eventCamera() const;
    /// cullingMask & eventMask (eventMask alone without a camera).
    int finalEventMask() const;
    /// Appends the colliders under the screen point, nearest first.
    void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
