#pragma once
// InputFeed: how backends and scripts hand input to the current engine. Events fed while the
// engine's frame counter reads k are seen in frame k + 1 (see InputState.h), so a platform hook
// at FrameStage::Input and a test that feeds before Tick() both land in the frame that follows.
//
// Pointer ids: InputFeed::MOUSE_ID is the mouse's primary button; ids ≥ 0 are fingers. Both
// reach the event system as pointers.
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "engine/input/InputState.h"
#include "engine/input/KeyCode.h"

namespace engine {

class InputFeed {
public:
    static constexpr int MOUSE_ID = InputState::MOUSE_ID;

    /// Screen pixels, origin bottom-left, y up.
    static void PointerDown(int id, Vector2 position) { InputState::Of().PointerDown(id, position); }
    /// For the mouse, also moves it while no button is down.
    static void PointerMove(int id, Vector2 position) { InputState::Of().PointerMove(id, position); }
    static void PointerUp(int id, Vector2 position) { InputState::Of().PointerUp(id, position); }
    static void PointerUp(int id) { InputState::Of().PointerUp(id); }
    /// The system took the pointer away: handlers see it released, never clicked or dropped.
    static void PointerCancel(int id) { InputState::Of().PointerCancel(id); }
    static void KeyDown(KeyCode key) { InputState::Of().KeyDown(key); }
    static void KeyUp(KeyCode key) { InputState::Of().KeyUp(key); }
    /// Units of gravity; takes effect at once.
    static void SetAcceleration(Vector3 value) { InputState::Of().SetAcceleration(value); }
};

}  // namespace engine
