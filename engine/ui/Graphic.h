#pragma once
// Graphic: the base of every drawn UI element (Image, RawImage, Text) and the thing a touch on
// the UI lands on. A plain Graphic draws nothing but still catches touches over its rect, which
// makes an invisible touch area.
//
// The colour drawn is color × the transition tint (set by Selectable state changes, so they never
// overwrite `color`) with the alpha of the CanvasGroups above it.
#include <vector>

#include "engine/AlphaTarget.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Vector2.h"
#include "engine/render/DrawFrame.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Component, public AlphaTarget {
public:
    Color color = Color::white();
    /// Receives touches.
    bool raycastTarget = true;

    float GetAlpha() const override { return color.a; }
    void SetAlpha(float alpha) override { color.a = alpha; }

    const Color& transitionTint() const { return tint_; }
    void SetTransitionTint(const Color& tint) { tint_ = tint; }

    /// Null when the object has a plain Transform.
    RectTransform* rectTransform() const;
    /// The nearest Canvas above (or on) the object.
    Canvas* canvas() const;

    /// True when a touch at this screen point lands on the graphic (by default: inside its rect).
    virtual bool Raycast(Vector2 screenPoint) const;
    /// Appends the quads that draw the graphic; `groupAlpha` is the CanvasGroup alpha over it.
    virtual void BuildQuads(std::vector<DrawQuad>& out, float groupAlpha) const;

protected:
    /// color × tint, with the group alpha.
    Color DrawColor(float groupAlpha) const;
    /// A local point of the rect as a screen-pixel vertex.
    DrawVertex Vertex(Vector2 local, Vector2 uv) const;

private:
    Color tint_ = Color::white();
};

}  // namespace engine
