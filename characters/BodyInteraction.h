#pragma once
// BodyInteraction: recognises a tap on a character's body. A press over the body's collider
// records its screen position; the release (delivered to the character that took the press)
// raises BodyInteractionEvent when it lies closer than minClickDistance pixels to the press.
//
// The collider is enabled only while the character is selected (Body), so only the selected
// character can be tapped. Pointer events reach it through the camera's ray test against the
// collider (the event system's physics raycaster).
//
// A release that is both a tap (under minClickDistance) and a swipe (SwipeDetector) is handled
// as both, the tap first: pointer events are delivered before the frame's Update, so the letter
// rises and then the row moves on.
#include "core/Enums.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {
class Collider2D;
class PointerEventData;
}  // namespace engine

class BodyInteraction : public engine::Component,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler {
public:
    /// Raised on a tap; always carries Song.
    engine::Event<Enums::CharacterAnimations> BodyInteractionEvent;

    /// Screen pixels; a release closer than this to the press is a tap.
    float minClickDistance = 20;
    /// Where the press began, screen pixels.
    engine::Vector2 clickStartPos;
    /// The character's touch area; found on this object at creation when not set.
    engine::Ref<engine::Collider2D> bodyCollider;

    /// Enables or disables bodyCollider.
    void ToggleInteractivity(bool value);

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    void Awake() override;
};
