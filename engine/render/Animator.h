#pragma once
// Animator: runs an AnimatorController on its object, playing each state's clip on the object's
// Animation component.
//
// Parameters are set at any time; transitions are checked once per frame in LateUpdate (so a
// trigger set during Update is answered in the same frame), at most one transition per frame.
// A trigger stays set until a transition consumes it or ResetTrigger clears it. A transition
// into the current state is taken only when a trigger asks for it (which restarts the clip).
// Unknown parameter names log a warning and change nothing.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/render/AnimatorController.h"

namespace engine {

class Animation;

class Animator : public Component {
public:
    /// Installs a state table; parameters take their defaults, the default state is entered at the
    /// next evaluation.
    void SetController(AnimatorControllerPtr controller);
    const AnimatorControllerPtr& runtimeAnimatorController() const { return controller_; }

    const std::vector<AnimatorControllerParameter>& parameters() const;
    int parameterCount() const { return static_cast<int>(parameters().size()); }

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;

    /// Enters a state at once (its clip restarts). Unknown states log a warning.
    void Play(std::string_view stateName);
    /// "" before the first state was entered.
    const std::string& currentState() const { return current_; }
    bool IsInState(std::string_view name) const { return current_ == name; }

    void LateUpdate() override;

private:
    struct Value {
        float f = 0;
        int i = 0;
        bool b = false;
    };
    /// -1 when missing; warns when `action` is given.
    int IndexOf(std::string_view name, const char* action) const;
    bool Holds(const AnimatorCondition& c) const;
    void Enter(const AnimatorState& state);

    AnimatorControllerPtr controller_;
    std::vector<Value> values_;
    std::string current_;
    bool warnedNoAnimation_ = false;
};

}  // namespace engine
