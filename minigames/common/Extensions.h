#pragma once
// Maker-wide helpers: searches of the scene-object hierarchy, clamping and adjusting of values,
// list picks and comparisons. Stateless; main thread (the random picks use the engine's shared
// random source).
//
// The JSON helpers live in the nested Extensions::JsonHelper (minigames/common/JsonHelper.h),
// kept apart so that only their users pull in the JSON library.
#include <cstddef>
#include <ranges>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Debug.h"
#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "minigames/common/ExtensionsList.h"
#include "minigames/common/Generator.h"

namespace engine {
class Animator;
}

namespace Marrowind {

class Extensions {
public:
    class JsonHelper;

    // ---- The scene-object hierarchy -----------------------------------------------------------
    // The lazy walks read the child list as they go, by position, so a child added before the
    // walk reaches its place is seen. A walk whose object is destroyed ends quietly; a null
    // object is an error (logged) and gives nothing.

    /// Each direct child of the object, in child order (grandchildren are not visited).
    static Marrowind::Generator<engine::GameObject*> GetChildren(engine::GameObject* object);
    /// For each direct child, in order, its component of type T, or null when it has none.
    template <typename T>
    static Marrowind::Generator<T*> GetChildrenComponent(engine::GameObject* object) {
        return ChildComponentWalk<T>(engine::Ref<engine::GameObject>(object), object == nullptr);
    }
    /// The object of child 0. An object without children (or a null one) is an error: logged,
    /// and null comes back.
    static engine::GameObject* GetChildFirst(engine::GameObject* object);
    /// Destroys every child's object, from the last child to the first: at once with
    /// `useImmediate`, otherwise at the engine's end-of-frame destruction. Returns `transform`.
    static engine::Transform* RemoveAllChildren(engine::Transform* transform, bool useImmediate);
    /// Depth-first, pre-order search of the descendants for an exact, case-sensitive name:
    /// children in order, each child's whole subtree before its next sibling. The transform
    /// itself is never compared. Null when nothing matches.
    static engine::Transform* FindChildRecursive(engine::Transform* transform, std::string_view name);
    /// The same search comparing each descendant's tag with `tag`.
    static engine::Transform* FindChildWithTag(engine::Transform* transform, std::string_view tag);

    // ---- Numbers ---------------------------------------------------------------------------

    /// Truncates toward zero (2.9 -> 2, -2.9 -> -2, -0.5 -> 0). A value beyond the int range
    /// gives the nearest end of the range; NaN gives 0.
    static int ToInt(float value);
    /// min(max(value, lowerBound), upperBound): with lowerBound > upperBound the result is always
    /// upperBound.
    static int Clamp(int value, int lowerBound, int upperBound);
    /// Below lowerBound gives lowerBound, otherwise above upperBound gives upperBound, otherwise
    /// value.
    static float Clamp(float value, float lowerBound, float upperBound);
    /// abs(float1 - float2) <= precision.
    static bool AlmostEquals(float float1, float float2, float precision);
    /// True when any parameter of the animator's state table has exactly that name; false for
    /// no animator.
    static bool ContainsParam(const engine::Animator* animator, std::string_view paramName);

    // ---- Colours and vectors: a copy with one channel or component replaced ----------------

    static engine::Color AdjustR(engine::Color color, float value);
    static engine::Color AdjustG(engine::Color color, float value);
    static engine::Color AdjustB(engine::Color color, float value);
    static engine::Color AdjustA(engine::Color color, float value);
    static engine::Vector3 AdjustX(engine::Vector3 vector, float value);
    static engine::Vector3 AdjustY(engine::Vector3 vector, float value);
    static engine::Vector3 AdjustZ(engine::Vector3 vector, float value);
    static engine::Vector2 AdjustX(engine::Vector2 vector, float value);
    static engine::Vector2 AdjustY(engine::Vector2 vector, float value);

    // ---- Lists -------------------------------------------------------------------------------

    /// The same shuffle as ExtensionsList::Shuffle.
    template <std::ranges::random_access_range R>
    requires std::ranges::sized_range<R>
    static void Shuffle(R&& list) { ExtensionsList::Shuffle(std::forward<R>(list)); }

    /// Shallow copy: the same elements in the same order.
    template <typename T>
    static std::vector<T> Clone(const std::vector<T>& list) {
        return list;
    }

    /// The element at a uniform random index (one draw from the engine's random source). The
    /// list must not be empty: an empty one is logged as an error and gives a value-initialised
    /// element, without a draw.
    template <std::ranges::random_access_range R>
    requires std::ranges::sized_range<R>
    static std::ranges::range_value_t<R> Random(const R& list) {
        const auto count = static_cast<int>(std::ranges::size(list));
        if (count == 0) {
            Debug::LogError("[Extensions] Random needs a list with at least one element.");
            return std::ranges::range_value_t<R>{};
        }
        return std::ranges::begin(list)[engine::Random::Range(0, count)];
    }

    /// A uniform random index in [0, count) (one draw). An empty list has no index: logged as an
    /// error, and 0 comes back (after the draw, which the engine makes for an empty range too).
    template <std::ranges::sized_range R>
    static int RandomIndex(const R& list) {
        const auto count = static_cast<int>(std::ranges::size(list));
        if (count == 0) Debug::LogError("[Extensions] RandomIndex needs a list with at least one element.");
        return engine::Random::Range(0, count);
    }

    /// True for the same array or two absent ones; false when exactly one is absent or the
    /// lengths differ; otherwise pairwise ==, in index order, stopping at the first difference.
    template <typename T>
    static bool ArrayEqual(const std::vector<T>* a, const std::vector<T>* b) {
        if (a == b) return true;
        if (a == nullptr || b == nullptr) return false;
        if (a->size() != b->size()) return false;
        for (size_t i = 0; i < a->size(); ++i) {
            if (!((*a)[i] == (*b)[i])) return false;
        }
        return true;
    }
    template <typename T>
    static bool ArrayEqual(const std::vector<T>& a, const std::vector<T>& b) {
        return ArrayEqual(&a, &b);
    }

    /// The same for two-dimensional arrays held as rows: equal only with the same number of rows,
    /// the same length of every row and equal elements, compared rows outer, columns inner. (An
    /// array of 2 rows of 3 never equals one of 3 rows of 2.)
    template <typename T>
    static bool NestedArrayEqual(const std::vector<std::vector<T>>* a, const std::vector<std::vector<T>>* b) {
        if (a == b) return true;
        if (a == nullptr || b == nullptr) return false;
        if (a->size() != b->size()) return false;
        for (size_t i = 0; i < a->size(); ++i) {
            if ((*a)[i].size() != (*b)[i].size()) return false;
        }
        for (size_t i = 0; i < a->size(); ++i) {
            for (size_t j = 0; j < (*a)[i].size(); ++j) {
                if (!((*a)[i][j] == (*b)[i][j])) return false;
            }
        }
        return true;
    }
    template <typename T>
    static bool NestedArrayEqual(const std::vector<std::vector<T>>& a, const std::vector<std::vector<T>>& b) {
        return NestedArrayEqual(&a, &b);
    }

    /// Exchanges two elements; equal indices leave the list untouched. An index outside the
    /// list is logged as an error and nothing moves.
    template <typename T>
    static void Swap(std::vector<T>& list, int firstIndex, int secondIndex) {
        const auto count = static_cast<long long>(list.size());
        if (firstIndex < 0 || secondIndex < 0 || firstIndex >= count || secondIndex >= count) {
            Debug::LogErrorFormat("[Extensions] Swap of {0} and {1} is outside a list of {2}.", firstIndex,
                                  secondIndex, list.size());
            return;
        }
        if (firstIndex == secondIndex) return;
        using std::swap;
        swap(list[static_cast<size_t>(firstIndex)], list[static_cast<size_t>(secondIndex)]);
    }

private:
    static void LogMissingObject(const char* operation);

    template <typename T>
    static Marrowind::Generator<T*> ChildComponentWalk(engine::Ref<engine::GameObject> object, bool missing) {
        if (missing) LogMissingObject("GetChildrenComponent");
        for (int i = 0;; ++i) {
            engine::GameObject* go = object.get();
            engine::Transform* child = go ? go->transform()->GetChild(i) : nullptr;
            if (child == nullptr) co_return;
            co_yield child->gameObject()->GetComponent<T>();
        }
    }
};

}  // namespace Marrowind
