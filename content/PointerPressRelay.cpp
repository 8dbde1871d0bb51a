/*
 * Raises an event without arguments for each pointer callback it receives.
 */
#include "content/PointerPressRelay.h"

void PointerPressRelay::OnPointerDown(engine::PointerEventData&) {
    PointerDownEvent.Raise();
}

void PointerPressRelay::OnPointerUp(engine::PointerEventData&) {
    PointerUpEvent.Raise();
}
