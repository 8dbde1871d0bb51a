/*
 * Keeps a value between two limits and mirrors it in the anchors of the fill and the handle. A
 * pointer position becomes a fraction of the touch area, then a value, and ends in Set just as
 * changes from code do. Set clamps, stops if nothing changed, moves the visuals and then notifies.
 * Changing a limit or the rounding also passes through Set, so it can raise the event too.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/Mathf.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

float Slider::ClampValue(float v) const {
    // The limits may be given in either order, such as 10 and 0, so they are sorted before
    // clamping.
    float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    v = Mathf::Clamp(v, lo, hi);
    if (wholeNumbers_) v = std::round(v);
    return v;
}

void Slider::SetMinValue(float v) {
    minValue_ = v;
    Set(value_, true);
    // Set returns early when the value stays the same, yet its fraction may have moved: 6 between
    // 0 and 10 sits at 0.6, but at 0.5 once the minimum is 2.
    UpdateVisuals();
}
void Slider::SetMaxValue(float v) {
    maxValue_ = v;
    Set(value_, true);
    UpdateVisuals();
}
void Slider::SetWholeNumbers(bool v) {
    wholeNumbers_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetValue(float v) {
    Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

void Slider::Set(float v, bool notify) {
    v = ClampValue(v);
    if (v == value_) return;
    value_ = v;
    // The value and visuals are settled before the event, so listeners find the slider in its new
    // state.
    UpdateVisuals();
    if (notify) onValueChanged.Raise(value_);
}

float Slider::normalizedValue() const {
    if (Mathf::Approximately(minValue_, maxValue_)) return 0;
    return Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float v) {
    SetValue(Mathf::LerpUnclamped(minValue_, maxValue_, Mathf::Clamp01(v)));
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    int axis = vertical ? 1 : 0;
    // Writes the coordinate along the slider's axis; the other keeps its 0 to 1 span.
    auto set = [&](Vector2& v, float x) { (axis == 0 ? v.x : v.y) = x; };
    if (RectTransform* fill = fillRect.get()) {
        Vector2 lo{0, 0}, hi{1, 1};
        // At n = 0.3 the fill spans 0.7 to 1 when reversed, else 0 to 0.3.
        if (reversed)
            set(lo, 1 - n);
        else
            set(hi, n);
        fill->SetAnchorMin(lo);
        fill->SetAnchorMax(hi);
    }
    if (RectTransform* handle = handleRect.get()) {
        Vector2 lo{0, 0}, hi{1, 1};
        float at = reversed ? 1 - n : n;
        set(lo, at);
        set(hi, at);
        handle->SetAnchorMin(lo);
        handle->SetAnchorMax(hi);
    }
}

// The anchors are fractions of the parent's rect, so measuring the pointer against that same
// parent keeps the handle under the finger.
RectTransform* Slider::TouchArea() const {
    if (RectTransform* h = handleRect.get())
        if (auto* p = dynamic_cast<RectTransform*>(h->parent())) return p;
    if (RectTransform* f = fillRect.get())
        if (auto* p = dynamic_cast<RectTransform*>(f->parent())) return p;
    return dynamic_cast<RectTransform*>(transform());
}

void Slider::UpdateFromPointer(Vector2 screenPoint) {
    RectTransform* area = TouchArea();
    Vector2 local;
    if (!area || !RectTransformUtility::ScreenPointToLocalPointInRectangle(area, screenPoint, local)) return;
    Rect r = area->rect();
    bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    float t = vertical ? Mathf::InverseLerp(r.y, r.y + r.height, local.y)
                       : Mathf::InverseLerp(r.x, r.x + r.width, local.x);
    // For RightToLeft with x from -100 to 100, a local x of 50 gives t = 0.75, hence 0.25 of the
    // range.
    SetNormalizedValue(reversed ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (!IsInteractable()) return;
    UpdateFromPointer(eventData.position);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (!IsInteractable()) return;
    UpdateFromPointer(eventData.position);
}

}  // namespace engine
