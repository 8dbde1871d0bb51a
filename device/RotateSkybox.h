#pragma once
// RotateSkybox: turns its object slowly about the object's own up axis, every frame.
#include "engine/Component.h"

class RotateSkybox : public engine::Component {
public:
    // --- Scene values ------------------------------------------------------------------------
    /// Degrees per second (of scaled game time).
    float rotationSpeed = 1.5f;

    void Update() override;
};
