#pragma once
// Event<Args...>: a multicast callback list owned by the component that raises it.
//
// - Add(owner, &Class::Method) / Remove(owner, &Class::Method) pair up like subscribe and
//   unsubscribe; adding the same pair twice calls it twice, Remove takes one of them away.
// - Add(fn) subscribes a free callable and returns an id for Remove(id).
// - Raise calls handlers in subscription order and does nothing when the list is empty.
// - A handler whose owner was destroyed is skipped (and dropped).
// - Adding during a raise takes effect from the next raise; removing during a raise takes
//   effect at once (a removed handler that has not run yet in this raise is not called).
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Object.h"

namespace engine {

template <class... Args>
class Event {
public:
    using Id = uint64_t;

    template <class C, class M>
    void Add(C* owner, M C::*method) {
        Entry e;
        e.id = ++nextId_;
        e.owner = owner;
        e.token = LifeTokenOf(owner);
        e.method = MethodKey(method);
        e.fn = [owner, method](Args... args) { (owner->*method)(args...); };
        entries_.push_back(std::move(e));
    }
    template <class C, class M>
    void Remove(C* owner, M C::*method) {
        auto key = MethodKey(method);
        for (auto& e : entries_) {
            if (!e.removed && e.owner == owner && e.method == key) {
                e.removed = true;
                break;
            }
        }
        Compact();
    }
    /// Subscribes a callable; `lifetime`, when given, ends the subscription with that object.
    Id Add(std::function<void(Args...)> fn, const Object* lifetime = nullptr) {
        Entry e;
        e.id = ++nextId_;
        e.owner = lifetime;
        e.token = lifetime ? lifetime->lifeToken() : nullptr;
        e.fn = std::move(fn);
        entries_.push_back(std::move(e));
        return e.id;
    }
    void Remove(Id id) {
        for (auto& e : entries_)
            if (e.id == id) e.removed = true;
        Compact();
    }
    void Clear() {
        for (auto& e : entries_) e.removed = true;
        Compact();
    }

    void Raise(Args... args) {
        ++raising_;
        size_t count = entries_.size();  // handlers added during this raise wait for the next
        for (size_t i = 0; i < count; ++i) {
            if (entries_[i].removed) continue;
            if (entries_[i].token && !entries_[i].token->alive) {
                entries_[i].removed = true;
                continue;
            }
            auto fn = entries_[i].fn;  // copy: the handler may remove itself
            fn(args...);
        }
        --raising_;
        Compact();
    }
    void operator()(Args... args) { Raise(args...); }

    /// Number of live subscriptions.
    size_t Count() const {
        return std::count_if(entries_.begin(), entries_.end(),
                             [](const Entry& e) { return !e.removed && !(e.token && !e.token->alive); });
    }
    bool IsEmpty() const { return Count() == 0; }

private:
    struct Entry {
        Id id = 0;
        const void* owner = nullptr;
        std::shared_ptr<LifeToken> token;
        std::vector<unsigned char> method;
        std::function<void(Args...)> fn;
        bool removed = false;
    };

    template <class C>
    static std::shared_ptr<LifeToken> LifeTokenOf(C* owner) {
        if constexpr (std::is_base_of_v<Object, C>)
            return owner ? owner->lifeToken() : nullptr;
        else
            return nullptr;
    }
    template <class M>
    static std::vector<unsigned char> MethodKey(M method) {
        std::vector<unsigned char> key(sizeof(method));
        std::memcpy(key.data(), &method, sizeof(method));
        return key;
    }
    void Compact() {
        if (raising_ > 0) return;
        entries_.erase(
            std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.removed; }),
            entries_.end());
    }

    std::vector<Entry> entries_;
    Id nextId_ = 0;
    int raising_ = 0;
};

}  // namespace engine
