#pragma once
// ButtonClickSound: plays a cue on each click of its object.
#include <string>

#include "engine/Component.h"
#include "engine/ui/EventInterfaces.h"

class ButtonClickSound : public engine::Component, public engine::IPointerClickHandler {
public:
    /// Scene value: the cue played on click.
    std::string soundPop;

    void OnPointerClick(engine::PointerEventData& eventData) override;
};
