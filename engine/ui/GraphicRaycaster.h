#pragma once
// GraphicRaycaster: lets the event system find the UI graphics of the root Canvas on the same
// object, nested canvases included. A canvas without one is seen but never touched (decoration).
// A graphic is found when it is enabled, has raycastTarget, lies under the point, and no
// CanvasGroup above it turns blocksRaycasts off.
#include <vector>

#include "engine/Component.h"
#include "engine/Vector2.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class Canvas;

class GraphicRaycaster : public Component {
public:
    Canvas* canvas() const;
    /// Appends the graphics under the screen point, topmost first.
    void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results);
};

}  // namespace engine
