#pragma once
// EventSystem: turns the frame's pointers (every touch, and the mouse's primary button) into
// handler calls, at FrameStage::Pointer (before Start and Update). Put one in the scene; when
// several are enabled, the first enabled one works and the others wait.
//
// Per pointer it finds what is under the point: the topmost UI graphic of the canvases that
// have a GraphicRaycaster (highest sortingOrder first; within a canvas, later siblings first),
// else the nearest collider of the cameras that have a PhysicsRaycaster (highest camera depth
// first). Delivery follows EventInterfaces.h. A drag begins once the pointer is dragThreshold
// pixels or more from where it went down, and only when something handles drags; a click needs
// the release over the object that took the press and no drag. A cancelled pointer is released
// without click or drop. The mouse is tracked while its button is down (no hover).
#include <map>
#include <vector>

#include "engine/Component.h"
#include "engine/Vector2.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class EventSystem : public Component {
public:
    /// Pixels a pointer moves from its press before a drag begins.
    int dragThreshold = 10;

    /// The working event system of the current engine, or null.
    static EventSystem* current();

    /// Everything under the screen point, topmost first (UI before colliders).
    void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) const;
    /// True when the pointer (a finger id, or InputFeed::MOUSE_ID) was last over a UI graphic.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    /// Null when the pointer has not been seen.
    const PointerEventData* GetPointerEventData(int pointerId) const;

    /// One frame of pointer events; the engine calls this at FrameStage::Pointer.
    void Process();

    void OnEnable() override;
    void OnDisable() override;

private:
    void ProcessPointer(int id, Vector2 position, bool pressed, bool released, bool canceled);
    void Press(PointerEventData& d);
    void Drag(PointerEventData& d);
    void Release(PointerEventData& d, bool canceled);

    std::map<int, PointerEventData> pointers_;
};

}  // namespace engine
