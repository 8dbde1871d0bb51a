#pragma once
// Transform: placement of a GameObject relative to its parent (local position, rotation,
// scale) and its place in the hierarchy. World values are derived through the parent chain;
// scale is combined per axis (non-uniform scale under rotation is not sheared).
//
// World values are cached: a change of a local value or of the parent marks this transform and
// its subtree stale, and the next read recomputes them from the parent's (itself brought up to
// date first). Invariant: a stale transform has only stale descendants, so marking stops at the
// first one already stale. Reads and writes on the main thread only.
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Quaternion.h"
#include "engine/Vector3.h"

namespace engine {

class Transform : public Component {
public:
    Transform() = default;
    ~Transform() override;

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) {
        localPosition_ = p;
        MarkStale();
    }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q) {
        localRotation_ = q.normalized();
        MarkStale();
    }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) {
        localRotation_ = Quaternion::Euler(degrees);
        MarkStale();
    }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) {
        localScale_ = s;
        MarkStale();
    }

    /// World position.
    Vector3 position() const {
        if (stale_) Refresh();
        return worldPosition_;
    }
    void SetPosition(Vector3 world);
    Quaternion rotation() const {
        if (stale_) Refresh();
        return worldRotation_;
    }
    void SetRotation(Quaternion world);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    /// World scale (product of the local scales up the chain).
    Vector3 lossyScale() const {
        if (stale_) Refresh();
        return worldScale_;
    }

    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 forward() const { return rotation() * Vector3::forward(); }

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    void Translate(Vector3 delta) { SetPosition(position() + delta); }
    /// Rotates by Euler degrees about the local axes.
    void Rotate(Vector3 eulerDegrees) { SetLocalRotation(localRotation_ * Quaternion::Euler(eulerDegrees)); }

    // --- Hierarchy ---------------------------------------------------------------------
    Transform* parent() const { return parent_; }
    /// Reparents; with `worldPositionStays` the world placement is kept, else the local one.
    /// Null makes it a root of its scene. A parent inside this object's own subtree is refused.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const { return static_cast<int>(children_.size()); }
    /// Child by index; null when out of range.
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// A direct child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* other) const;

private:
    friend class GameObject;
    friend class Engine;
    void DetachFromParent();
    /// This transform and every descendant not stale yet become stale.
    void MarkStale() {
        if (!stale_) MarkSubtreeStale();
    }
    void MarkSubtreeStale();
    /// Recomputes the world values from the parent's.
    void Refresh() const;

    Vector3 localPosition_{};
    Quaternion localRotation_ = Quaternion::identity();
    Vector3 localScale_ = Vector3::one();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;

    // World values, valid while !stale_.
    mutable Vector3 worldPosition_{};
    mutable Quaternion worldRotation_ = Quaternion::identity();
    mutable Vector3 worldScale_ = Vector3::one();
    mutable bool stale_ = true;
};

}  // namespace engine
