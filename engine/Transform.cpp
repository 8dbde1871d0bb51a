/*
 * Derives world placement from local values through the parent chain and edits the parent/child
 * links. Setters take world values back to local space through the parent and then mark the
 * subtree stale, while reads of a stale transform go through Refresh, which pulls the parent up to
 * date first. Reparenting and detaching share the same two links, parent_ and the parent's
 * children_, which have to change together. Transforms refer to each other by plain pointers and
 * none is deleted here.
 */
#include "engine/Transform.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

namespace {
// Per-axis division in which a zero divisor gives 0 instead of infinity or NaN: (6, 5, 1) by (2,
// 0, 1) gives (3, 0, 1). An axis flattened by a zero scale therefore cannot be recovered, but it
// does not poison later arithmetic.
Vector3 Divide(Vector3 a, Vector3 b) {
    auto safe = [](float n, float d) { return d == 0 ? 0.0f : n / d; };
    return {safe(a.x, b.x), safe(a.y, b.y), safe(a.z, b.z)};
}
}  // namespace

Transform::~Transform() = default;

// Marks this transform even when it is stale already, whereas the children go through MarkStale
// and stop at the first stale one.
void Transform::MarkSubtreeStale() {
    stale_ = true;
    for (Transform* c : children_) c->MarkStale();
}

void Transform::Refresh() const {
    if (parent_) {
        // The same arithmetic as parent->TransformPoint(localPosition_), on the parent's cache.
        const Vector3 parentPosition = parent_->position();
        // The position() call above has already refreshed a stale parent, and through it any stale
        // ancestors, so these reads come from its cache. With a parent at x = 10, scale 2 and no
        // rotation, a local x of 1 ends up at world x = 12.
        const Quaternion parentRotation = parent_->rotation();
        const Vector3 parentScale = parent_->lossyScale();
        worldPosition_ = parentPosition + parentRotation * Vector3::Scale(parentScale, localPosition_);
        worldRotation_ = parentRotation * localRotation_;
        worldScale_ = Vector3::Scale(parentScale, localScale_);
    } else {
        worldPosition_ = localPosition_;
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
    }
    stale_ = false;
}

// Only the parent's world values are needed, so this transform's own rotation and scale do not
// affect the result.
void Transform::SetPosition(Vector3 world) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
    MarkStale();
}

void Transform::SetRotation(Quaternion world) {
    // Refresh multiplies the parent rotation by the local one, so the parent's inverse on the left
    // cancels it. Normalizing keeps rounding errors from building up over repeated sets.
    localRotation_ = (parent_ ? parent_->rotation().inverse() * world : world).normalized();
    MarkStale();
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    return position() + rotation() * Vector3::Scale(lossyScale(), local);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // Undoes TransformPoint in reverse order: translation, then rotation, then scale.
    return Divide(rotation().inverse() * (world - position()), lossyScale());
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // A cycle would make the walks up the parent chain, such as root() and Refresh, run forever.
    if (newParent && (newParent == this || newParent->IsChildOf(this))) {
        Log::Error("[Transform] Cannot parent " + name() + " under its own child");
        return;
    }
    // Everything that depends on the old parent is read before detaching; afterwards the same
    // calls would answer for an unparented object.
    GameObject* go = gameObject();
    bool wasActive = go->activeInHierarchy();
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    int oldScene = go->sceneHandle_;

    DetachFromParent();
    parent_ = newParent;
    GameObject::HierarchyChanged();
    if (newParent) {
        newParent->children_.push_back(this);
        go->sceneHandle_ = newParent->gameObject()->sceneHandle_;
    }
    // A fresh parent: the cached world values of this subtree mean nothing now, whatever its
    // descendants were marked.
    MarkSubtreeStale();
    if (worldPositionStays) {
        // Position and rotation are solved against the new parent. The scale is divided by the
        // parent's world scale, so a world scale of 4 under a parent scaled by 2 becomes a local
        // scale of 2.
        SetPosition(worldPos);
        SetRotation(worldRot);
        localScale_ = newParent ? Divide(worldScale, newParent->lossyScale()) : worldScale;
        MarkSubtreeStale();
    }
    // The engine is told last, when links, scene handle and local values are final. The activity
    // callback is needed only if the move changed the effective active state.
    Engine& e = Engine::Current();
    e.RootsChanged(go, oldScene);
    if (wasActive != go->activeInHierarchy()) e.OnActiveChanged(go, wasActive);
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
    GameObject::HierarchyChanged();
    MarkSubtreeStale();
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

// The range check comes before the cast, since a negative index would turn into a huge size_t.
Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (!parent_) {
        // Roots have no parent list, so their index is looked up in the scene's root list, with 0
        // when the object is not found there.
        auto roots = Engine::Current().SceneRoots(gameObject()->sceneHandle());
        auto it = std::find(roots.begin(), roots.end(), gameObject());
        return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
    }
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;  // root order follows creation order
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // Clamped after the removal, against the shortened list: moving A to 2 in A, B, C leaves B, C
    // and inserts at 2, giving B, C, A.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    // The full size is one past the last valid slot, and the clamp in SetSiblingIndex brings it
    // down.
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

// Walks one name per step: "Panel/Button" looks for Panel here, then Button under it. The first
// living match is taken without backtracking, so a second Panel is not tried if the first has no
// Button. An empty path returns this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : current->children_)
            if (c->gameObject()->IsAlive() && c->name() == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

// The walk starts at this transform, so it counts as a child of itself; a null argument gives
// false.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

}  // namespace engine
