/*
 * Turns a press and release on the character into a tap event by comparing their two screen
 * positions.
 */
#include "characters/BodyInteraction.h"

#include "engine/render/Collider2D.h"
#include "engine/ui/PointerEventData.h"

void BodyInteraction::Awake() {
    if (!bodyCollider) bodyCollider = GetComponent<engine::Collider2D>();
}

void BodyInteraction::ToggleInteractivity(bool value) {
    if (engine::Collider2D* collider = bodyCollider.get()) collider->SetEnabled(value);
}

void BodyInteraction::OnPointerDown(engine::PointerEventData& eventData) {
    clickStartPos = eventData.position;
}

void BodyInteraction::OnPointerUp(engine::PointerEventData& eventData) {
    // The comparison is strict: at the default 20, a release 19 pixels away is a tap and one
    // exactly 20 away is not.
    if (engine::Vector2::Distance(eventData.position, clickStartPos) < minClickDistance)
        BodyInteractionEvent.Raise(Enums::CharacterAnimations::Song);
}
