#pragma once
// ToggleShadowVisibility: shows a shadow only `delay` seconds after its owner is activated, and
// hides it whenever the owner is deactivated.
#include "engine/Component.h"
#include "engine/Ref.h"

class ToggleShadowVisibility : public engine::Component {
public:
    engine::Ref<engine::GameObject> shadow;
    /// Seconds after each activation.
    float delay = 0;

    /// Activates the shadow (invoked by name after `delay`).
    void DelayedActive();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};
