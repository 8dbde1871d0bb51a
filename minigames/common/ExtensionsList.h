#pragma once
// List shuffling and deep cloning, shared by the mini-games.
#include <concepts>
#include <cstddef>
#include <iterator>
#include <memory>
#include <ranges>
#include <vector>

#include "core/Debug.h"
#include "engine/Random.h"
#include "minigames/common/ICloneable.h"

class ExtensionsList {
public:
    /// Shuffles in place with the engine's shared random source (never seeded here): for
    /// i = 0 .. n-2, swaps element i with element Random::Range(i, n). Exactly n-1 draws for n >= 2;
    /// lists of 0 or 1 elements are left alone and draw nothing. Every order is equally likely.
    template <std::ranges::random_access_range R>
    requires std::ranges::sized_range<R>
    static void Shuffle(R&& list) {
        const auto n = static_cast<int>(std::ranges::size(list));
        auto first = std::ranges::begin(list);
        for (int i = 0; i < n - 1; ++i) {
            int j = engine::Random::Range(i, n);
            if (j != i) std::ranges::iter_swap(first + i, first + j);
        }
    }

    /// Deep copy: a new list holding each element's own Clone, in order. An element whose Clone
    /// is null gives an empty entry. A null element, or a clone that is not a T, is an error:
    /// logged, and the entry is left empty.
    template <std::derived_from<ICloneable> T>
    static std::vector<std::unique_ptr<T>> Clone(const std::vector<std::unique_ptr<T>>& list) {
        std::vector<std::unique_ptr<T>> out;
        out.reserve(list.size());
        for (size_t i = 0; i < list.size(); ++i) out.push_back(CloneOne(list[i].get(), i));
        return out;
    }
    template <std::derived_from<ICloneable> T>
    static std::vector<std::shared_ptr<T>> Clone(const std::vector<std::shared_ptr<T>>& list) {
        std::vector<std::shared_ptr<T>> out;
        out.reserve(list.size());
        for (size_t i = 0; i < list.size(); ++i) out.push_back(CloneOne(list[i].get(), i));
        return out;
    }

private:
    template <typename T>
    static std::unique_ptr<T> CloneOne(const T* element, size_t index) {
        if (element == nullptr) {
            Debug::LogErrorFormat("[ExtensionsList] Element {0} is empty and cannot be cloned.", index);
            return nullptr;
        }
        std::unique_ptr<ICloneable> copy = element->Clone();
        if (!copy) return nullptr;
        if (auto* typed = dynamic_cast<T*>(copy.get())) {
            copy.release();
            return std::unique_ptr<T>(typed);
        }
        Debug::LogErrorFormat("[ExtensionsList] The clone of element {0} is not of the list's type.", index);
        return nullptr;
    }
};
