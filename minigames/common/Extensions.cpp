/*
 * Searches and edits the scene-object hierarchy and supplies small number, colour and vector
 * helpers. The two descendant searches reject a null start, then share one recursive walk and
 * differ only in the predicate they hand it. The lazy child walk is a coroutine that holds a Ref,
 * because its object may be destroyed between two steps. The adjusters change their own by-value
 * copy, so the caller's colour or vector stays as it was.
 */
#include "minigames/common/Extensions.h"

#include "engine/render/Animator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace Marrowind {
namespace {

// Tests a child before its subtree, and the subtree before the next sibling: with children A
// (holding X) and X, the X under A is returned. Recursion goes as deep as the hierarchy.
template <typename Matches>
engine::Transform* FindDepthFirst(const engine::Transform* transform, const Matches& matches) {
    for (engine::Transform* child : transform->children()) {
        if (matches(*child)) return child;
        if (child->childCount() > 0) {
            if (engine::Transform* found = FindDepthFirst(child, matches)) return found;
        }
    }
    return nullptr;
}

// The body runs only once the caller iterates, so the null error is logged then. `missing` is
// passed separately because an empty Ref could also mean an object destroyed before the first
// step.
Marrowind::Generator<engine::GameObject*> ChildWalk(engine::Ref<engine::GameObject> object, bool missing) {
    if (missing) Debug::LogError("[Extensions] GetChildren needs an object.");
    for (int i = 0;; ++i) {
        // Looked up again on each step, since the caller may destroy the object while the walk is
        // suspended.
        engine::GameObject* go = object.get();
        engine::Transform* child = go ? go->transform()->GetChild(i) : nullptr;
        if (child == nullptr) co_return;
        co_yield child->gameObject();
    }
}

}  // namespace

void Extensions::LogMissingObject(const char* operation) {
    Debug::LogErrorCat("[Extensions] ", operation, " needs an object.");
}

Marrowind::Generator<engine::GameObject*> Extensions::GetChildren(engine::GameObject* object) {
    return ChildWalk(engine::Ref<engine::GameObject>(object), object == nullptr);
}

engine::GameObject* Extensions::GetChildFirst(engine::GameObject* object) {
    if (object == nullptr) {
        LogMissingObject("GetChildFirst");
        return nullptr;
    }
    engine::Transform* first = object->transform()->GetChild(0);
    if (first == nullptr) {
        Debug::LogErrorCat("[Extensions] GetChildFirst: \"", object->name(), "\" has no children.");
        return nullptr;
    }
    return first->gameObject();
}

engine::Transform* Extensions::RemoveAllChildren(engine::Transform* transform, bool useImmediate) {
    // Null is handed back without a log, unlike in the searches below.
    if (transform == nullptr) return nullptr;
    // A copy: destroying at once takes each child out of the live list.
    const std::vector<engine::Transform*> children = transform->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (useImmediate)
            engine::Object::DestroyImmediate((*it)->gameObject());
        else
            engine::Object::Destroy((*it)->gameObject());
    }
    return transform;
}

engine::Transform* Extensions::FindChildRecursive(engine::Transform* transform, std::string_view name) {
    if (transform == nullptr) {
        LogMissingObject("FindChildRecursive");
        return nullptr;
    }
    // Capturing the view is enough: the search finishes before this call returns.
    return FindDepthFirst(transform, [name](const engine::Transform& t) { return t.name() == name; });
}

engine::Transform* Extensions::FindChildWithTag(engine::Transform* transform, std::string_view tag) {
    if (transform == nullptr) {
        LogMissingObject("FindChildWithTag");
        return nullptr;
    }
    return FindDepthFirst(transform,
                          [tag](const engine::Transform& t) { return t.gameObject()->CompareTag(tag); });
}

int Extensions::ToInt(float value) {
    // NaN has to go first: it fails both range checks below and would reach the cast, which is
    // undefined for it.
    if (std::isnan(value)) return 0;
    // Compared in double: every int is exact there, and the float cast below stays defined.
    const double v = value;
    if (v <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    // The largest int, 2147483647, has no exact float; an input of 2147483648.0f is caught here
    // and gives 2147483647.
    if (v >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(v);
}

// The upper bound is applied last: 5 with bounds 10 and 0 becomes 10, then 0. std::clamp would be
// undefined for such bounds.
int Extensions::Clamp(int value, int lowerBound, int upperBound) {
    return std::min(std::max(value, lowerBound), upperBound);
}

// The lower bound is tested first, so reversed bounds behave unlike the int overload: 5 with
// bounds 10 and 0 gives 10. NaN passes both tests and comes back unchanged.
float Extensions::Clamp(float value, float lowerBound, float upperBound) {
    if (value < lowerBound) return lowerBound;
    if (value > upperBound) return upperBound;
    return value;
}

// The limit is inclusive, so a precision of 0 still accepts equal finite values; a NaN operand
// gives false.
bool Extensions::AlmostEquals(float float1, float float2, float precision) {
    return std::fabs(float1 - float2) <= precision;
}

engine::Color Extensions::AdjustR(engine::Color color, float value) {
    color.r = value;
    return color;
}
engine::Color Extensions::AdjustG(engine::Color color, float value) {
    color.g = value;
    return color;
}
engine::Color Extensions::AdjustB(engine::Color color, float value) {
    color.b = value;
    return color;
}
engine::Color Extensions::AdjustA(engine::Color color, float value) {
    color.a = value;
    return color;
}

engine::Vector3 Extensions::AdjustX(engine::Vector3 vector, float value) {
    vector.x = value;
    return vector;
}
engine::Vector3 Extensions::AdjustY(engine::Vector3 vector, float value) {
    vector.y = value;
    return vector;
}
engine::Vector3 Extensions::AdjustZ(engine::Vector3 vector, float value) {
    vector.z = value;
    return vector;
}
engine::Vector2 Extensions::AdjustX(engine::Vector2 vector, float value) {
    vector.x = value;
    return vector;
}
engine::Vector2 Extensions::AdjustY(engine::Vector2 vector, float value) {
    vector.y = value;
    return vector;
}

// Scans the parameter list on each call and keeps no cache.
bool Extensions::ContainsParam(const engine::Animator* animator, std::string_view paramName) {
    if (!animator) return false;
    for (const auto& p : animator->parameters())
        if (p.name == paramName) return true;
    return false;
}

}  // namespace Marrowind
