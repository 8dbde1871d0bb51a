/*
 * Applies one lock state to the flag, the button and the event trigger, and releases it with a
 * named delayed call.
 */
#include "ui/SingleClick.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"

void SingleClick::Awake() {
    isInteractive = true;
    button = GetComponent<engine::Button>();
}

void SingleClick::OnInteraction() {
    // With the 2 s default, a click at 0.5 s neither passes nor extends the lock begun at 0 s.
    if (!isInteractive) return;
    ToggleInteraction(false);
    Invoke("EnableInteraction", delayEnable, [this] { EnableInteraction(); });
}

void SingleClick::EnableInteraction() {
    ToggleInteraction(true);
}

void SingleClick::DisableInteraction() {
    ToggleInteraction(false);
}

void SingleClick::ToggleInteraction(bool value) {
    isInteractive = value;
    if (engine::Button* b = button.get()) b->interactable = value;
    if (engine::Component* trigger = eventTrigger.get()) trigger->SetEnabled(value);
}

void SingleClick::OnDestroy() {
    CancelInvoke();
}
