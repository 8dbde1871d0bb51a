/*
 * Awake records the button's interactable flag before any click can clear it, and OnEnable writes
 * that value back.
 */
#include "ui/BtnCustomisation.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"

void BtnCustomisation::Awake() {
    btn = GetComponent<engine::Button>();
    if (engine::Button* button = btn.get()) defaultInteractableState = button->interactable;
}

void BtnCustomisation::OnEnable() {
    if (engine::Button* button = btn.get()) button->interactable = defaultInteractableState;
}

void BtnCustomisation::OnPointerClick(engine::PointerEventData&) {
    // With singleClick off, a click leaves the button usable.
    if (!singleClick) return;
    if (engine::Button* button = btn.get()) button->interactable = false;
}
