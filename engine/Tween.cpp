/*
 * Turns each tween request into a kind, an object, a duration and a list of end values, and adds
 * it to the current engine's TweenSystem. The id that comes back is wrapped in a TweenDescr,
 * through which start values, callbacks and delays are then filled in. Nothing is animated here
 * and no state is kept; the control calls pass straight on to the same system.
 */
#include "engine/Tween.h"

#include <utility>

#include "engine/Log.h"
#include "engine/TweenSystem.h"

namespace engine {
namespace {

// Looked up on every call rather than stored, so requests follow whichever engine is current.
TweenSystem& System() {
    return TweenSystem::Current();
}

// The number of values in `to` has to agree with ValueCount(kind), which SetFrom later uses to
// check a start value.
TweenDescr Make(TweenKind kind, GameObject* go, float seconds, std::initializer_list<float> to) {
    return TweenDescr(System().Add(kind, go, seconds, to));
}

TweenDescr Make3(TweenKind kind, GameObject* go, Vector3 to, float seconds) {
    return Make(kind, go, seconds, {to.x, to.y, to.z});
}

}  // namespace

TweenDescr Tween::Move(GameObject* go, Vector3 to, float seconds) {
    return Make3(TweenKind::Move, go, to, seconds);
}
TweenDescr Tween::MoveLocal(GameObject* go, Vector3 to, float seconds) {
    return Make3(TweenKind::MoveLocal, go, to, seconds);
}
// Single-axis kinds carry one number, so they accept SetFrom(float) and reject the Vector3
// overload.
TweenDescr Tween::MoveX(GameObject* go, float to, float seconds) {
    return Make(TweenKind::MoveX, go, seconds, {to});
}
TweenDescr Tween::MoveY(GameObject* go, float to, float seconds) {
    return Make(TweenKind::MoveY, go, seconds, {to});
}
TweenDescr Tween::MoveLocalX(GameObject* go, float to, float seconds) {
    return Make(TweenKind::MoveLocalX, go, seconds, {to});
}
TweenDescr Tween::MoveLocalY(GameObject* go, float to, float seconds) {
    return Make(TweenKind::MoveLocalY, go, seconds, {to});
}

TweenDescr Tween::Scale(GameObject* go, Vector3 to, float seconds) {
    return Make3(TweenKind::Scale, go, to, seconds);
}
TweenDescr Tween::ScaleX(GameObject* go, float to, float seconds) {
    return Make(TweenKind::ScaleX, go, seconds, {to});
}
TweenDescr Tween::ScaleY(GameObject* go, float to, float seconds) {
    return Make(TweenKind::ScaleY, go, seconds, {to});
}

// The angles are handed on as plain degrees. Turning them into a quaternion here would make 360
// the same as 0 and lose the full turn.
TweenDescr Tween::Rotate(GameObject* go, Vector3 eulerTo, float seconds) {
    return Make3(TweenKind::Rotate, go, eulerTo, seconds);
}
TweenDescr Tween::RotateLocal(GameObject* go, Vector3 eulerTo, float seconds) {
    return Make3(TweenKind::RotateLocal, go, eulerTo, seconds);
}
TweenDescr Tween::RotateAround(GameObject* go, Vector3 axis, float degrees, float seconds) {
    TweenDescr d = Make(TweenKind::RotateAround, go, seconds, {degrees});
    // The axis does not fit in the value list, which holds only the angle, so it is written to the
    // state afterwards. The lookup can give null, and then the handle is returned untouched.
    if (TweenState* s = TweenSystem::Find(d.id())) {
        // The limit is on the squared length, so axes of about 1e-6 or shorter count as zero.
        // Normalizing those would divide by almost nothing.
        if (axis.sqrMagnitude() > 1e-12f) {
            s->axis = axis.normalized();
        } else {
            Log::Warning("[Tween] RotateAround needs a non-zero axis; turning about z instead");
        }
    }
    return d;
}

// Only the end opacity is given here; each faded target keeps a start value of its own in the
// tween's alphaTargets.
TweenDescr Tween::Alpha(GameObject* go, float to, float seconds) {
    return Make(TweenKind::Alpha, go, seconds, {to});
}

TweenDescr Tween::Value(GameObject* go, float from, float to, float seconds,
                        std::function<void(float)> onUpdate) {
    TweenDescr d = Make(TweenKind::ValueFloat, go, seconds, {to});
    // The callback goes into the slot that SetOnUpdate writes, so a later SetOnUpdate on the
    // handle replaces it.
    d.SetFrom(from).SetOnUpdate(std::move(onUpdate));
    return d;
}
TweenDescr Tween::Value(GameObject* go, Vector3 from, Vector3 to, float seconds,
                        std::function<void(Vector3)> onUpdate) {
    TweenDescr d = Make3(TweenKind::ValueVector3, go, to, seconds);
    // Vector values have a callback slot of their own, so a plain SetOnUpdate can be added without
    // displacing this one.
    d.SetFrom(from).SetOnUpdateVector3(std::move(onUpdate));
    return d;
}
TweenDescr Tween::Value(GameObject* go, Color from, Color to, float seconds,
                        std::function<void(Color)> onUpdate) {
    // Four end values, in the same r, g, b, a order that SetFrom(Color) uses for the start.
    TweenDescr d = Make(TweenKind::ValueColor, go, seconds, {to.r, to.g, to.b, to.a});
    d.SetFrom(from).SetOnUpdateColor(std::move(onUpdate));
    return d;
}

TweenDescr Tween::DelayedCall(GameObject* go, float delaySeconds, std::function<void()> fn) {
    if (!go) {
        // Running it unbound would outlive whatever the caller meant to bind it to.
        Log::Warning("[Tween] DelayedCall needs an object to be bound to; the call is dropped");
        // The default handle has id 0, which no scheduled tween uses, so chained settings have no
        // effect.
        return {};
    }
    // A delayed call is a tween with no values and zero duration: the delay is the whole wait and
    // the completion callback is the call. Calling SetOnComplete on the returned handle therefore
    // replaces `fn`, and SetDelay replaces the wait.
    return TweenDescr(System().Add(TweenKind::DelayedCall, go, 0, {}))
        .SetDelay(delaySeconds)
        .SetOnComplete(std::move(fn));
}
TweenDescr Tween::DelayedCall(float delaySeconds, std::function<void()> fn) {
    // The null object is deliberate here and leaves the call without an owner.
    return TweenDescr(System().Add(TweenKind::DelayedCall, nullptr, 0, {}))
        .SetDelay(delaySeconds)
        .SetOnComplete(std::move(fn));
}

void Tween::Cancel(GameObject* go) {
    System().Cancel(go);
}
// Takes the object as well as the id, so the system can refuse an id that belongs to another
// object.
void Tween::Cancel(GameObject* go, uint64_t id) {
    System().Cancel(go, id);
}
bool Tween::IsTweening(GameObject* go) {
    return System().IsTweening(go);
}
void Tween::CancelAll() {
    System().CancelAll();
}
size_t Tween::Count() {
    return System().Count();
}

}  // namespace engine
