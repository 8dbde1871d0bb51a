#include "engine/AsyncOperation.h"

namespace engine {

AsyncOperation::~AsyncOperation() = default;

void AsyncOperation::MarkDone(std::string error) {
    if (done_) return;
    error_ = std::move(error);
    progress_ = 1;
    done_ = true;
    completed.Raise(*this);
}

AsyncOperation::Awaiter AsyncOperation::operator co_await() const {
    // Keep the operation alive while a routine waits on it, when it is owned by a shared_ptr.
    return {weak_from_this().lock(), this};
}

void AsyncOperation::Awaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    auto held = keep;
    const AsyncOperation* target = op;
    detail::WaitAwaiter wait{[held, target] { return target->isDone(); }};
    wait.await_suspend(h);
}

}  // namespace engine
