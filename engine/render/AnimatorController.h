#pragma once
// AnimatorController: the shared state table an Animator runs — parameters, states (each plays
// one clip on the object's Animation) and transitions guarded by parameter conditions.
//
//   auto ctl = std::make_shared<AnimatorController>();
//   ctl->parameters = {{"Jump", AnimatorControllerParameterType::Trigger}};
//   ctl->states = {{"Idle", "idle"}, {"Jump", "jump", "Idle"}};   // Jump returns to Idle
//   ctl->transitions = {{"", "Jump", {{AnimatorConditionMode::If, "Jump"}}}};
//   ctl->defaultState = "Idle";
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Trigger;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

/// If: a bool or trigger is set. IfNot: a bool is clear. Greater / Less: a float or int against
/// the threshold. Equals / NotEqual: an int against the threshold.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0;
};

struct AnimatorState {
    std::string name;
    /// The Animation clip the state plays; "" = a clip named like the state.
    std::string clip;
    /// Entered when the clip stops by itself (a Once clip reaching its end); "" = stay.
    std::string next;
};

struct AnimatorTransition {
    /// "" = from any state.
    std::string from;
    std::string to;
    /// All must hold; triggers among them are consumed when the transition is taken.
    std::vector<AnimatorCondition> conditions;
};

struct AnimatorController {
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorState> states;
    /// Checked in order; the first that holds is taken.
    std::vector<AnimatorTransition> transitions;
    /// Entered when the Animator starts; "" = the first state.
    std::string defaultState;

    const AnimatorState* FindState(std::string_view name) const {
        for (auto& s : states)
            if (s.name == name) return &s;
        return nullptr;
    }
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace engine
