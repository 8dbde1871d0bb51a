#pragma once
// ToggleGroup: at most one of its toggles is on. Unless allowSwitchOff, clicking the toggle that
// is on leaves it on, so one always stays chosen once one was.
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    /// Turns every other registered toggle off (raising their onValueChanged).
    void NotifyToggleOn(Toggle* toggle);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff();

private:
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
