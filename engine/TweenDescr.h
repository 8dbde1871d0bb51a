#pragma once
// TweenDescr: a small value handle to one tween or delayed call, returned by the Tween front,
// with chainable settings:
//
//   Tween::MoveY(go, 2.0f, 0.5f).SetEase(EaseType::EaseOutBack).SetDelay(0.2f).SetOnComplete(Done);
//
// The handle holds an id, not a pointer: once the tween has completed, been cancelled or lost
// its object, every setter is a silent no-op. Settings are meant for the frame the tween is
// made in; a change to delay, loop or start value after the tween has started shows from its
// next update on.
#include <cstdint>
#include <functional>

#include "engine/Color.h"
#include "engine/Ease.h"
#include "engine/Vector3.h"

namespace engine {

class TweenDescr {
public:
    /// A handle to nothing (what a refused tween returns).
    TweenDescr() = default;
    explicit TweenDescr(uint64_t id) : id_(id) {}

    /// Never 0 for a scheduled tween; pass it to Tween::Cancel(go, id).
    uint64_t id() const { return id_; }
    /// True until the tween completes, is cancelled or loses its object.
    bool IsActive() const;

    /// Seconds of waiting before the tween starts (start values are read then); 0 by default.
    TweenDescr SetDelay(float seconds);
    /// Linear by default.
    TweenDescr SetEase(EaseType ease);
    /// Runs once, when the delay is over, after the start values were read.
    TweenDescr SetOnStart(std::function<void()> fn);
    /// Runs after every update with the tween's number: the current value of one-number tweens
    /// (Value, Alpha, MoveX/Y, MoveLocalX/Y, ScaleX/Y, RotateAround's angle in degrees), the eased
    /// ratio (0 at the start value, 1 at the end value) for vector and colour tweens.
    /// On a Value(float) tween it replaces the callback given there.
    TweenDescr SetOnUpdate(std::function<void(float)> fn);
    /// Vector tweens (Move, MoveLocal, Scale, Rotate, RotateLocal, Value(Vector3)): the value
    /// just applied. On a Value(Vector3) tween it replaces the callback given there.
    TweenDescr SetOnUpdateVector3(std::function<void(Vector3)> fn);
    /// Value(Color) tweens: replaces the callback given there.
    TweenDescr SetOnUpdateColor(std::function<void(Color)> fn);
    /// Runs once, after the update that set the end value. A cancelled tween, or one whose
    /// object was destroyed, never runs it. For a delayed call this is the call itself.
    TweenDescr SetOnComplete(std::function<void()> fn);
    /// Goes to the end value and back, `count` times (one loop = there and back), then ends on
    /// the start value. `count` ≤ 0 loops until cancelled (the default).
    TweenDescr SetLoopPingPong(int count = -1);
    /// Runs from the start value to the end value `count` times, jumping back to the start
    /// between runs, and ends on the end value. `count` ≤ 0 loops until cancelled (the default).
    TweenDescr SetLoopClamp(int count = -1);
    /// Destroys the tween's object (at the end of the frame) after the completion callback.
    TweenDescr SetDestroyOnComplete(bool value = true);
    /// Measures the tween in unscaled time, so it runs while the time scale is 0 (pauses).
    TweenDescr SetIgnoreTimeScale(bool value = true);
    /// The start value instead of the object's value when the tween starts. The overload must
    /// fit the tween: float for one-number tweens, Vector3 for vector tweens, Color for colours.
    TweenDescr SetFrom(float value);
    TweenDescr SetFrom(Vector3 value);
    TweenDescr SetFrom(Color value);
    /// Alpha tweens: also fade the AlphaTargets of every child, inactive ones included.
    TweenDescr SetIncludeChildren(bool value = true);

private:
    uint64_t id_ = 0;
};

}  // namespace engine
