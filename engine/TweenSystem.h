#pragma once
// TweenSystem: the per-engine state of the tweening facility (Engine::Service<TweenSystem>()).
// It advances every tween and fires every delayed call in the Tweens stage of the frame loop.
// Game code uses the Tween front and TweenDescr handles; this class is their back end.
//
// Safe against re-entry: callbacks run during the stage may create tweens (they start advancing
// in the next frame) or cancel any (a cancelled tween runs no further callback, even in the
// frame it was cancelled in). Records are freed only outside the stage.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/TweenState.h"

namespace engine {

class Engine;
class GameObject;

class TweenSystem {
public:
    explicit TweenSystem(Engine& engine);
    ~TweenSystem();
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    /// The current engine's system, created on first use.
    static TweenSystem& Current();
    /// The live record with that id in the current engine; null once it has ended, or when no
    /// engine runs. Valid until the caller returns to the frame loop.
    static TweenState* Find(uint64_t id);

    /// Schedules a tween of `kind` on `target` (null only for an unbound DelayedCall) that runs
    /// for `seconds` towards `to` (ValueCount(kind) numbers). Returns its id, or 0 when nothing
    /// was scheduled (a missing target is logged; a destroyed one is ignored silently).
    uint64_t Add(TweenKind kind, GameObject* target, float seconds, std::initializer_list<float> to);

    /// Ends every tween and bound delayed call of `target` without running completions.
    void Cancel(const GameObject* target);
    /// Ends the one tween of `target` with that id; nothing when the id belongs to another.
    void Cancel(const GameObject* target, uint64_t id);
    /// Ends everything, unbound delayed calls included.
    void CancelAll();
    /// True while Cancel(target) would end something.
    bool IsTweening(const GameObject* target) const;
    /// Tweens and delayed calls (bound and unbound) that have not ended.
    size_t Count() const;
    /// Real seconds until a record needs a frame: 0 while one runs, the nearest start of a
    /// delayed one, infinity when none is left.
    double SecondsUntilDue() const;

private:
    void Step();
    void Advance(TweenState& s);
    void Begin(TweenState& s);
    void Apply(TweenState& s, float ratio);
    void Compact();
    static bool Live(const TweenState& s);

    Engine& engine_;
    int hook_ = 0;
    int wake_ = 0;
    bool stepping_ = false;
    std::vector<std::unique_ptr<TweenState>> active_;
    std::vector<std::unique_ptr<TweenState>> pending_;  // created while stepping
    std::unordered_map<uint64_t, TweenState*> byId_;
};

}  // namespace engine
