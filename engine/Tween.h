#pragma once
// Tween: the tweening facility — animated changes of an object's placement, scale, rotation and
// opacity, animated values, and delayed calls — over the current engine's TweenSystem.
//
//   Tween::Scale(button, Vector3{1.2f, 1.2f, 1}, 0.3f).SetEase(EaseType::EaseOutBack);
//   Tween::DelayedCall(gameObject(), 2.0f, [this] { Hide(); });
//
// Contract:
// - Every tween and bound delayed call belongs to its object. Cancel(object) ends them all
//   without running their completions; the object's destruction ends them the same way,
//   silently (no callback of any kind runs after it).
// - An unbound DelayedCall(delay, fn) has no owner: Cancel(object) never reaches it (CancelAll
//   does).
// - Times are seconds of game time (scaled by the time scale) unless SetIgnoreTimeScale. A tween
//   made in one frame with delay D and time T starts (reads its start values, runs onStart) in
//   the first Tweens stage of the frame loop where its elapsed time ≥ D, and completes in the
//   first one where it is ≥ D + T (within engine::TIME_EPSILON, so 60 frames of 1/60 s finish a
//   1 s tween). The completing update sets exactly the end value, then onComplete runs.
// - Tweens keep running while their object is inactive.
// - Callbacks may create and cancel tweens. Tweens created by a callback during the Tweens stage
//   start advancing in the next frame.
// - A missing object or a negative time is logged ("[Tween] ...") and gives a harmless result:
//   no tween (an inactive handle), or a tween that runs at once.
#include <cstddef>
#include <cstdint>
#include <functional>

#include "engine/Color.h"
#include "engine/Ease.h"
#include "engine/TweenDescr.h"
#include "engine/Vector3.h"

namespace engine {

class GameObject;

class Tween {
public:
    // --- Placement (world position unless "Local"; other axes are left as they are) ------------
    static TweenDescr Move(GameObject* go, Vector3 to, float seconds);
    static TweenDescr MoveLocal(GameObject* go, Vector3 to, float seconds);
    static TweenDescr MoveX(GameObject* go, float to, float seconds);
    static TweenDescr MoveY(GameObject* go, float to, float seconds);
    static TweenDescr MoveLocalX(GameObject* go, float to, float seconds);
    static TweenDescr MoveLocalY(GameObject* go, float to, float seconds);

    // --- Scale (the local scale) ---------------------------------------------------------------
    static TweenDescr Scale(GameObject* go, Vector3 to, float seconds);
    static TweenDescr ScaleX(GameObject* go, float to, float seconds);
    static TweenDescr ScaleY(GameObject* go, float to, float seconds);

    // --- Rotation ------------------------------------------------------------------------------
    /// Turns the world Euler angles (degrees) to `eulerTo`. Start angles are read in −180..180
    /// and the target is taken as given, so (0, 0, 360) from rest spins one full turn.
    static TweenDescr Rotate(GameObject* go, Vector3 eulerTo, float seconds);
    /// The same with the local Euler angles.
    static TweenDescr RotateLocal(GameObject* go, Vector3 eulerTo, float seconds);
    /// Turns by `degrees` about `axis` (in the object's local space) from the rotation it has when
    /// the tween starts. A zero axis is logged and replaced by the z axis.
    static TweenDescr RotateAround(GameObject* go, Vector3 axis, float degrees, float seconds);

    // --- Opacity -------------------------------------------------------------------------------
    /// Fades every AlphaTarget component of the object (and of its children, with
    /// SetIncludeChildren) from its own alpha at the start to `to`; values are kept within 0..1.
    static TweenDescr Alpha(GameObject* go, float to, float seconds);

    // --- Values bound to an object -------------------------------------------------------------
    static TweenDescr Value(GameObject* go, float from, float to, float seconds,
                            std::function<void(float)> onUpdate);
    static TweenDescr Value(GameObject* go, Vector3 from, Vector3 to, float seconds,
                            std::function<void(Vector3)> onUpdate);
    static TweenDescr Value(GameObject* go, Color from, Color to, float seconds,
                            std::function<void(Color)> onUpdate);

    // --- Delayed calls -------------------------------------------------------------------------
    /// Calls `fn` after `delaySeconds`, unless `go` is cancelled or destroyed first.
    static TweenDescr DelayedCall(GameObject* go, float delaySeconds, std::function<void()> fn);
    /// Calls `fn` after `delaySeconds`; owned by nobody, so only CancelAll stops it.
    static TweenDescr DelayedCall(float delaySeconds, std::function<void()> fn);

    // --- Control -------------------------------------------------------------------------------
    /// Ends every tween and bound delayed call of `go` at once; no completion runs. Null is ignored.
    static void Cancel(GameObject* go);
    /// Ends the tween or bound delayed call of `go` with that id; nothing if the id is not its.
    static void Cancel(GameObject* go, uint64_t id);
    /// True while `go` has a tween or bound delayed call that has not ended.
    static bool IsTweening(GameObject* go);
    /// Ends every tween and delayed call, unbound ones included.
    static void CancelAll();
    /// Tweens and delayed calls (bound and unbound) that have not ended.
    static size_t Count();
};

}  // namespace engine
