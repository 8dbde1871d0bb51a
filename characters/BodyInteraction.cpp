#include "characters/BodyInteraction.h"
void BodyInteraction::ToggleInteractivity(bool /*value*/) {}
void BodyInteraction::OnPointerDown(engine::PointerEventData& /*eventData*/) {}
void BodyInteraction::OnPointerUp(engine::PointerEventData& /*eventData*/) {}
void BodyInteraction::Awake() {}
