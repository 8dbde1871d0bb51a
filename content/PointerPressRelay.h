#pragma once
// PointerPressRelay: turns the press and the release of a pointer on its UI element into two
// events, for handlers that care about holding rather than clicking (the title screen's parents
// button opens only when held). A cancelled pointer counts as a release.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ui/EventInterfaces.h"

class PointerPressRelay : public engine::Component,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler {
public:
    /// A pointer went down on the element.
    engine::Event<> PointerDownEvent;
    /// The pointer that went down on it was released (anywhere) or cancelled.
    engine::Event<> PointerUpEvent;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
};
