#pragma once
// Component: behaviour attached to a GameObject.
//
// Lifecycle contract (each step is a virtual method; override only what you need):
//
//   Awake      once, when the component first exists on an active object. For an object
//              created inactive, at its first activation. Components added while a template or
//              scene is being built are awoken together when the build ends, after every field
//              the builder set, parents before children, in the order they were added.
//   OnEnable   after Awake, and each time the component becomes enabled while its object is
//              active in the hierarchy.
//   Start      once, before the component's first Update, after every Awake of the same build.
//              Runs at the start of the next frame's update stage (see Engine.h for the order).
//   Update     every frame while enabled and active in the hierarchy.
//   LateUpdate every frame, after all Updates, tweens and delayed calls of the frame.
//   OnDisable  when the component is disabled or its object leaves the active hierarchy, and
//              before OnDestroy if it was enabled then.
//   OnDestroy  once, when the component or its object is destroyed, only if it was awoken.
//
// Routines (coroutines) end when the component is destroyed, its object is deactivated, or it
// stops them; their frames are freed then. Disabling the component alone does not stop them.
// Delayed calls by name (Invoke) keep their schedule through deactivation and end with the
// component's destruction or CancelInvoke.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/Ref.h"

namespace engine {

class GameObject;
class Transform;
class Routine;
class RoutineHandle;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    /// The object's name.
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    /// Enabled, and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // --- Delayed calls by name -------------------------------------------------------------
    /// Calls `fn` after `delaySeconds` (game time), keyed by `methodName` for CancelInvoke.
    void Invoke(std::string_view methodName, float delaySeconds, std::function<void()> fn);
    /// Calls `fn` after `delaySeconds`, then every `repeatSeconds`.
    void InvokeRepeating(std::string_view methodName, float delaySeconds, float repeatSeconds,
                         std::function<void()> fn);
    void CancelInvoke(std::string_view methodName);
    void CancelInvoke();
    bool IsInvoking(std::string_view methodName) const;
    bool IsInvoking() const;

    // --- Routines --------------------------------------------------------------------------
    /// Starts a coroutine owned by this component. It runs at once up to its first suspension.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();

    // --- Lifecycle steps (called by the engine only) ---------------------------------------
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Engine;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not run since
    bool destroyed_ = false;
};

}  // namespace engine

#include "engine/GameObject.h"  // the templates above need GameObject's definition

namespace engine {
template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}
}  // namespace engine
