#include "characters/ToggleShadowVisibility.h"
void ToggleShadowVisibility::DelayedActive() {}
void ToggleShadowVisibility::Awake() {}
void ToggleShadowVisibility::OnEnable() {}
void ToggleShadowVisibility::OnDisable() {}
void ToggleShadowVisibility::OnDestroy() {}
