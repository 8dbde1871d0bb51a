#pragma once
// ParallaxLayer: a layer of the world's background that follows the camera by a share of its
// movement, so far layers drift slower than near ones; its child tiles repeat sideways without
// end, so one short strip covers the whole character row and beyond.
//
// The layer's position = where it was when the scene started + follow × how far the camera has
// moved since (per axis: 0 stays put in the world, 1 moves with the camera). With tileWidth > 0
// each frame the children (equal tiles, left to right) are laid side by side around the camera:
// with n tiles at least as wide as the view, n ≥ 3 covers it at every position.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace engine {
class Transform;
}

class ParallaxLayer : public engine::Component {
public:
    // --- Scene values --------------------------------------------------------------------------
    /// The camera followed.
    engine::Ref<engine::Transform> target;
    /// Share of the camera's movement the layer follows, per axis.
    engine::Vector2 follow{0.5f, 0};
    /// World units of one tile; 0: the children are not tiles.
    float tileWidth = 0;

    /// Places the layer and its tiles for the camera where it is now.
    void Follow();

    void Start() override;
    void LateUpdate() override;

private:
    bool started_ = false;
    engine::Vector3 origin_{};
    engine::Vector3 targetOrigin_{};
};
