#pragma once
// A lazy sequence made by a C++20 coroutine: `co_yield` hands out one element at a time.
//
// Contract:
//   - Creating a generator does no work; the body first runs when begin() is called, and then
//     only as far as the next element each time the walk moves on.
//   - A generator is one walk. It cannot be rewound: a second begin() is an error, logged, and
//     gives an empty walk. Calling the function that made the generator again starts a new walk
//     from the beginning of its source.
//   - A yielded element is valid until the walk moves on.
//   - An exception escaping the body ends the walk and reaches the caller from begin() or
//     operator++. Destroying the generator (as a loop that unwinds does) closes the body and
//     releases whatever source it holds.
//   - Move-only; an input range (std::ranges::input_range), so it composes with the sequence
//     helpers that take any range.
#include <coroutine>
#include <cstddef>
#include <exception>
#include <iterator>
#include <memory>
#include <type_traits>
#include <utility>

#include "core/Debug.h"

namespace Marrowind {

template <typename T>
class Generator {
public:
    using value_type = std::remove_cvref_t<T>;

    struct promise_type {
        const value_type* current = nullptr;
        std::exception_ptr error;

        Generator get_return_object() {
            return Generator(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        // A temporary yielded here lives until the coroutine resumes, so holding its address
        // while suspended is safe.
        std::suspend_always yield_value(const value_type& value) noexcept {
            current = std::addressof(value);
            return {};
        }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
        // Plain `co_await` has no meaning inside a sequence.
        void await_transform() = delete;
    };

    using Handle = std::coroutine_handle<promise_type>;

    class iterator {
    public:
        using iterator_concept = std::input_iterator_tag;
        using value_type = Generator::value_type;
        using difference_type = std::ptrdiff_t;

        iterator() = default;
        const value_type& operator*() const { return *handle_.promise().current; }
        const value_type* operator->() const { return handle_.promise().current; }
        iterator& operator++() {
            Advance(handle_);
            return *this;
        }
        void operator++(int) { ++*this; }
        friend bool operator==(const iterator& it, std::default_sentinel_t) {
            return !it.handle_ || it.handle_.done();
        }

    private:
        friend class Generator;
        explicit iterator(Handle handle) : handle_(handle) {}
        Handle handle_{};
    };

    Generator() = default;
    Generator(Generator&& other) noexcept
        : handle_(std::exchange(other.handle_, {})), started_(std::exchange(other.started_, false)) {}
    Generator& operator=(Generator&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
            started_ = std::exchange(other.started_, false);
        }
        return *this;
    }
    Generator(const Generator&) = delete;
    Generator& operator=(const Generator&) = delete;
    ~Generator() {
        if (handle_) handle_.destroy();
    }

    /// Starts the walk and runs the body to its first element.
    iterator begin() {
        if (!handle_) return iterator();
        if (started_) {
            Debug::LogError("[Generator] A walk cannot be rewound; this one gives nothing more.");
            return iterator();
        }
        started_ = true;
        Advance(handle_);
        return iterator(handle_);
    }
    std::default_sentinel_t end() const noexcept { return std::default_sentinel; }

private:
    explicit Generator(Handle handle) : handle_(handle) {}

    static void Advance(Handle handle) {
        handle.resume();
        if (handle.done() && handle.promise().error) {
            std::rethrow_exception(std::exchange(handle.promise().error, {}));
        }
    }

    Handle handle_{};
    bool started_ = false;
};

}  // namespace Marrowind
