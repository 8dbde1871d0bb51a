#pragma once
// Two lazy filters that drop an item whose key repeats, or nearly repeats, the key of the item
// just before it in the source (handed out or not).
//
// The key of an item comes from `keyOf`, anything std::invoke can call with the item: a
// pointer to a data member (&Bubble::letter), a pointer to a member function, or a callback.
// It may return std::optional: an item whose key is absent is an error; the walk is logged and
// ends there, and the items handed out before it stay handed out.
//
// Like every lazy sequence: nothing is read until the walk starts; a source passed as a
// temporary is kept alive by the walk, one passed by name must outlive it.
#include <cmath>
#include <cstddef>
#include <functional>
#include <optional>
#include <ranges>
#include <type_traits>
#include <utility>

#include "core/Debug.h"
#include "minigames/common/Generator.h"

class AlgorithmPatterns {
public:
    /// Keeps the first item of every run of consecutive items with equal keys (key == previous
    /// key), in source order. Equal keys that are not adjacent all survive: keys A A B A B B give
    /// the items at 0, 2, 3, 4.
    template <std::ranges::input_range R, typename KeyOf>
    static auto GetSequentiallyUniqueItems(R&& keys, KeyOf keyOf) {
        return UniqueWalk(std::views::all(std::forward<R>(keys)), std::move(keyOf));
    }

    /// Hands out an item when it is the first or when abs(key - previous key) is not less than
    /// `closeness`; keys are read as float. The comparison is always with the item just before,
    /// so a slow drift in steps below `closeness` hands out only its first item. A closeness of
    /// 0 or less hands out everything; a NaN key never counts as close, so its item and the one
    /// after it are handed out.
    template <std::ranges::input_range R, typename KeyOf>
    static auto GetSequentiallyNearUniqueItems(R&& keys, KeyOf keyOf, float closeness) {
        return NearUniqueWalk(std::views::all(std::forward<R>(keys)), std::move(keyOf), closeness);
    }

private:
    template <typename K>
    struct KeyTraits {
        using Key = std::remove_cvref_t<K>;
        static bool Present(const K&) { return true; }
        static const Key& Get(const K& k) { return k; }
    };
    template <typename K>
    struct KeyTraits<std::optional<K>> {
        using Key = K;
        static bool Present(const std::optional<K>& k) { return k.has_value(); }
        static const K& Get(const std::optional<K>& k) { return *k; }
    };

    template <typename V, typename KeyOf>
    using KeyResult = std::remove_cvref_t<std::invoke_result_t<KeyOf&, std::ranges::range_reference_t<V>>>;

    static void LogMissingKey(size_t index) {
        Debug::LogErrorFormat("[AlgorithmPatterns] Item {0} has no key; the walk ends there.", index);
    }

    template <typename V, typename KeyOf>
    static Marrowind::Generator<std::ranges::range_value_t<V>> UniqueWalk(V source, KeyOf keyOf) {
        using Traits = KeyTraits<KeyResult<V, KeyOf>>;
        std::optional<typename Traits::Key> previous;
        size_t index = 0;
        for (auto&& item : source) {
            auto key = std::invoke(keyOf, item);
            if (!Traits::Present(key)) {
                LogMissingKey(index);
                co_return;
            }
            const auto& current = Traits::Get(key);
            bool handOut = !previous || !(current == *previous);
            previous = current;
            ++index;
            if (handOut) co_yield item;
        }
    }

    template <typename V, typename KeyOf>
    static Marrowind::Generator<std::ranges::range_value_t<V>> NearUniqueWalk(V source, KeyOf keyOf,
                                                                              float closeness) {
        using Traits = KeyTraits<KeyResult<V, KeyOf>>;
        std::optional<float> previous;
        size_t index = 0;
        for (auto&& item : source) {
            auto key = std::invoke(keyOf, item);
            if (!Traits::Present(key)) {
                LogMissingKey(index);
                co_return;
            }
            const auto current = static_cast<float>(Traits::Get(key));
            bool handOut = !previous || !(std::fabs(current - *previous) < closeness);
            previous = current;
            ++index;
            if (handOut) co_yield item;
        }
    }
};
