#pragma once
// SetRenderQueue: overrides the render queue of its object's materials when the scene starts, to
// draw a picture before or after others whatever its sorting order. Only an object whose renderer
// has a shared material, and only when `queues` is set: the shared material gets `queue`, then
// material i gets queues[i] for every index that both the list and the materials have (a first
// entry in `queues` overrides `queue`). A sprite renderer has at most one shared material, its
// `material`; materials are shared, so every renderer using one sees the change.
#include <optional>
#include <vector>

#include "engine/Component.h"

class SetRenderQueue : public engine::Component {
public:
    // --- Scene values ------------------------------------------------------------------------
    int queue = 1;
    /// Unset (nullopt) leaves every material alone.
    std::optional<std::vector<int>> queues;

    void Start() override;
};
