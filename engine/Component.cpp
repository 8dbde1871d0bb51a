/*
 * Gives components their view of the owning object and forwards scheduling to the current engine.
 * Delayed calls and routines are not stored here: each request passes `this` as the owner, and the
 * engine finds them again by that pointer, by name or by handle. The object accessors tolerate a
 * component that has no object.
 */
#include "engine/Component.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Transform.h"

namespace engine {

Component::~Component() = default;

Transform* Component::transform() const {
    return gameObject_ ? gameObject_->transform() : nullptr;
}

const std::string& Component::name() const {
    // Static, so the returned reference stays valid when there is no object to borrow a name from.
    static const std::string none;
    return gameObject_ ? gameObject_->name() : none;
}

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    // Stored before the engine is told, so isActiveAndEnabled already answers with the new value
    // during OnEnabledChanged.
    enabled_ = value;
    if (gameObject_ && !destroyed_) Engine::Current().OnEnabledChanged(this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::Invoke(std::string_view methodName, float delaySeconds, std::function<void()> fn) {
    // A repeat of 0 marks a one-shot call. The name is copied into a string, so the caller's view
    // need not outlive this call.
    Engine::Current().AddInvoke(this, std::string(methodName), delaySeconds, 0.0f, std::move(fn));
}

void Component::InvokeRepeating(std::string_view methodName, float delaySeconds, float repeatSeconds,
                                std::function<void()> fn) {
    Engine::Current().AddInvoke(this, std::string(methodName), delaySeconds, repeatSeconds, std::move(fn));
}

void Component::CancelInvoke(std::string_view methodName) {
    std::string n(methodName);
    Engine::Current().CancelInvokes(this, &n);
}

void Component::CancelInvoke() {
    // A null name matches the component's calls whatever their name; the overload above passes a
    // pointer to one.
    Engine::Current().CancelInvokes(this, nullptr);
}

bool Component::IsInvoking(std::string_view methodName) const {
    std::string n(methodName);
    return Engine::Current().HasInvoke(this, &n);
}

bool Component::IsInvoking() const {
    return Engine::Current().HasInvoke(this, nullptr);
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    return Engine::Current().StartRoutine(this, std::move(routine));
}

void Component::StopCoroutine(const RoutineHandle& handle) {
    Engine::Current().StopRoutine(handle);
}

void Component::StopAllCoroutines() {
    Engine::Current().StopRoutines(this);
}

}  // namespace engine
