#pragma once
// AutoFillSprite: stretches its object's sprite to the main camera's view, so a backdrop shows
// no edge on any window shape. Resize sets the local scale so that the sprite's width spans the
// visible world width (when fillWidth) and its height the visible height (when fillHeight); the
// other axes keep their scale. It runs when the scene starts, and again whenever the screen's
// size or the camera's orthographic size has changed since (a resized window).
#include "engine/Component.h"

namespace Marrowind {

class AutoFillSprite : public engine::Component {
public:
    // --- Scene values ----------------------------------------------------------------------
    bool fillWidth = true;
    bool fillHeight = true;

    /// Recomputes the stretch now. Does nothing without a sprite renderer with a sprite, or
    /// without a main camera.
    void Resize();

    void Start() override;
    void LateUpdate() override;

private:
    int screenWidth_ = 0, screenHeight_ = 0;
    float cameraSize_ = 0;
};

}  // namespace Marrowind
