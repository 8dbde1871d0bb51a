/*
 * Keeps references to its toggles and enforces the single choice by calling back into their
 * SetIsOn. Toggles register themselves and report when they turn on.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (!toggle) return;
    for (auto& t : toggles_)
        if (t.get() == toggle) return;
    toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    // Also sweeps out references whose toggle is gone.
    std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return !t || t.get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle) {
    // SetIsOn raises events whose listeners may join or leave the group, so the loop runs over a
    // copy.
    auto copy = toggles_;
    for (auto& t : copy)
        if (Toggle* other = t.get(); other && other != toggle && other->isOn()) other->SetIsOn(false);
}

bool ToggleGroup::AnyTogglesOn() const {
    for (auto& t : toggles_)
        if (Toggle* x = t.get(); x && x->isOn()) return true;
    return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& t : toggles_)
        if (Toggle* x = t.get(); x && x->isOn()) out.push_back(x);
    return out;
}

void ToggleGroup::SetAllTogglesOff() {
    // Turning everything off is asked for explicitly, so the keep-one rule steps aside.
    bool keep = allowSwitchOff;
    // Toggle::Set reads this flag and would otherwise refuse to turn off the last active toggle.
    allowSwitchOff = true;
    auto copy = toggles_;
    for (auto& t : copy)
        if (Toggle* x = t.get()) x->SetIsOn(false);
    allowSwitchOff = keep;
}

}  // namespace engine
