/*
 * Drops repeat clicks: an accepted one starts the bump, locks the element and schedules the
 * unlock. Both go through ToggleInteraction, which keeps flag, button and trigger in step.
 */
#include "ui/marrowind/SingleClick.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"

namespace Marrowind {

namespace {
constexpr float BUMP_FACTOR = 1.1f;
/// Seconds of each half of the bump.
constexpr float BUMP_SECONDS = 0.1f;
}  // namespace

void SingleClick::Awake() {
    IsInteractive = true;
    button = GetComponent<engine::Button>();
}

void SingleClick::OnInteraction() {
    if (!IsInteractive) return;
    // The target builds on the current scale, so delayEnable must outlast the 0.2 s bump; a click
    // at the peak would aim for 1.21 times.
    engine::Tween::Scale(gameObject(), transform()->localScale() * BUMP_FACTOR, BUMP_SECONDS)
        .SetEase(engine::EaseType::EaseOutQuad)
        .SetLoopPingPong(1);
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
    IsInteractive = value;
    if (engine::Button* b = button.get()) b->interactable = value;
    if (engine::Component* trigger = eventTrigger.get()) trigger->SetEnabled(value);
}

void SingleClick::OnDestroy() {
    // A pending unlock captures this, so it must not outlive the component.
    CancelInvoke();
}

}  // namespace Marrowind
