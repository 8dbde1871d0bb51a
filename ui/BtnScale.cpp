/*
 * Sets the scale directly, without a tween, so each change is immediate.
 */
#include "ui/BtnScale.h"

#include "engine/Transform.h"

void BtnScale::OnPointerDown(engine::PointerEventData&) {
    transform()->SetLocalScale(scaleDown);
}

void BtnScale::OnPointerUp(engine::PointerEventData&) {
    transform()->SetLocalScale(scaleUp);
}
