// Multicast events: order, removal and addition during a raise, destroyed owners.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Event.h"
#include "engine/GameObject.h"

using namespace engine;

namespace {

// A Component, so that a subscription can be tied to an owner that the engine may destroy. `log`
// must be set before the first raise, and `source` before OnValueRemovingSelf runs; Make does
// both.
struct Listener : Component {
    std::vector<std::string>* log = nullptr;
    std::string id;
    Event<int>* source = nullptr;
    void OnValue(int v) { log->push_back(id + std::to_string(v)); }
    void OnValueRemovingSelf(int v) {
        log->push_back(id + "self" + std::to_string(v));
        // Takes out the very entry that is being run, so the raise has to cope with its list
        // changing under it.
        source->Remove(this, &Listener::OnValueRemovingSelf);
    }
};

class EventTest : public ::testing::Test {
protected:
    Engine engine;
    std::vector<std::string> log;
    Event<int> event;
    Listener* Make(const std::string& id) {
        auto* l = GameObject::Create(id)->AddComponent<Listener>();
        l->log = &log;
        l->id = id;
        l->source = &event;
        return l;
    }
};

TEST_F(EventTest, RaisesInSubscriptionOrderAndRemovePairsWithAdd) {
    auto* a = Make("a");
    auto* b = Make("b");
    event.Raise(0);  // empty: nothing happens
    event.Add(a, &Listener::OnValue);
    event.Add(b, &Listener::OnValue);
    event.Add(a, &Listener::OnValue);
    event.Raise(1);
    // `a` is subscribed twice and one Remove takes away one entry, the earlier one: what is left
    // runs as b, then a.
    event.Remove(a, &Listener::OnValue);
    event.Raise(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "a1", "b2", "a2"}));
}

TEST_F(EventTest, ChangesDuringRaise) {
    auto* a = Make("a");
    auto* b = Make("b");
    auto* c = Make("c");
    event.Add(a, &Listener::OnValueRemovingSelf);
    event.Add([&](int v) {
        log.push_back("x" + std::to_string(v));
        event.Remove(c, &Listener::OnValue);  // not run yet in this raise: skipped at once
        event.Add(b, &Listener::OnValue);     // waits for the next raise
    });
    event.Add(c, &Listener::OnValue);
    event.Raise(1);
    EXPECT_EQ(log, (std::vector<std::string>{"aself1", "x1"}));
    log.clear();
    // `a` and `c` are gone by now, so the lambda runs first and then the `b` it added last time.
    // It adds `b` once more, which again has to wait, so "b2" appears once.
    event.Raise(2);
    EXPECT_EQ(log, (std::vector<std::string>{"x2", "b2"}));
}

TEST_F(EventTest, DestroyedOwnerIsSkipped) {
    auto* a = Make("a");
    auto* b = Make("b");
    event.Add(a, &Listener::OnValue);
    event.Add(b, &Listener::OnValue);
    int lambdaCalls = 0;
    // Passing `a` as owner ties the lambda to it, so it must fall silent with `a` although it uses
    // nothing of it.
    event.Add([&](int) { ++lambdaCalls; }, a);
    Object::DestroyImmediate(a->gameObject());
    event.Raise(3);
    EXPECT_EQ(log, (std::vector<std::string>{"b3"}));
    EXPECT_EQ(lambdaCalls, 0);
    // The entries of the destroyed owner no longer count after the raise; only the one of `b` is
    // left.
    EXPECT_EQ(event.Count(), 1u);
}

}  // namespace
