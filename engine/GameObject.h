#pragma once
// GameObject: a named node of the scene hierarchy that owns its components. Its Transform is
// always its first component. Objects are created into the scene being built, else the active one.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Object.h"

namespace engine {

class Component;
class Transform;
class Engine;

class GameObject : public Object {
public:
    /// Creates an active object (under `parent` when given, keeping local placement at zero).
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    /// The same with a transform subclass, e.g. Create<RectTransform>("Panel", canvas).
    template <class TTransform>
    static GameObject* Create(std::string name, Transform* parent = nullptr) {
        return CreateWith(std::make_unique<TTransform>(), std::move(name), parent);
    }
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    int layer() const { return layer_; }
    void SetLayer(int l) { layer_ = l; }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(std::string_view t) const { return tag_ == t; }

    Transform* transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    /// Active itself and every parent active. Kept until an object anywhere is switched on or
    /// off, given another parent or destroyed.
    bool activeInHierarchy() const;
    void SetActive(bool value);
    /// Some object's activity, parent or life changed: answers of activeInHierarchy kept so far
    /// are stale.
    static void HierarchyChanged();

    /// The scene the object belongs to (a scene handle of SceneManager; 0 when none).
    int sceneHandle() const { return sceneHandle_; }

    template <class T, class... A>
    T* AddComponent(A&&... args) {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && ComponentAlive(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && ComponentAlive(c.get())) out.push_back(t);
        return out;
    }
    /// Depth-first, this object first; inactive objects only with `includeInactive`.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        Walk(includeInactive, [&](const GameObject* go) {
            found = go->GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        Walk(includeInactive, [&](const GameObject* go) {
            for (T* t : go->GetComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    /// This object, then its parents.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* go = this; go; go = go->Parent())
            if (T* t = go->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// First active object with that name in any loaded scene, in hierarchy order.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    /// Every live object of the loaded scenes that has a T, in hierarchy order.
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> out;
        for (GameObject* root : AllRoots())
            for (T* t : root->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
        return out;
    }
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false) {
        for (GameObject* root : AllRoots())
            if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    /// The root objects of every loaded scene, scenes in load order.
    static std::vector<GameObject*> AllRoots();

    /// Visits this object and its descendants depth-first (skipping inactive subtrees unless
    /// `includeInactive`); the visitor returns false to stop.
    void Walk(bool includeInactive, const std::function<bool(const GameObject*)>& visit) const;

private:
    friend class Engine;
    friend class Transform;
    friend class Component;
    friend class Object;

    GameObject() = default;
    static GameObject* CreateWith(std::unique_ptr<Transform> transform, std::string name, Transform* parent);
    void Attach(std::unique_ptr<Component> c);
    GameObject* Parent() const;
    static bool ComponentAlive(const Component* c);
    bool WalkImpl(bool includeInactive, const std::function<bool(const GameObject*)>& visit) const;

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool destroyed_ = false;
    // Every parent and this one active (by activeSelf), as of hierarchy change `activeEpoch_`.
    mutable bool chainActive_ = false;
    mutable uint64_t activeEpoch_ = 0;
    bool ChainActive() const;
    int sceneHandle_ = 0;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
