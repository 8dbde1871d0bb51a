#pragma once
// Ref<T>: a weak handle to a GameObject or Component that answers null once its target is
// destroyed. Components hold each other through Ref, never through raw pointers that can dangle.
//
// There is deliberately no operator->, operator* or conversion to T*: the only way to the target
// is get(), which answers nullptr for a dead handle, so a destroyed object can never be
// dereferenced through a Ref, in a release build either.
//
//   Ref<Body> body = go->GetComponent<Body>();
//   if (Body* b = body.get()) b->Jump();   // no-op after the body's object was destroyed
#include <cassert>
#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/Object.h"

namespace engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: implicit like a pointer
    Ref(T* target)          // NOLINT: implicit like a pointer
        : ptr_(target), token_(target ? target->lifeToken() : nullptr) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other)  // NOLINT
        : ptr_(other.get()), token_(other.get() ? other.get()->lifeToken() : nullptr) {}

    /// The target, or nullptr when unset or destroyed.
    T* get() const { return (token_ && token_->alive) ? ptr_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }

    void Reset() {
        ptr_ = nullptr;
        token_.reset();
    }
    /// True when the handle was set to an object that is gone now (as opposed to never set).
    bool IsStale() const { return token_ && !token_->alive; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<LifeToken> token_;
};

}  // namespace engine
