/*
 * Requests the scene's frame rate once, in Awake, skipping the default value.
 */
#include "device/MarrowindSetup.h"

#include "engine/Engine.h"

namespace Marrowind {

void MarrowindSetup::Awake() {
    if (targetFPS != STANDARD_FPS) engine::Engine::Current().SetTargetFrameRate(targetFPS);
}

}  // namespace Marrowind
