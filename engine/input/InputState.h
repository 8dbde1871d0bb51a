#pragma once
// InputState: the per-engine input of the current frame, behind the Input (reading) and
// InputFeed (writing) fronts. Backends and scripts feed events at any time; an event fed while
// the engine's frame counter reads k belongs to frame k + 1 — whether it arrived during frame
// k's update or during frame k + 1's Input stage. Readers always see the state of the frame that
// is running (Engine::frameCount()).
//
// Within one frame a pointer or key that went down is not also released: the release (and
// anything after it for that pointer) moves to the next frame, so no press is ever lost.
#include <vector>

#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

class Engine;

/// The real mouse's primary button (never a touch).
struct MouseState {
    /// Screen pixels, origin bottom-left, y up.
    Vector2 position;
    Vector2 delta;
    bool held = false;
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
};

class InputState {
public:
    /// Pointer id of the mouse's primary button; touches use finger ids ≥ 0.
    static constexpr int MOUSE_ID = -1;

    explicit InputState(Engine& engine);
    /// The state of the current engine.
    static InputState& Of();

    // --- Feeding (effective from the next frame; see the header comment) ---------------------
    void PointerDown(int id, Vector2 position);
    void PointerMove(int id, Vector2 position);
    void PointerUp(int id, Vector2 position);
    /// Released where it last was.
    void PointerUp(int id);
    void PointerCancel(int id);
    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);
    /// Takes effect at once; in units of gravity (resting flat: (0, 0, -1); upright: (0, -1, 0)).
    void SetAcceleration(Vector3 value) { acceleration_ = value; }

    // --- Reading (the running frame) ----------------------------------------------------------
    /// Active touches in the order their fingers went down.
    const std::vector<Touch>& touches();
    const MouseState& mouse();
    bool KeyHeld(KeyCode key);
    bool KeyPressedThisFrame(KeyCode key);
    bool KeyReleasedThisFrame(KeyCode key);
    bool AnyKeyPressedThisFrame();
    Vector3 acceleration() const { return acceleration_; }

    /// When on (the default), the first touch also drives mouse button 0 and mousePosition.
    bool simulateMouseWithTouches = true;

private:
    enum class Kind { Down, Move, Up, UpInPlace, Cancel, KeyDown, KeyUp };
    struct Pending {
        Kind kind;
        int id;
        Vector2 position;
        KeyCode key;
        int frame;  // the frame the event belongs to
    };

    void Queue(Kind kind, int id, Vector2 position, KeyCode key);
    void Sync();
    void AdvanceFrame();
    /// False when the event has to wait for the next frame.
    bool Apply(const Pending& e);
    Touch* FindTouch(int id);

    Engine& engine_;
    int frame_ = 0;  // the frame the state below describes
    std::vector<Pending> pending_;
    std::vector<Touch> touches_;
    MouseState mouse_;
    std::vector<KeyCode> keysHeld_, keysDown_, keysUp_;
    Vector3 acceleration_{0, -1, 0};
};

}  // namespace engine
