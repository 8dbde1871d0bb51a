#pragma once
// AsyncOperation: the progress of a background load or unload (scenes, templates).
//
// Valid from the request until the last shared_ptr goes; the operation is driven by the engine's
// AsyncLoader (see AsyncLoader.h for the frame steps). Read it on the main thread only.
//
//   auto op = SceneManager::LoadSceneAsync("Game1_Bubbles", LoadSceneMode::Additive);
//   op->SetAllowSceneActivation(false);   // hold at 0.9 while the curtain closes
//   ...
//   op->SetAllowSceneActivation(true);
//   co_await op;                          // inside a Routine: resumes in the frame after it is done
//
// A request that cannot be served (unknown name or path) still returns an operation: error()
// names the reason at once, and the operation completes in the next Scenes stage like any other
// (isDone, progress 1, `completed` raised), so awaiting code never hangs.
#include <concepts>
#include <coroutine>
#include <memory>
#include <string>

#include "engine/Event.h"
#include "engine/Routine.h"

namespace engine {

class AsyncOperation : public std::enable_shared_from_this<AsyncOperation> {
public:
    AsyncOperation() = default;
    virtual ~AsyncOperation();
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;

    /// 0 at the request, then 0.3, 0.6, 0.9 in the following frames, 1 once done.
    float progress() const { return progress_; }
    bool isDone() const { return done_; }

    /// While false, a load holds at 0.9 after its assets are prepared and does not build.
    /// Default true; may be changed at any time before the operation is done.
    bool allowSceneActivation() const { return allowSceneActivation_; }
    void SetAllowSceneActivation(bool allow) { allowSceneActivation_ = allow; }

    /// Operations ready to activate in the same frame activate higher priority first; equal
    /// priorities in the order they were requested. Default 0.
    int priority() const { return priority_; }
    void SetPriority(int priority) { priority_ = priority; }

    /// True when the request could not be served; error() says why (the logged message).
    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }

    /// Raised once, on the main thread, when the operation becomes done. Subscribe right after
    /// the request (it is never done before the next Scenes stage); later, check isDone() first.
    Event<AsyncOperation&> completed;

    /// Awaiting from a Routine: continues at once when already done, else resumes in the Routines
    /// stage of the first frame that finds it done.
    struct Awaiter {
        std::shared_ptr<const AsyncOperation> keep;  // holds the operation while it is awaited
        const AsyncOperation* op = nullptr;
        bool await_ready() const noexcept { return !op || op->isDone(); }
        void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const;

protected:
    /// For operations driven by other engine services (web requests): done now, failed when
    /// `error` is not empty; `completed` is raised. Main thread; once.
    void MarkDone(std::string error = {});

private:
    friend class AsyncLoader;

    float progress_ = 0;
    bool done_ = false;
    bool allowSceneActivation_ = true;
    int priority_ = 0;
    std::string error_;
};

/// `co_await op` on the shared_ptr a load returns (an empty pointer counts as done).
template <class T>
requires std::derived_from<T, AsyncOperation> AsyncOperation::Awaiter operator co_await(
    const std::shared_ptr<T>& op) {
    if (!op) return {};
    return {op, op.get()};
}

}  // namespace engine
