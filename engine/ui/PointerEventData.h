#pragma once
// PointerEventData: one pointer (a finger, or the mouse's primary button) as the event system
// tracks it from press to release; handed to every pointer handler.
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class PointerEventData {
public:
    /// Finger id (≥ 0), or InputFeed::MOUSE_ID for the mouse.
    int pointerId = 0;
    /// Screen pixels, origin bottom-left, y up.
    Vector2 position;
    /// Movement since the previous frame, pixels.
    Vector2 delta;
    /// Where the pointer went down.
    Vector2 pressPosition;
    /// What is under the pointer now.
    RaycastResult pointerCurrentRaycast;
    /// What was under it when it went down.
    RaycastResult pointerPressRaycast;
    /// The object that took the press (handles pointer down, or click); null after a drag took over.
    Ref<GameObject> pointerPress;
    /// The object that took the previous press of this pointer.
    Ref<GameObject> lastPress;
    /// The object under the pointer at the press, handler or not.
    Ref<GameObject> rawPointerPress;
    /// The object that receives the drag.
    Ref<GameObject> pointerDrag;
    /// A drag began (the pointer moved dragThreshold pixels with a drag receiver).
    bool dragging = false;
    /// Still a candidate for a click: no drag has begun since the press.
    bool eligibleForClick = false;
    /// A drag receiver may clear this in OnInitializePotentialDrag to start dragging at the
    /// first movement.
    bool useDragThreshold = true;
    /// Presses in quick succession (within 0.3 s) on the same object.
    int clickCount = 0;
    /// Unscaled time of the last press, seconds.
    float clickTime = 0;

    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0; }
};

}  // namespace engine
