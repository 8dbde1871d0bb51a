#include "ui/BtnScale.h"

void BtnScale::OnPointerDown(engine::PointerEventData&) {}
void BtnScale::OnPointerUp(engine::PointerEventData&) {}
