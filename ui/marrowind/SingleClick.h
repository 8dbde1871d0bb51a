#pragma once
// Marrowind::SingleClick: the maker-wide click lock — like the game's SingleClick, with a 3 s
// lock by default and a short scale bump (1.1 × over 0.1 s and back) on each accepted click.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Button;
}

namespace Marrowind {

class SingleClick : public engine::Component {
public:
    /// Seconds of lock after a click.
    float delayEnable = 3;
    /// Accepting clicks.
    bool IsInteractive = true;
    /// The button of this object, taken at creation; absent on an element that is no button.
    engine::Ref<engine::Button> button;
    /// Set in the scene, never looked up (see ::SingleClick); locked and unlocked with the button.
    engine::Ref<engine::Component> eventTrigger;

    void OnInteraction();
    void EnableInteraction();
    void DisableInteraction();
    void ToggleInteraction(bool value);

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Marrowind
