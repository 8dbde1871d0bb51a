#include "ui/BtnCustomisation.h"

void BtnCustomisation::OnPointerClick(engine::PointerEventData&) {}
void BtnCustomisation::Awake() {}
void BtnCustomisation::OnEnable() {}
