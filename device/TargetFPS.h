#pragma once
// TargetFPS: asks the engine for a frame rate when it is created. The window's loop paces
// itself to that rate and sleeps between frames; out-of-range values are clamped by the engine,
// with a warning.
#include "engine/Component.h"

namespace Marrowind {

class TargetFPS : public engine::Component {
public:
    // --- Scene values ----------------------------------------------------------------------
    /// Frames per second requested from the engine.
    int targetFPS = 60;

    void Awake() override;
};

}  // namespace Marrowind
