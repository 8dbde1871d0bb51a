#pragma once
// DragParticlesController: sparkles that follow the finger. While the primary pointer (the mouse
// button, or the first touch) is down, the emitter on this object emits and sits at the camera's
// world point under the pointer, cameraDepth in front of the camera.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Camera;
class ParticleSystem;
}  // namespace engine

class DragParticlesController : public engine::Component {
public:
    // --- Scene values --------------------------------------------------------------------------
    /// The camera the pointer is seen through; the main camera when none is set.
    engine::Ref<engine::Camera> cam;
    /// World units in front of the camera.
    float cameraDepth = 1;

    // --- State ---------------------------------------------------------------------------------
    /// The emitter on this object; found when the scene starts.
    engine::Ref<engine::ParticleSystem> ps;
    bool isMouseDown = false;

    void Start() override;
    void Update() override;
};
