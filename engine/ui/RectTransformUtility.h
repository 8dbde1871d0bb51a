#pragma once
// Screen-point tests against RectTransforms under an overlay canvas (whose world space is screen
// pixels; the UI is seen straight on, so a screen point meets a turned element where the line
// through it along z crosses the element's plane).
#include "engine/Vector2.h"

namespace engine {

class RectTransform;

class RectTransformUtility {
public:
    /// True when the screen point (pixels, origin bottom-left) lies on the element's rect;
    /// false for a null or edge-on element.
    static bool RectangleContainsScreenPoint(const RectTransform* rt, Vector2 screenPoint);
    /// The screen point in the element's local space (the space of rect()); false when the element
    /// is null or edge-on.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rt, Vector2 screenPoint,
                                                   Vector2& localPoint);
};

}  // namespace engine
