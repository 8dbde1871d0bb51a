/*
 * Derives a UI rectangle from its parent's rectangle, the anchors, the pivot and sizeDelta.
 * Nothing is cached: rect() climbs through the RectTransform parents on each call, and
 * anchoredPosition is worked out from the stored local position. The layout setters therefore go
 * through ChangeLayout, which rewrites local positions so that anchored ones survive the change.
 */
#include "engine/ui/RectTransform.h"

#include <utility>
#include <vector>

namespace engine {

namespace {
Vector2 Mul(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}

void CollectAnchored(const Transform* t, std::vector<std::pair<RectTransform*, Vector2>>& out) {
    // A child with a plain Transform ends its branch, because rects below it see an empty parent
    // and don't depend on sizes up here.
    for (Transform* child : t->children())
        if (auto* rt = dynamic_cast<RectTransform*>(child)) {
            out.emplace_back(rt, rt->anchoredPosition());
            CollectAnchored(rt, out);
        }
}
}  // namespace

Rect RectTransform::ParentRect() const {
    if (auto* p = dynamic_cast<const RectTransform*>(parent())) return p->rect();
    return {};
}

Rect RectTransform::rect() const {
    Rect p = ParentRect();
    // With a parent width of 400, anchors 0 to 1 and sizeDelta -20, the width is 380; pivot 0.5
    // then puts the left edge at -190.
    Vector2 size{p.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                 p.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const {
    Rect p = ParentRect();
    Vector2 a{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
              anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
    return {p.x + p.width * a.x, p.y + p.height * a.y};
}

Vector2 RectTransform::anchoredPosition() const {
    return localPosition().xy() - AnchorReference();
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    Vector2 ref = AnchorReference();
    SetLocalPosition({ref.x + value.x, ref.y + value.y, localPosition().z});
}

template <class F>
void RectTransform::ChangeLayout(F&& change) {
    // Anchored positions must be read before the change, which moves the reference points they are
    // measured from. A child anchored to the right edge at -10 sits at local 40 in a centred
    // parent of width 100; widening that to 200 moves it to 90.
    Vector2 own = anchoredPosition();
    std::vector<std::pair<RectTransform*, Vector2>> below;
    CollectAnchored(this, below);
    change();
    SetAnchoredPosition(own);
    for (auto& [rt, pos] : below) rt->SetAnchoredPosition(pos);
}

void RectTransform::SetAnchorMin(Vector2 value) {
    ChangeLayout([&] { anchorMin_ = value; });
}
void RectTransform::SetAnchorMax(Vector2 value) {
    ChangeLayout([&] { anchorMax_ = value; });
}
void RectTransform::SetPivot(Vector2 value) {
    ChangeLayout([&] { pivot_ = value; });
}
void RectTransform::SetSizeDelta(Vector2 value) {
    ChangeLayout([&] { sizeDelta_ = value; });
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - Mul(sizeDelta_, pivot_);
}

void RectTransform::SetOffsetMin(Vector2 value) {
    Vector2 offset = value - offsetMin();
    // The pivot moves by the share that keeps the upper-right corner still. At width 100, pivot
    // 0.5 and position 0, moving offsetMin from -50 to -70 gives position -10 and width 120, so
    // offsetMax stays 50.
    Vector2 pos = anchoredPosition() + Mul(offset, Vector2{1 - pivot_.x, 1 - pivot_.y});
    SetSizeDelta(sizeDelta_ - offset);
    SetAnchoredPosition(pos);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Mul(sizeDelta_, Vector2{1 - pivot_.x, 1 - pivot_.y});
}

void RectTransform::SetOffsetMax(Vector2 value) {
    Vector2 offset = value - offsetMax();
    // Mirrors SetOffsetMin: moving by the pivot's share holds the lower-left corner still.
    Vector2 pos = anchoredPosition() + Mul(offset, pivot_);
    SetSizeDelta(sizeDelta_ + offset);
    SetAnchoredPosition(pos);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    // Solves the size formula for sizeDelta: 150 wanted across anchors spanning half of a 400
    // parent gives -50. The other axis keeps its value.
    Rect p = ParentRect();
    Vector2 d = sizeDelta_;
    if (axis == Axis::Horizontal)
        d.x = size - p.width * (anchorMax_.x - anchorMin_.x);
    else
        d.y = size - p.height * (anchorMax_.y - anchorMin_.y);
    SetSizeDelta(d);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = rect();
    return {Vector3{r.x, r.y, 0}, Vector3{r.x + r.width, r.y, 0}, Vector3{r.x + r.width, r.y + r.height, 0},
            Vector3{r.x, r.y + r.height, 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    auto c = GetLocalCorners();
    // Rotation and scale apply here, so the result need not be axis-aligned.
    for (auto& p : c) p = TransformPoint(p);
    return c;
}

}  // namespace engine
