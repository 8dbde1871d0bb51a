#pragma once
// MarrowindSetup: the maker's common set-up of a scene. At creation it asks the engine for
// `targetFPS` frames a second, but only when that differs from the standard 60, so a scene that
// keeps the default leaves whatever rate another component asked for alone.
#include "engine/Component.h"

namespace Marrowind {

class MarrowindSetup : public engine::Component {
public:
    static constexpr int STANDARD_FPS = 60;

    // --- Scene values ----------------------------------------------------------------------
    int targetFPS = STANDARD_FPS;

    void Awake() override;
};

}  // namespace Marrowind
