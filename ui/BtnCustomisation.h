#pragma once
// BtnCustomisation: a button that can be clicked once per enabling. A click makes it
// non-interactable; each enabling restores the interactable state it was authored with.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {
class Button;
}

class BtnCustomisation : public engine::Component, public engine::IPointerClickHandler {
public:
    bool singleClick = true;
    /// Found at creation.
    engine::Ref<engine::Button> btn;
    /// The button's interactable state as authored, read at creation.
    bool defaultInteractableState = true;

    void OnPointerClick(engine::PointerEventData& eventData) override;

    void Awake() override;
    void OnEnable() override;
};
