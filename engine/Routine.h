#pragma once
// Timed routines as C++20 coroutines, owned by a component:
//
//   Routine Blink() {
//       co_await WaitForSeconds{0.5f};   // game time; resumes in a later frame
//       co_await NextFrame{};
//       co_await WaitUntil{[&] { return ready; }};
//       co_await OtherRoutine();         // runs the nested routine to its end
//   }
//   StartCoroutine(Blink());
//
// A routine runs at once up to its first suspension; afterwards it resumes in the Routines stage
// of the frame loop (Engine.h). It ends, and its frame is freed, when it returns, when its
// component is destroyed or its object deactivated, or when it is stopped.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

#include "engine/Object.h"

namespace engine {

class Component;

/// What a suspended routine waits for.
struct RoutineState {
    Component* owner = nullptr;
    std::shared_ptr<LifeToken> ownerToken;
    std::coroutine_handle<> root;  // owns the outermost frame
    std::coroutine_handle<> leaf;  // the innermost frame that is suspended
    std::function<bool()> ready;   // resume when true (checked each frame)
    double wakeAt = -1;            // ≥ 0: `ready` holds from this time on, and not before
    bool wakeUnscaled = false;     // wakeAt is unscaled time
    int suspendedFrame = 0;        // never resumed in the frame it suspended in
    bool finished = false;
    bool stopped = false;
    bool running = false;
    uint64_t order = 0;
    void Destroy();
};

class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<> continuation;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto& p = h.promise();
                if (p.continuation) {
                    if (p.state) p.state->leaf = p.continuation;
                    return p.continuation;
                }
                if (p.state) p.state->finished = true;
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = o.handle_;
            o.handle_ = {};
        }
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    /// Gives up ownership of the frame (the engine's routine runner takes it).
    Handle Release() {
        auto h = handle_;
        handle_ = {};
        return h;
    }
    bool valid() const { return static_cast<bool>(handle_); }

    /// Awaiting a routine runs it inside the awaiting one until it returns.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
            child.promise().state = parent.promise().state;
            child.promise().continuation = parent;
            if (child.promise().state) child.promise().state->leaf = child;
            return child;
        }
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() & noexcept { return Awaiter{handle_}; }
    Awaiter operator co_await() && noexcept { return Awaiter{handle_}; }

private:
    Handle handle_;
};

/// A handle to a started routine, for StopCoroutine. Safe to keep after the routine ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
    /// True while the routine has neither returned nor been stopped.
    bool IsRunning() const {
        auto s = state_.lock();
        return s && !s->finished && !s->stopped;
    }
    std::shared_ptr<RoutineState> state() const { return state_.lock(); }

private:
    std::weak_ptr<RoutineState> state_;
};

namespace detail {
/// Base of the wait awaiters: suspends the current routine until `ready` holds.
struct WaitAwaiter {
    std::function<bool()> ready;
    /// ≥ 0: the time (game time, or unscaled with `unscaled`) from which `ready` holds; < 0: it
    /// may hold in any frame. Lets a still screen sleep until then.
    double wakeAt = -1;
    bool unscaled = false;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
    void await_resume() const noexcept {}
};
}  // namespace detail

/// Resumes once `seconds` of game time have passed (in a later frame, even for 0).
struct WaitForSeconds {
    float seconds = 0;
    detail::WaitAwaiter operator co_await() const;
};
/// Resumes once `seconds` of unscaled time have passed.
struct WaitForSecondsRealtime {
    float seconds = 0;
    detail::WaitAwaiter operator co_await() const;
};
/// Resumes in the next frame.
struct NextFrame {
    detail::WaitAwaiter operator co_await() const;
};
/// Resumes in the first later frame where the predicate holds.
struct WaitUntil {
    std::function<bool()> predicate;
    detail::WaitAwaiter operator co_await() const;
};
/// Resumes in the first later frame where the predicate no longer holds.
struct WaitWhile {
    std::function<bool()> predicate;
    detail::WaitAwaiter operator co_await() const;
};

}  // namespace engine
