#pragma once
// Gradient: colour keys over 0..1, evaluated linearly between keys and held beyond the ends.
#include <algorithm>
#include <vector>

#include "engine/Color.h"
#include "engine/Mathf.h"

namespace engine {

struct GradientKey {
    float time = 0;  // 0..1
    Color color;
};

struct Gradient {
    /// Sorted by time is not required; Evaluate orders them. Empty evaluates to white.
    std::vector<GradientKey> keys;

    Gradient() = default;
    Gradient(Color start, Color end) : keys{{0, start}, {1, end}} {}

    Color Evaluate(float t) const {
        if (keys.empty()) return Color::white();
        auto sorted = keys;
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const GradientKey& a, const GradientKey& b) { return a.time < b.time; });
        if (t <= sorted.front().time) return sorted.front().color;
        for (size_t i = 1; i < sorted.size(); ++i)
            if (t <= sorted[i].time) {
                float span = sorted[i].time - sorted[i - 1].time;
                float f = span > 0 ? (t - sorted[i - 1].time) / span : 1.0f;
                return Color::Lerp(sorted[i - 1].color, sorted[i].color, Mathf::Clamp01(f));
            }
        return sorted.back().color;
    }
};

}  // namespace engine
