/*
 * Passes the scene's targetFPS to the current engine in Awake.
 */
#include "device/TargetFPS.h"

#include "engine/Engine.h"

namespace Marrowind {

void TargetFPS::Awake() {
    engine::Engine::Current().SetTargetFrameRate(targetFPS);
}

}  // namespace Marrowind
