#pragma once
// One finger on the screen, as seen during one frame.
#include "engine/Vector2.h"

namespace engine {

/// Began: the frame the finger went down. Moved / Stationary: while it stays down, with or without
/// movement in this frame. Ended: the frame it was lifted. Canceled: the system took it away
/// (it is gone the next frame, like an ended touch).
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    /// Stable for the whole contact; reused by a later contact once this one ended.
    int fingerId = 0;
    /// Screen pixels, origin bottom-left, y up.
    Vector2 position;
    /// Movement since the previous frame, pixels.
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

}  // namespace engine
