#pragma once
// Frame time of the current engine. All values in seconds.
#include "engine/Engine.h"

namespace engine {

class Time {
public:
    /// Game time of the current frame's start, scaled by timeScale.
    static float time() { return Engine::Current().time(); }
    /// Scaled duration of the current frame.
    static float deltaTime() { return Engine::Current().deltaTime(); }
    static float unscaledTime() { return Engine::Current().unscaledTime(); }
    static float unscaledDeltaTime() { return Engine::Current().unscaledDeltaTime(); }
    /// Frames run so far (1 during the first frame).
    static int frameCount() { return Engine::Current().frameCount(); }
    static float timeScale() { return Engine::Current().timeScale(); }
    static void SetTimeScale(float s) { Engine::Current().SetTimeScale(s); }
};

}  // namespace engine
