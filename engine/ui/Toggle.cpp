/*
 * Holds an on/off state whose changes from clicks and code all pass through Set. Set may refuse on
 * the group's behalf, then stores the state, updates the graphic, lets the group turn the others
 * off and raises the event last.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetIsOn(bool value) {
    Set(value, true);
}
void Toggle::SetIsOnWithoutNotify(bool value) {
    Set(value, false);
}

void Toggle::Set(bool value, bool notify) {
    if (value == isOn_) return;
    // Within a group that must keep a choice, the chosen toggle cannot be turned off alone.
    ToggleGroup* group = group_.get();
    // When another toggle takes over, it has already stored its own state, so two are on and the
    // old one may switch off.
    if (!value && group && !group->allowSwitchOff && group->ActiveToggles().size() == 1 &&
        group->ActiveToggles().front() == this && isActiveAndEnabled())
        return;
    isOn_ = value;
    ShowGraphic();
    if (isOn_ && group) group->NotifyToggleOn(this);
    if (notify) onValueChanged.Raise(isOn_);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.get()) g->SetEnabled(isOn_);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.get()) old->UnregisterToggle(this);
    group_ = group;
    if (group) {
        // Registering first makes the newcomer count among the active toggles, which lets the
        // previous choice turn off.
        group->RegisterToggle(this);
        if (isOn_) group->NotifyToggleOn(this);
    }
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowGraphic();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
}

}  // namespace engine
