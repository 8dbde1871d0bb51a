#pragma once
// Input: what the player does this frame, read by game code. A static front over the current
// engine's InputState (fed by the platform or a script; see InputFeed).
//
// Mouse button 0 reports the real mouse, and also the first touch while
// simulateMouseWithTouches is on (the default), so "tap or click" code needs one test.
// Screen positions are pixels, origin bottom-left, y up.
#include <vector>

#include "engine/Vector3.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

class Input {
public:
    static int touchCount();
    /// Touch by index in [0, touchCount()); out of range logs an error and returns a default Touch.
    static Touch GetTouch(int index);
    static std::vector<Touch> touches();

    /// Only button 0 (primary) exists; other buttons always answer false.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    /// z is always 0.
    static Vector3 mousePosition();

    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    /// Any key, mouse button or touch went down this frame.
    static bool anyKeyDown();

    /// Device acceleration in units of gravity; (0, -1, 0) when the platform reports none.
    static Vector3 acceleration();

    static bool simulateMouseWithTouches();
    static void SetSimulateMouseWithTouches(bool value);
};

}  // namespace engine
