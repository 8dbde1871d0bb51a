#pragma once
// BubbleBoop: a decorative bubble answers a tap, so it never feels broken: a quick squashy
// wobble and a soft "boop". It never pops and never counts in the game. A tap during a wobble
// starts it again.
#include <string>

#include "engine/Component.h"
#include "engine/Vector3.h"
#include "engine/ui/EventInterfaces.h"

class BubbleBoop : public engine::Component, public engine::IPointerDownHandler {
public:
    // --- Scene values --------------------------------------------------------------------------
    std::string soundBoop = "boop";
    /// Scale the wobble swells to (times the rest scale), and its seconds each way.
    engine::Vector3 swell{1.18f, 0.86f, 1};
    float swellSeconds = 0.12f;

    void Awake() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;

private:
    engine::Vector3 restScale_{1, 1, 1};
};
