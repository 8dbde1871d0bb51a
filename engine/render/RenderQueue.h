#pragma once
// RenderQueue: builds the DrawFrame of the current engine from its loaded scenes.
//
// For each enabled camera (increasing depth; ties: the order they were enabled) it collects the
// enabled SpriteRenderers and ParticleSystems of active objects on the camera's culling layers,
// between its near and far planes, and sorts them: their material's render queue, then sorting
// layer, then sortingOrder, then the farther from the camera first, then hierarchy order. Each becomes quads
// projected to screen pixels (particles face the camera), showing the sprite's texture as its material shades
// it; quads wholly outside the camera's pixel rect are dropped. Then every root canvas (see Canvas) adds its
// graphics to the overlay, skipping fully transparent ones.
#include "engine/render/DrawFrame.h"

namespace engine {

class RenderQueue {
public:
    /// Rebuilds `frame` from scratch (a backend may keep the previous one to compare).
    static void Build(DrawFrame& frame);
    static DrawFrame Build() {
        DrawFrame f;
        Build(f);
        return f;
    }
};

}  // namespace engine
