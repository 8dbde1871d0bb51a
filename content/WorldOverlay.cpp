/*
 * Projects a world point through the main camera, converts it to canvas units and moves the anchor
 * there, clamped on request. It runs on enabling and in LateUpdate, so movement made in the
 * frame's Update calls is already included.
 */
#include "content/WorldOverlay.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

void WorldOverlay::Place() {
    engine::RectTransform* a = anchor.get();
    const engine::Camera* camera = engine::Camera::main();
    if (!a || !camera) return;
    const engine::Vector3 screen = camera->WorldToScreenPoint(transform()->position() + worldOffset);
    engine::Canvas* canvas = nullptr;
    if (const engine::GameObject* root = overlay.get()) canvas = root->GetComponent<engine::Canvas>();
    // The scale follows the screen; take this frame's before converting.
    if (canvas) canvas->UpdateLayout();
    // Pixel 600 at scale 1.5 is canvas unit 400. Without a canvas or a positive scale, pixels are
    // used unchanged.
    const float scale = canvas && canvas->scaleFactor > 0 ? canvas->scaleFactor : 1.0f;
    engine::Vector2 at{screen.x / scale, screen.y / scale};
    if (keepInside) {
        // On a canvas too small for the content, its top and right edges stay inside.
        const float width = static_cast<float>(engine::Screen::width()) / scale;
        const float height = static_cast<float>(engine::Screen::height()) / scale;
        // With width 1280, margin 8 and content from -100 to 100, x is held between 108 and 1172.
        // The min is applied last, so it decides when both limits conflict.
        at.x = std::min(std::max(at.x, screenMargin - contentMin.x), width - screenMargin - contentMax.x);
        float top = height - screenMargin;
        const float left = at.x + contentMin.x, right = at.x + contentMax.x;
        // Uses the clamped x, so x must be settled before y.
        if (left < topCorners.x || right > width - topCorners.x) top = height - topCorners.y - screenMargin;
        at.y = std::min(std::max(at.y, screenMargin - contentMin.y), top - contentMax.y);
    }
    a->SetAnchoredPosition(at);
}

void WorldOverlay::OnEnable() {
    if (engine::GameObject* root = overlay.get()) root->SetActive(true);
    Place();
}

void WorldOverlay::OnDisable() {
    if (engine::GameObject* root = overlay.get()) root->SetActive(false);
}

void WorldOverlay::LateUpdate() {
    Place();
}

void WorldOverlay::OnDestroy() {
    if (engine::GameObject* root = overlay.get()) engine::Object::Destroy(root);
}
