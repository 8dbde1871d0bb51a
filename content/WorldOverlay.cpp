#include "content/WorldOverlay.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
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
    const float scale = canvas && canvas->scaleFactor > 0 ? canvas->scaleFactor : 1.0f;
    a->SetAnchoredPosition({screen.x / scale, screen.y / scale});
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
