#pragma once
// ChangeAtlasBasedUponScreen: chooses the low-resolution sprites on small screens. When the scene
// starts, a screen whose longer side is below `minScreen` pixels gets ChangeAtlasQuality's "@1x"
// folder; larger screens keep the full-size pictures the scene was made with.
#include "engine/Component.h"

namespace Marrowind {

class ChangeAtlasBasedUponScreen : public engine::Component {
public:
    // --- Scene values ----------------------------------------------------------------------
    /// Pixels.
    int minScreen = 480;

    void Start() override;
};

}  // namespace Marrowind
