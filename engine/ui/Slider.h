#pragma once
// Slider: a value between minValue and maxValue, set by pressing and dragging along it (no drag
// threshold: it follows the finger from the first movement) or by code. With wholeNumbers the
// value is rounded to an integer. onValueChanged is raised with the new value whenever it changes,
// except through SetValueWithoutNotify.
//
// The touch area is the parent rect of handleRect (else of fillRect, else the slider's own rect):
// a press at its start edge gives minValue, at its end edge maxValue. fillRect is anchored to
// cover the filled part and handleRect to sit at the value.
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Event<float> onValueChanged;
    Direction direction = Direction::LeftToRight;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;

    float minValue() const { return minValue_; }
    void SetMinValue(float v);
    float maxValue() const { return maxValue_; }
    void SetMaxValue(float v);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool v);

    float value() const { return value_; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    /// 0..1 between minValue and maxValue.
    float normalizedValue() const;
    void SetNormalizedValue(float v);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEnable() override;

private:
    void Set(float v, bool notify);
    float ClampValue(float v) const;
    void UpdateVisuals();
    void UpdateFromPointer(Vector2 screenPoint);
    RectTransform* TouchArea() const;

    float minValue_ = 0, maxValue_ = 1, value_ = 0;
    bool wholeNumbers_ = false;
};

}  // namespace engine
