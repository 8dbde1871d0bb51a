#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace engine {

/// What a pointer is over: a UI graphic's object or a collider's object.
struct RaycastResult {
    Ref<GameObject> gameObject;
    /// The raycaster that found it (a GraphicRaycaster or a PhysicsRaycaster).
    Ref<Component> module;
    /// World units from the camera's near plane for colliders; 0 for UI.
    float distance = 0;
    /// World point of a collider hit; the screen point for UI.
    Vector3 worldPosition;
    Vector2 screenPosition;

    bool isValid() const { return gameObject.get() != nullptr; }
};

}  // namespace engine
