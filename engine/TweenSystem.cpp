/*
 * Advances timed records once per frame from a stage hook, and tells the engine through a wake
 * source how long it may wait before the next one is due. Add files a record in active_, or in
 * pending_ while the stage is walking; byId_ points at it from either list. Step hands each record
 * to Advance, which waits out the delay, has Begin capture the start values once, then turns
 * elapsed time into a ratio for Apply to write and report. Cancelling only sets a flag; Compact
 * frees dead records and merges pending_ into active_. Callbacks may end the record being
 * advanced, so liveness is tested again after them.
 */
#include "engine/TweenSystem.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "engine/AlphaTarget.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Mathf.h"
#include "engine/Transform.h"

namespace engine {
namespace {

// Ids are unique across engines, so a handle kept from an old engine never finds a new tween.
std::atomic<uint64_t> nextId{1};

/// Euler degrees as read back from a rotation are 0..360; a tween starts from −180..180 so that
/// turning back to 0 from a small negative tilt takes the short way, while a target of 360
/// still spins a full turn from 0.
float Signed(float degrees) {
    // 350 becomes −10, so a tween to 0 turns 10 degrees instead of 350; exactly 180 stays 180.
    return degrees > 180.0f ? degrees - 360.0f : degrees;
}

Vector3 SignedAngles(Vector3 e) {
    return {Signed(e.x), Signed(e.y), Signed(e.z)};
}

/// Interpolation that lands exactly on its ends.
float Mix(float from, float to, float ratio) {
    // Float rounding in the formula below could miss `to` by a hair, so both ends are returned as
    // stored. Other ratios are not clamped: 0 to 10 at 1.1 gives 11.
    if (ratio == 1.0f) return to;
    if (ratio == 0.0f) return from;
    return from + (to - from) * ratio;
}

/// Calls a stored callback while leaving the slot free for the callback to replace it; the
/// old one is put back unless the callback stored a new one.
template <class Fn, class... Args>
void CallKeeping(Fn& slot, Args... args) {
    // The callback runs from this local, so storing a new function in the slot does not destroy
    // the one being executed.
    Fn fn = std::exchange(slot, nullptr);
    fn(args...);
    if (!slot) slot = std::move(fn);
}

// Each slot keeps its component's own start alpha and life token, because a component can die
// before the object that carries it.
void CollectAlphaTargets(TweenState& s) {
    auto collect = [&](const GameObject* go) {
        for (const auto& c : go->components()) {
            if (!c->IsAlive()) continue;
            if (auto* a = dynamic_cast<AlphaTarget*>(c.get()))
                s.alphaTargets.push_back({a, c->lifeToken(), a->GetAlpha()});
        }
        return true;
    };
    if (s.includeChildren)
        s.target->Walk(true, collect);
    else
        collect(s.target);
    // Only a warning: the tween keeps its timing, and its callbacks still run.
    if (s.alphaTargets.empty())
        Log::Warning("[Tween] Alpha on '" + s.target->name() + "' found no AlphaTarget component to fade");
}

}  // namespace

// The hook ignores its float argument, since Advance measures time from the clock values stored at
// creation. Both lambdas capture `this`, so the destructor has to unregister them.
TweenSystem::TweenSystem(Engine& engine) : engine_(engine) {
    hook_ = engine_.AddStageHook(FrameStage::Tweens, [this](float) { Step(); });
    wake_ = engine_.AddWakeSource([this] { return SecondsUntilDue(); });
}

TweenSystem::~TweenSystem() {
    engine_.RemoveStageHook(hook_);
    engine_.RemoveWakeSource(wake_);
}

double TweenSystem::SecondsUntilDue() const {
    double soonest = std::numeric_limits<double>::infinity();
    for (const auto* list : {&active_, &pending_})
        for (const auto& s : *list) {
            // Ended records can still sit in the lists until Compact; counting them would wake the
            // engine for nothing.
            if (!Live(*s)) continue;
            if (s->started) return 0;  // running: every frame
            const double scale = engine_.timeScale();
            // Converts the remaining delay to real seconds: 2 game seconds left at a time scale of
            // 0.5 is a wait of 4. At scale 0 a scaled delay makes no progress, so it asks for no
            // frame.
            double wait = s->ignoreTimeScale
                              ? s->createdUnscaledTime + s->delay - engine_.unscaledTimeAsDouble()
                              : (scale > 0 ? (s->createdTime + s->delay - engine_.timeAsDouble()) / scale
                                           : std::numeric_limits<double>::infinity());
            // An overdue record would give a negative wait; it counts as due now.
            soonest = std::min(soonest, std::max(0.0, wait));
        }
    return soonest;
}

TweenSystem& TweenSystem::Current() {
    return Engine::Current().Service<TweenSystem>();
}

// Looks the system up without creating it. The Live test matters because byId_ keeps ended records
// until Compact runs.
TweenState* TweenSystem::Find(uint64_t id) {
    if (id == 0 || !Engine::HasCurrent()) return nullptr;
    TweenSystem* system = Engine::Current().FindService<TweenSystem>();
    if (!system) return nullptr;
    auto it = system->byId_.find(id);
    return it != system->byId_.end() && Live(*it->second) ? it->second : nullptr;
}

// Fills in only the target, duration and end values; delay, ease, loops and callbacks keep their
// defaults and can be set through Find before the next Step reads them.
uint64_t TweenSystem::Add(TweenKind kind, GameObject* target, float seconds,
                          std::initializer_list<float> to) {
    if (!target && kind != TweenKind::DelayedCall) {
        Log::Warning(std::string("[Tween] ") + ToString(kind) + " needs an object; nothing is tweened");
        return 0;
    }
    // A dead target is turned away before a record is made, so the token taken below starts out
    // alive.
    if (target && !target->IsAlive()) return 0;
    if (!std::isfinite(seconds) || seconds < 0) {
        Log::Warning(std::string("[Tween] ") + ToString(kind) +
                     " time must be a finite number of seconds ≥ 0, got " + std::to_string(seconds) +
                     "; it runs at once");
        seconds = 0;
    }
    auto s = std::make_unique<TweenState>();
    // Counting starts at 1, which leaves 0 free to mean that nothing was scheduled. Relaxed order
    // is enough, as only uniqueness matters.
    s->id = nextId.fetch_add(1, std::memory_order_relaxed);
    s->kind = kind;
    s->target = target;
    if (target) s->token = target->lifeToken();
    s->createdTime = engine_.timeAsDouble();
    s->createdUnscaledTime = engine_.unscaledTimeAsDouble();
    s->duration = seconds;
    // The cap keeps a longer list from writing past to[4]; a shorter one leaves zeros behind it.
    size_t n = std::min<size_t>(to.size(), 4);
    std::copy_n(to.begin(), n, s->to);
    uint64_t id = s->id;
    // The raw pointer survives growth of the vectors and the move from pending_ to active_: only
    // the unique_ptr moves, never the record. The id was copied first because `s` is moved from
    // below.
    byId_[id] = s.get();
    (stepping_ ? pending_ : active_).push_back(std::move(s));
    return id;
}

// --- Cancelling and queries ----------------------------------------------------------------

void TweenSystem::Cancel(const GameObject* target) {
    // Unbound delayed calls have a null target, so without this test a null argument would cancel
    // them all.
    if (!target) return;
    // Matching by address is sound: a record whose owner died is never live, and no two live
    // objects share an address.
    for (auto* list : {&active_, &pending_})
        for (auto& s : *list)
            if (s->target == target) s->ended = true;
    // Does nothing during the stage; until Step compacts, the flag alone keeps the record from
    // running.
    Compact();
}

void TweenSystem::Cancel(const GameObject* target, uint64_t id) {
    if (!target) return;
    auto it = byId_.find(id);
    if (it == byId_.end() || it->second->target != target) return;
    it->second->ended = true;
    Compact();
}

void TweenSystem::CancelAll() {
    for (auto* list : {&active_, &pending_})
        for (auto& s : *list) s->ended = true;
    Compact();
}

bool TweenSystem::IsTweening(const GameObject* target) const {
    if (!target) return false;
    for (const auto* list : {&active_, &pending_})
        for (const auto& s : *list)
            if (s->target == target && Live(*s)) return true;
    return false;
}

size_t TweenSystem::Count() const {
    size_t n = 0;
    for (const auto* list : {&active_, &pending_})
        n += static_cast<size_t>(
            std::count_if(list->begin(), list->end(), [](const auto& s) { return Live(*s); }));
    return n;
}

bool TweenSystem::Live(const TweenState& s) {
    // An unbound call has no token, so only the flag counts for it. For the rest, the owner's
    // death ends the record without anyone setting `ended`.
    return !s.ended && (!s.token || s.token->alive);
}

void TweenSystem::Compact() {
    if (stepping_) return;  // records stay put while the stage walks them
    // Records are released after the lists are consistent again: a callback's captures may
    // run code that reaches the tween facility from their destructors.
    std::vector<std::unique_ptr<TweenState>> released;
    for (auto* list : {&active_, &pending_}) {
        for (auto& s : *list)
            if (!Live(*s)) {
                // The id must be read before the move below leaves `s` null; the null entries are
                // then erased in one pass.
                byId_.erase(s->id);
                released.push_back(std::move(s));
            }
        std::erase(*list, nullptr);
    }
    // New records join behind the older ones, so records advance in the order they were created.
    for (auto& s : pending_) active_.push_back(std::move(s));
    pending_.clear();
}

// --- The stage -----------------------------------------------------------------------------

void TweenSystem::Step() {
    // While this is set, Add uses pending_ and Compact returns early. active_ therefore neither
    // grows nor shrinks, and the reference Advance holds stays valid whatever a callback does.
    stepping_ = true;
    // Only the records that existed when the stage began; new ones wait in pending_.
    size_t n = active_.size();
    for (size_t i = 0; i < n; ++i) Advance(*active_[i]);
    // Must be cleared first, or Compact would return at once and free nothing.
    stepping_ = false;
    Compact();
}

void TweenSystem::Advance(TweenState& s) {
    if (!Live(s)) return;
    double elapsed = s.ignoreTimeScale ? engine_.unscaledTimeAsDouble() - s.createdUnscaledTime
                                       : engine_.timeAsDouble() - s.createdTime;
    if (!s.started) {
        // The tolerance lets a frame that falls a rounding error short of the delay start the
        // tween, instead of putting it off to the next frame.
        if (elapsed + TIME_EPSILON < s.delay) return;
        Begin(s);
        if (s.onStart) {
            // Taken out of the record so that it runs once and its captures are released right
            // after the call.
            auto fn = std::exchange(s.onStart, nullptr);
            fn();
            if (!Live(s)) return;
        }
    }

    // The tolerance above can start a tween slightly early; the clamp keeps its running time from
    // being negative.
    double run = std::max(0.0, elapsed - s.delay);
    double d = s.duration;
    // Total running time over all loops. With a duration of 2 and a loopCount of 3, Clamp runs 6
    // seconds and PingPong 12, since each of its loops goes there and back. Endless loops get
    // infinity, which `run` never reaches.
    double total = d;
    if (d <= 0)
        total = 0;  // a zero-length tween cannot loop
    else if (s.loop != TweenLoop::Once)
        total = s.loopCount <= 0 ? std::numeric_limits<double>::infinity()
                                 : d * s.loopCount * (s.loop == TweenLoop::PingPong ? 2 : 1);
    bool done = run + TIME_EPSILON >= total;

    float ratio;
    if (done) {
        // The final ratio bypasses the ease, so Mix returns the stored end value exactly.
        ratio = s.loop == TweenLoop::PingPong ? 0.0f : 1.0f;  // ping-pong ends where it began
    } else {
        double t;
        if (s.loop == TweenLoop::Once) {
            t = run / d;
        } else if (s.loop == TweenLoop::Clamp) {
            // Duration 2 and run 5 leave a remainder of 1, so t is 0.5 in the third loop.
            t = std::fmod(run, d) / d;
        } else {
            // Duration 2 and run 3 give u = 3, past the turn, so t = (4 − 3) / 2 = 0.5 on the way
            // back.
            double u = std::fmod(run, 2 * d);
            t = u <= d ? u / d : (2 * d - u) / d;  // the way back replays the way there in reverse
        }
        ratio = Ease::Evaluate(s.ease, static_cast<float>(t));
    }
    Apply(s, ratio);
    // A record cancelled from within Apply must not reach its completion.
    if (!Live(s) || !done) return;

    // Set before the callback, so code in onComplete already finds this tween gone from Find,
    // IsTweening and Count.
    s.ended = true;
    if (s.onComplete) {
        auto fn = std::exchange(s.onComplete, nullptr);
        fn();
    }
    // The token is asked again because onComplete may itself have destroyed the object.
    if (s.destroyOnComplete && s.token && s.token->alive) Object::Destroy(s.target);
}

// Runs after the delay, not in Add, so a delayed tween sets off from wherever the object is by
// then.
void TweenSystem::Begin(TweenState& s) {
    s.started = true;
    if (!s.target) return;
    Transform* tr = s.target->transform();
    auto from3 = [&](Vector3 v) {
        if (s.hasFrom) return;
        s.from[0] = v.x;
        s.from[1] = v.y;
        s.from[2] = v.z;
    };
    auto from1 = [&](float v) {
        if (!s.hasFrom) s.from[0] = v;
    };
    switch (s.kind) {
        case TweenKind::Move:
            from3(tr->position());
            break;
        case TweenKind::MoveLocal:
            from3(tr->localPosition());
            break;
        case TweenKind::MoveX:
            from1(tr->position().x);
            break;
        case TweenKind::MoveY:
            from1(tr->position().y);
            break;
        case TweenKind::MoveLocalX:
            from1(tr->localPosition().x);
            break;
        case TweenKind::MoveLocalY:
            from1(tr->localPosition().y);
            break;
        case TweenKind::Scale:
            from3(tr->localScale());
            break;
        case TweenKind::ScaleX:
            from1(tr->localScale().x);
            break;
        case TweenKind::ScaleY:
            from1(tr->localScale().y);
            break;
        case TweenKind::Rotate:
            from3(SignedAngles(tr->eulerAngles()));
            break;
        case TweenKind::RotateLocal:
            from3(SignedAngles(tr->localEulerAngles()));
            break;
        case TweenKind::RotateAround:
            s.baseRotation = tr->localRotation();
            from1(0.0f);
            break;
        case TweenKind::Alpha:
            CollectAlphaTargets(s);
            // A given start value applies to every component. Otherwise each fades from its own
            // alpha, and from[0] takes the first one's, which only feeds the number reported to
            // onUpdate.
            if (s.hasFrom)
                for (auto& slot : s.alphaTargets) slot.from = s.from[0];
            else
                s.from[0] = s.alphaTargets.empty() ? 1.0f : s.alphaTargets.front().from;
            break;
        case TweenKind::ValueFloat:
        case TweenKind::ValueVector3:
        case TweenKind::ValueColor:
        case TweenKind::DelayedCall:
            break;
    }
}

void TweenSystem::Apply(TweenState& s, float ratio) {
    int n = ValueCount(s.kind);
    if (n == 0) return;
    float v[4] = {0, 0, 0, 0};
    for (int i = 0; i < n; ++i) v[i] = Mix(s.from[i], s.to[i], ratio);
    Vector3 v3{v[0], n >= 3 ? v[1] : 0.0f, n >= 3 ? v[2] : 0.0f};

    // Add refuses a null target for everything but DelayedCall, and that kind has already returned
    // with n == 0, so the cases below can use `tr` unchecked.
    Transform* tr = s.target ? s.target->transform() : nullptr;
    switch (s.kind) {
        case TweenKind::Move:
            tr->SetPosition(v3);
            break;
        case TweenKind::MoveLocal:
            tr->SetLocalPosition(v3);
            break;
        case TweenKind::MoveX:
        case TweenKind::MoveY: {
            // Reads the current position and replaces one component, so an X and a Y tween can run
            // on the same object with separate timings.
            Vector3 p = tr->position();
            (s.kind == TweenKind::MoveX ? p.x : p.y) = v[0];
            tr->SetPosition(p);
            break;
        }
        case TweenKind::MoveLocalX:
        case TweenKind::MoveLocalY: {
            Vector3 p = tr->localPosition();
            (s.kind == TweenKind::MoveLocalX ? p.x : p.y) = v[0];
            tr->SetLocalPosition(p);
            break;
        }
        case TweenKind::Scale:
            tr->SetLocalScale(v3);
            break;
        case TweenKind::ScaleX:
        case TweenKind::ScaleY: {
            Vector3 sc = tr->localScale();
            (s.kind == TweenKind::ScaleX ? sc.x : sc.y) = v[0];
            tr->SetLocalScale(sc);
            break;
        }
        case TweenKind::Rotate:
            tr->SetEulerAngles(v3);
            break;
        case TweenKind::RotateLocal:
            tr->SetLocalEulerAngles(v3);
            break;
        case TweenKind::RotateAround:
            // Builds on the rotation saved by Begin, not the current one, so rounding does not
            // pile up over frames. Halfway to 90 the object stands 45 degrees from its base.
            tr->SetLocalRotation(s.baseRotation * Quaternion::AngleAxis(v[0], s.axis));
            break;
        case TweenKind::Alpha:
            // A component that died is skipped while the others go on fading. The clamp holds
            // alpha within 0..1 even when the mixed value leaves it.
            for (auto& slot : s.alphaTargets)
                if (slot.token->alive) slot.target->SetAlpha(Mathf::Clamp01(Mix(slot.from, s.to[0], ratio)));
            break;
        case TweenKind::ValueFloat:
        case TweenKind::ValueVector3:
        case TweenKind::ValueColor:
        case TweenKind::DelayedCall:
            break;
    }
    if (!Live(s)) return;  // a target's setter may have ended it

    if (s.onUpdate) {
        // Kinds with one number report the value, the others the ratio: halfway from 0 to 10,
        // MoveX passes 5 while Move passes 0.5.
        CallKeeping(s.onUpdate, n == 1 ? v[0] : ratio);
        if (!Live(s)) return;
    }
    if (n == 3 && s.onUpdateVector3) {
        CallKeeping(s.onUpdateVector3, v3);
        if (!Live(s)) return;
    }
    if (n == 4 && s.onUpdateColor) CallKeeping(s.onUpdateColor, Color{v[0], v[1], v[2], v[3]});
}

}  // namespace engine
