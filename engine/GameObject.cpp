/*
 * Builds objects, hands their ownership to the current Engine, and answers activity and search
 * queries by following Transform links. Activity is cached per object against one global counter:
 * HierarchyChanged bumps it, and the next query recomputes the flag through the parents. Searches
 * walk the scene roots in turn and stop at the first match.
 */
#include "engine/GameObject.h"

#include <atomic>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Transform.h"

namespace engine {

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return CreateWith(std::make_unique<Transform>(), std::move(name), parent);
}

GameObject* GameObject::CreateWith(std::unique_ptr<Transform> transform, std::string name,
                                   Transform* parent) {
    std::unique_ptr<GameObject> go(new GameObject());
    GameObject* raw = go.get();
    raw->name_ = std::move(name);
    Engine& engine = Engine::Current();
    // Ownership moves to the engine here, so only raw is usable afterwards. transform_ is still
    // null during this call; Parent and WalkImpl tolerate that.
    engine.RegisterObject(std::move(go), parent);
    raw->transform_ = transform.get();
    raw->Attach(std::move(transform));
    return raw;
}

GameObject::~GameObject() = default;

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(c));
    Engine::Current().OnComponentAdded(raw);
}

bool GameObject::ComponentAlive(const Component* c) {
    return c->IsAlive();
}

GameObject* GameObject::Parent() const {
    return transform_ && transform_->parent() ? transform_->parent()->gameObject() : nullptr;
}

namespace {
// Counts changes of activity, parents and lives anywhere (objects of worker engines too).
std::atomic<uint64_t> hierarchyEpoch{1};
}  // namespace

void GameObject::HierarchyChanged() {
    hierarchyEpoch.fetch_add(1, std::memory_order_relaxed);
}

bool GameObject::ChainActive() const {
    const uint64_t now = hierarchyEpoch.load(std::memory_order_relaxed);
    // activeEpoch_ starts at 0 and the counter at 1, so the first query computes. If the counter
    // goes from 5 to 6, an answer stored at 5 is recomputed once, then reused until the next bump.
    if (activeEpoch_ != now) {
        const GameObject* parent = Parent();
        chainActive_ = activeSelf_ && (!parent || parent->ChainActive());
        activeEpoch_ = now;
    }
    return chainActive_;
}

bool GameObject::activeInHierarchy() const {
    return ChainActive() && !destroyed_;
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value || destroyed_) return;
    // Read before the flag flips, since the engine needs the old state. The counter must be bumped
    // before OnActiveChanged, or queries made there would get stale answers.
    bool was = activeInHierarchy();
    activeSelf_ = value;
    HierarchyChanged();
    Engine::Current().OnActiveChanged(this, was);
}

void GameObject::Walk(bool includeInactive, const std::function<bool(const GameObject*)>& visit) const {
    WalkImpl(includeInactive, visit);
}

bool GameObject::WalkImpl(bool includeInactive, const std::function<bool(const GameObject*)>& visit) const {
    // True means carry on with the siblings, so a skipped subtree does not end the walk; false
    // unwinds every level. Parents above the starting object are not checked.
    if (destroyed_ || (!includeInactive && !activeSelf_)) return true;
    if (!visit(this)) return false;
    if (!transform_) return true;
    for (Transform* child : transform_->children())
        if (!child->gameObject()->WalkImpl(includeInactive, visit)) return false;
    return true;
}

std::vector<GameObject*> GameObject::AllRoots() {
    std::vector<GameObject*> out;
    Engine& e = Engine::Current();
    for (int h : e.SceneHandles())
        for (GameObject* r : e.SceneRoots(h)) out.push_back(r);
    return out;
}

GameObject* GameObject::Find(std::string_view name) {
    for (GameObject* root : AllRoots()) {
        const GameObject* found = nullptr;
        root->Walk(false, [&](const GameObject* go) {
            if (go->name_ == name) found = go;
            return found == nullptr;
        });
        // The cast only removes the const that Walk added; roots arrive as non-const pointers.
        if (found) return const_cast<GameObject*>(found);
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (GameObject* root : AllRoots()) {
        const GameObject* found = nullptr;
        root->Walk(false, [&](const GameObject* go) {
            if (go->tag_ == tag) found = go;
            return found == nullptr;
        });
        if (found) return const_cast<GameObject*>(found);
    }
    return nullptr;
}

}  // namespace engine
