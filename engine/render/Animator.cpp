/*
 * Runs a state table on one object. The setters only write slots in values_; LateUpdate reads them
 * later, picks at most one state to enter, and Enter restarts that state's clip on the object's
 * Animation. values_ runs parallel to the controller's parameter list, so an index from IndexOf
 * serves both. The current state is kept by name, and an empty name means that none has been
 * entered yet.
 */
#include "engine/render/Animator.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/Animation.h"

namespace engine {

namespace {
using Type = AnimatorControllerParameterType;
const std::vector<AnimatorControllerParameter> NO_PARAMETERS;
}  // namespace

// Clearing current_ makes the next LateUpdate enter the default state, even when the same
// controller is installed again. A null controller leaves the parameter list empty, so lookups by
// name then miss.
void Animator::SetController(AnimatorControllerPtr controller) {
    controller_ = std::move(controller);
    values_.clear();
    current_.clear();
    if (!controller_) return;
    // One slot per parameter, in the same order and whatever its type. A Trigger starts from
    // defaultBool, so it can begin already set.
    for (auto& p : controller_->parameters) values_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
    // Conditions are checked every frame; a bad name is reported once, here, and never holds.
    for (auto& t : controller_->transitions)
        for (auto& c : t.conditions)
            if (IndexOf(c.parameter, nullptr) < 0)
                Log::Warning("[Animator] Transition to '" + t.to + "' tests unknown parameter '" +
                             c.parameter + "'");
}

const std::vector<AnimatorControllerParameter>& Animator::parameters() const {
    return controller_ ? controller_->parameters : NO_PARAMETERS;
}

// The first match wins, so a later parameter of the same name cannot be reached. Checks that run
// every frame pass a null action to stay quiet.
int Animator::IndexOf(std::string_view name, const char* action) const {
    const auto& params = parameters();
    for (size_t i = 0; i < params.size(); ++i)
        if (params[i].name == name) return static_cast<int>(i);
    if (!action) return -1;
    Log::Warning(std::string("[Animator] ") + action + ": parameter '" + std::string(name) +
                 "' does not exist on '" + gameObject()->name() + "'");
    return -1;
}

// Triggers and bools share the b field, and the type is not checked here.
void Animator::SetTrigger(std::string_view name) {
    if (int i = IndexOf(name, "SetTrigger"); i >= 0) values_[static_cast<size_t>(i)].b = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (int i = IndexOf(name, "ResetTrigger"); i >= 0) values_[static_cast<size_t>(i)].b = false;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (int i = IndexOf(name, "SetBool"); i >= 0) values_[static_cast<size_t>(i)].b = value;
}
bool Animator::GetBool(std::string_view name) const {
    int i = IndexOf(name, "GetBool");
    return i >= 0 && values_[static_cast<size_t>(i)].b;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (int i = IndexOf(name, "SetFloat"); i >= 0) values_[static_cast<size_t>(i)].f = value;
}
float Animator::GetFloat(std::string_view name) const {
    int i = IndexOf(name, "GetFloat");
    return i >= 0 ? values_[static_cast<size_t>(i)].f : 0.0f;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (int i = IndexOf(name, "SetInteger"); i >= 0) values_[static_cast<size_t>(i)].i = value;
}
int Animator::GetInteger(std::string_view name) const {
    int i = IndexOf(name, "GetInteger");
    return i >= 0 ? values_[static_cast<size_t>(i)].i : 0;
}

// An unknown parameter fails the condition even for IfNot and NotEqual, so a misspelt name blocks
// its transition instead of opening it.
bool Animator::Holds(const AnimatorCondition& c) const {
    int i = IndexOf(c.parameter, nullptr);
    if (i < 0) return false;
    const Value& v = values_[static_cast<size_t>(i)];
    Type type = parameters()[static_cast<size_t>(i)].type;
    // Integers are compared as floats: 3 with Greater and a threshold of 2.5 holds.
    float number = type == Type::Float ? v.f : static_cast<float>(v.i);
    switch (c.mode) {
        case AnimatorConditionMode::If:
            return v.b;
        case AnimatorConditionMode::IfNot:
            return !v.b;
        case AnimatorConditionMode::Greater:
            return number > c.threshold;
        case AnimatorConditionMode::Less:
            return number < c.threshold;
        case AnimatorConditionMode::Equals:
            // The cast drops the fraction, so a threshold of 2.9 equals the integer 2.
            return v.i == static_cast<int>(c.threshold);
        case AnimatorConditionMode::NotEqual:
            return v.i != static_cast<int>(c.threshold);
    }
    return false;
}

// Acts at once and leaves triggers as they are. Called before the first LateUpdate, it takes the
// place of the default state.
void Animator::Play(std::string_view stateName) {
    const AnimatorState* s = controller_ ? controller_->FindState(stateName) : nullptr;
    if (!s) {
        Log::Warning("[Animator] No state '" + std::string(stateName) + "' on '" + gameObject()->name() +
                     "'");
        return;
    }
    Enter(*s);
}

void Animator::Enter(const AnimatorState& state) {
    // Set before the Animation is looked up, so states and transitions keep working on an object
    // that has none.
    current_ = state.name;
    Animation* animation = GetComponent<Animation>();
    if (!animation) {
        if (!warnedNoAnimation_)
            Log::Warning("[Animator] '" + gameObject()->name() + "' has no Animation to play state '" +
                         state.name + "'");
        warnedNoAnimation_ = true;
        return;
    }
    const std::string& clip = state.clip.empty() ? state.name : state.clip;
    // Stop comes first so that entering a state whose clip is already running begins it again.
    animation->Stop(clip);
    animation->Play(clip);
}

// Tries three things in order, and entering a state ends the work for this frame: first entry,
// transitions, then the follower of a finished clip. A transition that holds as the clip ends
// therefore wins over next.
void Animator::LateUpdate() {
    if (!controller_ || controller_->states.empty()) return;
    if (current_.empty()) {
        const AnimatorState* start = controller_->defaultState.empty()
                                         ? &controller_->states.front()
                                         : controller_->FindState(controller_->defaultState);
        if (!start) {
            Log::Warning("[Animator] Default state '" + controller_->defaultState + "' does not exist on '" +
                         gameObject()->name() + "'");
            start = &controller_->states.front();
        }
        Enter(*start);
        // Transitions wait for the next frame; a trigger set before this first entry stays set
        // until then.
        return;
    }
    for (const auto& t : controller_->transitions) {
        if (!t.from.empty() && t.from != current_) continue;
        // With no conditions holds stays true, so such a transition is taken as soon as its from
        // state matches, unless it leads to the current state.
        bool hasTrigger = false, holds = true;
        for (const auto& c : t.conditions) {
            int i = IndexOf(c.parameter, nullptr);
            if (i >= 0 && parameters()[static_cast<size_t>(i)].type == Type::Trigger) hasTrigger = true;
            if (!Holds(c)) {
                holds = false;
                break;
            }
        }
        // Without the trigger test, a transition from any state guarded by a bool would re-enter
        // its own target, restarting the clip on every frame the bool stays true.
        if (!holds || (t.to == current_ && !hasTrigger)) continue;
        const AnimatorState* target = controller_->FindState(t.to);
        if (!target) {
            Log::Warning("[Animator] Transition to missing state '" + t.to + "' on '" + gameObject()->name() +
                         "'");
            continue;
        }
        // Triggers are cleared only once the target is known to exist, so a transition skipped
        // above leaves them for later ones. Triggers this transition does not test stay set.
        for (const auto& c : t.conditions) {
            int i = IndexOf(c.parameter, nullptr);
            if (i >= 0 && parameters()[static_cast<size_t>(i)].type == Type::Trigger)
                values_[static_cast<size_t>(i)].b = false;
        }
        Enter(*target);
        return;
    }
    // A finished clip moves on to the state's follower.
    const AnimatorState* s = controller_->FindState(current_);
    if (s && !s->next.empty()) {
        Animation* animation = GetComponent<Animation>();
        const std::string& clip = s->clip.empty() ? s->name : s->clip;
        // Not playing counts as finished, so a clip stopped by other code also leads on to next.
        // The clip name must be chosen as in Enter, or the wrong clip would be asked about.
        if (animation && !animation->IsPlaying(clip)) {
            if (const AnimatorState* next = controller_->FindState(s->next)) Enter(*next);
        }
    }
}

}  // namespace engine
