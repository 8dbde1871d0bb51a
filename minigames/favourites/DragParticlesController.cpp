/*
 * Starts and stops the particle emitter with the primary pointer and keeps this object under that
 * pointer while it is down.
 */
#include "minigames/favourites/DragParticlesController.h"

#include "engine/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"

void DragParticlesController::Start() {
    ps = GetComponent<engine::ParticleSystem>();
    isMouseDown = false;
    if (!cam) cam = engine::Camera::main();
}

void DragParticlesController::Update() {
    engine::ParticleSystem* emitter = ps.get();
    if (engine::Input::GetMouseButtonDown(0)) {
        isMouseDown = true;
        if (emitter) emitter->Play();
    }
    // Tested after the press, so when both fall in one frame the release wins and the object stays
    // where it was.
    if (engine::Input::GetMouseButtonUp(0)) {
        isMouseDown = false;
        if (emitter) emitter->Stop();
        return;
    }
    engine::Camera* camera = cam.get();
    if (!isMouseDown || !camera) return;
    const engine::Vector3 pointer = engine::Input::mousePosition();
    transform()->SetPosition(camera->ScreenToWorldPoint({pointer.x, pointer.y, cameraDepth}));
}
