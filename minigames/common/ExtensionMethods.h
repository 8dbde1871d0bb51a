#pragma once
// Enumeration with position information, per-element callbacks, hierarchy walks, colour
// adjusting and linear remapping. Stateless; main thread.
#include <concepts>
#include <functional>
#include <optional>
#include <ranges>
#include <utility>

#include "engine/Color.h"
#include "minigames/common/Extensions.h"
#include "minigames/common/Generator.h"

class ExtensionMethods {
public:
    /// One element of an enumeration, with its position.
    template <typename T>
    struct Item {
        int Index = 0;        ///< 0-based position in the source
        T Value{};            ///< the element (a copy)
        bool IsLast = false;  ///< true only on the final element
        bool operator==(const Item&) const = default;
    };

    /// Lazily pairs every element with its position. Looks one element ahead: an item is handed
    /// out only once the next element has been read, or the source has ended, so that IsLast is
    /// known. An empty source gives nothing. A source passed as a temporary is kept alive by the
    /// walk; one passed by name is walked in place and must outlive it.
    template <std::ranges::input_range R>
    static auto Enumerate(R&& source) {
        return EnumerateWalk(std::views::all(std::forward<R>(source)));
    }

    /// Calls action(element, position) once per element, in order, walking the source once.
    /// A failure of the action ends the walk and goes on to the caller.
    template <std::ranges::input_range R, typename Action>
    requires std::invocable < Action&, std::ranges::range_reference_t<R>,
    int > static void Each(R&& source, Action action) {
        int index = 0;
        for (auto&& element : source) std::invoke(action, element, index++);
    }

    /// Calls action(element) once per element, in order.
    template <std::ranges::input_range R, typename Action>
    requires std::invocable<Action&, std::ranges::range_reference_t<R>>
    static void ForEach(R&& source, Action action) {
        for (auto&& element : source) std::invoke(action, element);
    }
    /// The same as Each.
    template <std::ranges::input_range R, typename Action>
    requires std::invocable < Action&, std::ranges::range_reference_t<R>,
    int > static void ForEach(R&& source, Action action) { Each(std::forward<R>(source), std::move(action)); }

    /// The same as Marrowind::Extensions::GetChildren, GetChildrenComponent and GetChildFirst.
    static Marrowind::Generator<engine::GameObject*> GetChildren(engine::GameObject* object) {
        return Marrowind::Extensions::GetChildren(object);
    }
    template <typename T>
    static Marrowind::Generator<T*> GetChildrenComponent(engine::GameObject* object) {
        return Marrowind::Extensions::GetChildrenComponent<T>(object);
    }
    static engine::GameObject* GetChildFirst(engine::GameObject* object) {
        return Marrowind::Extensions::GetChildFirst(object);
    }

    static engine::Color AdjustR(engine::Color color, float value);
    static engine::Color AdjustG(engine::Color color, float value);
    static engine::Color AdjustB(engine::Color color, float value);
    static engine::Color AdjustA(engine::Color color, float value);

    /// Maps value linearly from [inLow, inHigh] to [outLow, outHigh] in single precision, as
    /// ((value - inLow) * (outHigh - outLow)) / (inHigh - inLow) + outLow. Nothing is clamped:
    /// values outside the input range extrapolate. An empty input range (inLow == inHigh)
    /// divides by zero and gives an infinity or NaN.
    static float Remap(float value, float inLow, float inHigh, float outLow, float outHigh);

private:
    template <typename V>
    static Marrowind::Generator<Item<std::ranges::range_value_t<V>>> EnumerateWalk(V source) {
        using Element = Item<std::ranges::range_value_t<V>>;
        std::optional<Element> held;
        for (auto&& element : source) {
            Element next{0, element, false};
            if (held) {
                next.Index = held->Index + 1;
                co_yield *held;
            }
            held = std::move(next);
        }
        if (held) {
            held->IsLast = true;
            co_yield *held;
        }
    }
};
