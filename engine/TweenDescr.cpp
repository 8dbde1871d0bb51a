/*
 * Applies settings to a scheduled tween by looking up its TweenState from the id on every call. If
 * the lookup finds nothing, the setting and any callback passed in are dropped. Each setter
 * returns a copy of the handle with the same id, which is what makes chaining work. Pointers to
 * the state are used within one call and not kept, because the tween may end between calls.
 */
#include "engine/TweenDescr.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/Log.h"
#include "engine/TweenSystem.h"

namespace engine {
namespace {

// Shared by the SetFrom overloads; `values` must hold at least `count` floats. A count that does
// not fit the kind changes nothing: SetFrom(Vector3) on a MoveX tween offers 3 values where 1 is
// expected, so it is logged and the old start stays. A delayed call takes 0 values and so refuses
// every overload.
void SetFromValues(uint64_t id, const float* values, int count, const char* typeName) {
    TweenState* s = TweenSystem::Find(id);
    if (!s) return;
    if (ValueCount(s->kind) != count) {
        Log::Warning(std::string("[TweenDescr] SetFrom(") + typeName + ") does not fit a " +
                     ToString(s->kind) + " tween; the start value is left as it is");
        return;
    }
    std::copy_n(values, count, s->from);
    // Records that the start was given explicitly, so it is used instead of the object's own
    // value.
    s->hasFrom = true;
    // Each alpha target has its own start value, so targets already collected must be overwritten
    // too, or they would go on fading from their old opacity.
    if (s->kind == TweenKind::Alpha)
        for (auto& slot : s->alphaTargets) slot.from = values[0];
}

}  // namespace

bool TweenDescr::IsActive() const {
    return TweenSystem::Find(id_) != nullptr;
}

TweenDescr TweenDescr::SetDelay(float seconds) {
    if (TweenState* s = TweenSystem::Find(id_)) {
        // The finite check is needed besides the sign check: NaN < 0 is false, so NaN would
        // otherwise be stored as the delay.
        if (!std::isfinite(seconds) || seconds < 0) {
            Log::Warning("[TweenDescr] SetDelay needs a finite number of seconds ≥ 0, got " +
                         std::to_string(seconds) + "; using 0");
            seconds = 0;
        }
        s->delay = seconds;
    }
    return *this;
}

TweenDescr TweenDescr::SetEase(EaseType ease) {
    if (TweenState* s = TweenSystem::Find(id_)) s->ease = ease;
    return *this;
}

TweenDescr TweenDescr::SetOnStart(std::function<void()> fn) {
    if (TweenState* s = TweenSystem::Find(id_)) s->onStart = std::move(fn);
    return *this;
}

// Stored whatever the tween's kind, as are the vector and colour callbacks below; no kind check or
// warning is made here.
TweenDescr TweenDescr::SetOnUpdate(std::function<void(float)> fn) {
    if (TweenState* s = TweenSystem::Find(id_)) s->onUpdate = std::move(fn);
    return *this;
}

TweenDescr TweenDescr::SetOnUpdateVector3(std::function<void(Vector3)> fn) {
    if (TweenState* s = TweenSystem::Find(id_)) s->onUpdateVector3 = std::move(fn);
    return *this;
}

TweenDescr TweenDescr::SetOnUpdateColor(std::function<void(Color)> fn) {
    if (TweenState* s = TweenSystem::Find(id_)) s->onUpdateColor = std::move(fn);
    return *this;
}

TweenDescr TweenDescr::SetOnComplete(std::function<void()> fn) {
    if (TweenState* s = TweenSystem::Find(id_)) s->onComplete = std::move(fn);
    return *this;
}

// Mode and count are written together, so when both loop setters are called the last one decides
// both. The count is stored as given, including values of 0 or less.
TweenDescr TweenDescr::SetLoopPingPong(int count) {
    if (TweenState* s = TweenSystem::Find(id_)) {
        s->loop = TweenLoop::PingPong;
        s->loopCount = count;
    }
    return *this;
}

TweenDescr TweenDescr::SetLoopClamp(int count) {
    if (TweenState* s = TweenSystem::Find(id_)) {
        s->loop = TweenLoop::Clamp;
        s->loopCount = count;
    }
    return *this;
}

TweenDescr TweenDescr::SetDestroyOnComplete(bool value) {
    if (TweenState* s = TweenSystem::Find(id_)) s->destroyOnComplete = value;
    return *this;
}

TweenDescr TweenDescr::SetIgnoreTimeScale(bool value) {
    if (TweenState* s = TweenSystem::Find(id_)) s->ignoreTimeScale = value;
    return *this;
}

// A single float is passed as an array of one, to share the check and copy with the wider
// overloads.
TweenDescr TweenDescr::SetFrom(float value) {
    SetFromValues(id_, &value, 1, "float");
    return *this;
}

TweenDescr TweenDescr::SetFrom(Vector3 value) {
    // Copied into an array in x, y, z order, matching the order in which the end values are
    // scheduled.
    const float v[3] = {value.x, value.y, value.z};
    SetFromValues(id_, v, 3, "Vector3");
    return *this;
}

TweenDescr TweenDescr::SetFrom(Color value) {
    const float v[4] = {value.r, value.g, value.b, value.a};
    SetFromValues(id_, v, 4, "Color");
    return *this;
}

TweenDescr TweenDescr::SetIncludeChildren(bool value) {
    if (TweenState* s = TweenSystem::Find(id_)) s->includeChildren = value;
    return *this;
}

}  // namespace engine
