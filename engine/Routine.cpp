/*
 * Turns each wait value into a predicate with an optional wake time and stores it in the routine's
 * RoutineState when the coroutine suspends. Destroying the state frees the outermost frame and,
 * through it, the nested ones.
 */
#include "engine/Routine.h"

#include "engine/Engine.h"

namespace engine {

void RoutineState::Destroy() {
    if (root) {
        auto r = root;
        // Cleared before destroy(), so a destructor in the frame that calls Destroy again finds
        // nothing to free.
        root = {};
        leaf = {};
        r.destroy();  // destroys nested frames too: each is owned by its parent's awaiter
    }
}

namespace detail {
void WaitAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    RoutineState* s = h.promise().state;
    if (!s) return;
    s->ready = std::move(ready);
    s->wakeAt = wakeAt;
    s->wakeUnscaled = unscaled;
    s->leaf = h;
    s->suspendedFrame = Engine::Current().frameCount();
}
}  // namespace detail

detail::WaitAwaiter WaitForSeconds::operator co_await() const {
    // The deadline is fixed when the wait begins, less TIME_EPSILON so rounding does not cost a
    // frame.
    double until = Engine::Current().timeAsDouble() + seconds - TIME_EPSILON;
    return {[until] { return Engine::Current().timeAsDouble() >= until; }, until, false};
}

detail::WaitAwaiter WaitForSecondsRealtime::operator co_await() const {
    double until = Engine::Current().unscaledTimeAsDouble() + seconds - TIME_EPSILON;
    return {[until] { return Engine::Current().unscaledTimeAsDouble() >= until; }, until, true};
}

detail::WaitAwaiter NextFrame::operator co_await() const {
    return {[] { return true; }};
}

detail::WaitAwaiter WaitUntil::operator co_await() const {
    return {predicate};
}

detail::WaitAwaiter WaitWhile::operator co_await() const {
    auto p = predicate;
    return {[p] { return !p(); }};
}

}  // namespace engine
