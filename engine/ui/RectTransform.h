#pragma once
// RectTransform: the placement of a UI element — a rectangle laid out inside its parent's
// rectangle — on top of the ordinary Transform.
//
// Units are the canvas's units (reference pixels under a CanvasScaler); the root canvas maps
// them to screen pixels, so world positions under an overlay canvas are screen pixels (origin
// bottom-left, y up).
//
// Layout, per axis, with P the parent's rect (in the parent's local space; empty when the
// parent is no RectTransform):
//   size              = P.size × (anchorMax − anchorMin) + sizeDelta
//   rect()            = (−pivot × size, size), relative to this object's origin
//   anchor reference  = P.min + P.size × lerp(anchorMin, anchorMax, pivot)
//   localPosition.xy  = anchor reference + anchoredPosition
// The local position stays the source of truth, so moves and tweens through the Transform keep
// working; anchoredPosition is derived from it. Changing sizeDelta, anchors or pivot keeps the
// anchoredPosition of this element and of every RectTransform below it (children follow their
// anchors). A new RectTransform starts at local position zero: set anchoredPosition after
// parenting it.
#include <array>

#include "engine/Rect.h"
#include "engine/Transform.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace engine {

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal, Vertical };

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 value);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 value);
    /// Normalised within the rect: (0, 0) bottom-left.
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 value);
    /// Size beyond what the anchors span.
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 value);
    /// Pivot relative to the anchor reference point.
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 value);
    /// Lower-left corner relative to the lower-left anchor.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 value);
    /// Upper-right corner relative to the upper-right anchor.
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 value);
    /// Sets the size along one axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    /// The rectangle in local space (relative to this object's origin, before its scale).
    Rect rect() const;
    /// Corners bottom-left, bottom-right, top-right, top-left in local space.
    std::array<Vector3, 4> GetLocalCorners() const;
    /// The same in world space; under an overlay canvas these are screen pixels.
    std::array<Vector3, 4> GetWorldCorners() const;

private:
    Rect ParentRect() const;
    Vector2 AnchorReference() const;
    /// Applies a change of size, anchors or pivot, keeping anchored positions below.
    template <class F>
    void ChangeLayout(F&& change);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
};

}  // namespace engine
