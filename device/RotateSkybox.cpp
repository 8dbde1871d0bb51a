/*
 * Turns the object by rotationSpeed times the frame time: 1.5 over 0.02 s is 0.03 degrees.
 */
#include "device/RotateSkybox.h"

#include "engine/Time.h"
#include "engine/Transform.h"

void RotateSkybox::Update() {
    transform()->Rotate({0, rotationSpeed * engine::Time::deltaTime(), 0});
}
