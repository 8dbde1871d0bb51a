#include "characters/KeepUnder.h"
bool KeepUnder::Target::IsVisible() const {
    return {};
}
void KeepUnder::FindAndSetShadowTarget() {}
void KeepUnder::Awake() {}
void KeepUnder::OnEnable() {}
void KeepUnder::Update() {}
void KeepUnder::ChooseTarget() {}
void KeepUnder::PlaceShadow() {}
void KeepUnder::Step() {}
