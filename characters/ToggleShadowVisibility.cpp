#include "characters/ToggleShadowVisibility.h"

#include "engine/GameObject.h"

namespace {
void SetShadowActive(const engine::Ref<engine::GameObject>& shadow, bool value) {
    if (engine::GameObject* go = shadow.get()) go->SetActive(value);
}
}  // namespace

void ToggleShadowVisibility::Awake() {
    SetShadowActive(shadow, false);
}

void ToggleShadowVisibility::OnEnable() {
    SetShadowActive(shadow, false);
    CancelInvoke("DelayedActive");
    Invoke("DelayedActive", delay, [this] { DelayedActive(); });
}

void ToggleShadowVisibility::OnDisable() {
    SetShadowActive(shadow, false);
    // A delayed call by name outlives deactivation; without this, a quick hide-and-show would
    // bring the shadow back early from the first activation's call (or under a hidden owner).
    CancelInvoke("DelayedActive");
}

void ToggleShadowVisibility::OnDestroy() {
    CancelInvoke();
}

void ToggleShadowVisibility::DelayedActive() {
    SetShadowActive(shadow, true);
}
