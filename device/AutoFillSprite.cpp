/*
 * Scales a sprite to the camera's view in Resize, which Start calls once and LateUpdate calls
 * again when the recorded screen or camera size differs.
 */
#include "device/AutoFillSprite.h"

#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"

namespace Marrowind {

void AutoFillSprite::Start() {
    Resize();
}

void AutoFillSprite::LateUpdate() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    if (engine::Screen::width() != screenWidth_ || engine::Screen::height() != screenHeight_ ||
        camera->orthographicSize != cameraSize_)
        Resize();
}

void AutoFillSprite::Resize() {
    const auto* renderer = GetComponent<engine::SpriteRenderer>();
    const engine::Camera* camera = engine::Camera::main();
    if (!renderer || !renderer->sprite.valid() || !camera) return;
    // Recorded only past the guard above, so a Resize that returned early is tried again by
    // LateUpdate.
    screenWidth_ = engine::Screen::width();
    screenHeight_ = engine::Screen::height();
    cameraSize_ = camera->orthographicSize;

    const engine::Vector2 bounds = renderer->sprite.size();
    const float visibleHeight = 2 * camera->orthographicSize;
    // With orthographicSize 5 on a 1920 by 1080 screen, the view is 10 high and about 17.8 wide.
    const float visibleWidth =
        visibleHeight / static_cast<float>(screenHeight_) * static_cast<float>(screenWidth_);
    engine::Vector3 scale = transform()->localScale();
    if (fillWidth && bounds.x > 0) scale.x = visibleWidth / bounds.x;
    if (fillHeight && bounds.y > 0) scale.y = visibleHeight / bounds.y;
    transform()->SetLocalScale(scale);
}

}  // namespace Marrowind
