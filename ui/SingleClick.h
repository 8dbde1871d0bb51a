#pragma once
// SingleClick: locks its element for delayEnable seconds after each accepted click, so a double
// tap cannot trigger an action twice. OnInteraction is bound in the scene to the element's click.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Button;
}

class SingleClick : public engine::Component {
public:
    /// Seconds of lock after a click.
    float delayEnable = 2;
    /// Accepting clicks.
    bool isInteractive = true;
    /// The button of this object, taken at creation; absent on an element that is no button.
    engine::Ref<engine::Button> button;
    /// Set in the scene, never looked up: whatever component delivers the element's pointer
    /// events. When set, it is enabled and disabled with the lock.
    engine::Ref<engine::Component> eventTrigger;

    /// Locks, and unlocks by name ("EnableInteraction") after delayEnable; ignored while locked.
    void OnInteraction();
    void EnableInteraction();
    void DisableInteraction();
    /// Sets the lock state on this component, the button and the event trigger.
    void ToggleInteraction(bool value);

    void Awake() override;
    void OnDestroy() override;
};
