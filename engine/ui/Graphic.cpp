/*
 * Shared behaviour of drawn UI elements: looks up the rect and canvas, hit-tests against the rect,
 * and supplies the colour and vertex helpers that subclasses call when they build their quads.
 */
#include "engine/ui/Graphic.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

Canvas* Graphic::canvas() const {
    return gameObject()->GetComponentInParent<Canvas>();
}

bool Graphic::Raycast(Vector2 screenPoint) const {
    return RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint);
}

void Graphic::BuildQuads(std::vector<DrawQuad>&, float) const {}

Color Graphic::DrawColor(float groupAlpha) const {
    // The group alpha scales alpha alone: colour alpha 1, tint alpha 0.5 and group alpha 0.5 draw
    // at 0.25.
    Color c = color * tint_;
    c.a *= groupAlpha;
    return c;
}

DrawVertex Graphic::Vertex(Vector2 local, Vector2 uv) const {
    return {transform()->TransformPoint(Vector3(local)).xy(), uv};
}

}  // namespace engine
