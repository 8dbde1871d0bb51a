/*
 * Both start positions are stored once, and every later placement is worked out afresh from them,
 * so rounding errors don't build up from frame to frame.
 */
#include "content/ParallaxLayer.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"

void ParallaxLayer::Start() {
    origin_ = transform()->position();
    if (const engine::Transform* t = target.get()) targetOrigin_ = t->position();
    started_ = true;
    Follow();
}

void ParallaxLayer::LateUpdate() {
    Follow();
}

void ParallaxLayer::Follow() {
    const engine::Transform* t = target.get();
    // Before Start has run the stored origins are still zero, and placing the layer from them
    // would make it jump.
    if (!started_ || !t) return;
    const engine::Vector3 camera = t->position();
    const engine::Vector3 moved = camera - targetOrigin_;
    engine::Vector3 p = origin_;
    p.x += moved.x * follow.x;
    p.y += moved.y * follow.y;
    transform()->SetPosition(p);

    const int n = transform()->childCount();
    if (tileWidth <= 0 || n == 0) return;
    // The tile under the camera sits in the middle; the others flank it.
    const float cameraLocal = camera.x - p.x;
    // With tileWidth 10, three tiles and cameraLocal 23, first is 2 − 1 = 1, so the centres land
    // at 15, 25 and 35.
    const float first = std::floor(cameraLocal / tileWidth) - static_cast<float>(n / 2);
    for (int k = 0; k < n; ++k) {
        engine::Transform* tile = transform()->GetChild(k);
        engine::Vector3 local = tile->localPosition();
        local.x = (first + static_cast<float>(k) + 0.5f) * tileWidth;
        tile->SetLocalPosition(local);
    }
}
