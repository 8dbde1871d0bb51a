/*
 * Collects the raycastable graphics of the canvas on this object that lie under a screen point,
 * and adds nothing when that canvas is missing or inactive.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

Canvas* GraphicRaycaster::canvas() const {
    return GetComponent<Canvas>();
}

void GraphicRaycaster::Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) {
    Canvas* c = canvas();
    if (!c || !c->isActiveAndEnabled()) return;
    // Layout comes first, because the hit tests below read the rects it may change.
    c->UpdateLayout();
    auto graphics = c->GetGraphicsInDrawOrder();
    // Draw order ends with the topmost graphic, so walking it backwards appends topmost first.
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
        Graphic* g = *it;
        if (!g->raycastTarget || !CanvasGroup::EffectOn(g->gameObject()).blocksRaycasts) continue;
        if (!g->Raycast(screenPoint)) continue;
        RaycastResult r;
        r.gameObject = g->gameObject();
        r.module = this;
        r.worldPosition = Vector3(screenPoint);
        r.screenPosition = screenPoint;
        results.push_back(r);
    }
}

}  // namespace engine
