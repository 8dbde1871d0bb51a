// The lifecycle contract of components and the frame order, as a recording probe sees them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

using namespace engine;

namespace {

// Probes append here in call order, so comparing the whole vector checks both which callbacks ran
// and in what sequence.
std::vector<std::string> journal;

class Probe : public Component {
public:
    std::string tag;  // journal label; the object name when empty
    // Worked out at each callback and not stored, so a tag set after AddComponent but before a
    // delayed Awake already shows in the Awake entry.
    std::string Label() const { return tag.empty() ? name() : tag; }
    // Each hook runs after its journal entry is pushed, so whatever the hook causes is recorded
    // behind it: a.Start comes before b.Awake.
    std::function<void(Probe&)> onStart, onUpdate;
    void Awake() override { journal.push_back(Label() + ".Awake"); }
    void OnEnable() override { journal.push_back(Label() + ".OnEnable"); }
    void Start() override {
        journal.push_back(Label() + ".Start");
        if (onStart) onStart(*this);
    }
    void Update() override {
        journal.push_back(Label() + ".Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { journal.push_back(Label() + ".LateUpdate"); }
    void OnDisable() override { journal.push_back(Label() + ".OnDisable"); }
    void OnDestroy() override { journal.push_back(Label() + ".OnDestroy"); }
};

Probe* AddProbe(GameObject* go) {
    return go->AddComponent<Probe>();
}

class LifecycleTest : public ::testing::Test {
protected:
    // The journal outlives each fixture, and the previous test's engine may have added OnDisable
    // and OnDestroy entries while being torn down; clearing here drops them.
    void SetUp() override { journal.clear(); }
    Engine engine;
    void Frame() { engine.Tick(1.0f / 60); }
};

TEST_F(LifecycleTest, StepsRunInContractOrder) {
    auto* go = GameObject::Create("a");
    AddProbe(go);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    Frame();
    Frame();
    // Only queues the object: the third frame still records its Update and LateUpdate before
    // OnDisable and OnDestroy.
    Object::Destroy(go);
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update",
                                                 "a.LateUpdate", "a.Update", "a.LateUpdate", "a.Update",
                                                 "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, ObjectCreatedInactiveAwakesAtFirstActivationOnly) {
    auto* go = GameObject::Create("a");
    // Must come before AddProbe, because on an active object Awake and OnEnable run inside
    // AddComponent.
    go->SetActive(false);
    AddProbe(go);
    Frame();
    EXPECT_TRUE(journal.empty());
    go->SetActive(true);
    // The second activation yields OnEnable alone, since Awake was spent on the first. Start waits
    // for the frame, so it appears once, behind both enables.
    go->SetActive(false);
    go->SetActive(true);
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable",
                                                 "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, NeverAwokenComponentGetsNoOnDestroy) {
    auto* go = GameObject::Create("a");
    go->SetActive(false);
    AddProbe(go);
    Object::Destroy(go);
    Frame();
    EXPECT_TRUE(journal.empty());
    // The silent journal does not mean the object stayed: it is removed, just without callbacks.
    EXPECT_EQ(engine.ObjectCount(), 0u);
}

TEST_F(LifecycleTest, BuildDefersAwakeUntilEveryFieldAndSiblingExists) {
    engine.BeginBuild();
    auto* parent = GameObject::Create("parent");
    auto* p = AddProbe(parent);
    auto* child = GameObject::Create("child", parent->transform());
    AddProbe(child);
    p->tag = "root";  // a builder's field value is seen by Awake
    EXPECT_TRUE(journal.empty());
    engine.EndBuild();
    // Each component gets Awake and OnEnable as a pair, parent before child; it is not all Awakes
    // followed by all OnEnables.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"}));
}

TEST_F(LifecycleTest, StartRunsBeforeFirstUpdateEvenForObjectsMadeInStart) {
    auto* a = AddProbe(GameObject::Create("a"));
    // b awakes inside a's Start, and its own Start still runs in the same frame, before a's first
    // Update.
    a->onStart = [](Probe&) { AddProbe(GameObject::Create("b")); };
    Frame();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "b.Awake", "b.OnEnable",
                                        "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(LifecycleTest, ComponentMadeDuringUpdateStartsNextFrame) {
    auto* a = AddProbe(GameObject::Create("a"));
    bool made = false;
    a->onUpdate = [&](Probe&) {
        // The hook runs every frame, so the flag keeps the second frame from making another b.
        if (!made) AddProbe(GameObject::Create("b"));
        made = true;
    };
    Frame();
    journal.clear();
    Frame();
    // b.Start precedes a.Update although b was made later: pending Starts run before the frame's
    // first Update.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtEndOfFrameAndNullsRefs) {
    auto* go = GameObject::Create("a");
    auto* p = AddProbe(go);
    Ref<Probe> ref = p;
    Ref<GameObject> goRef = go;
    Frame();
    Object::Destroy(go);
    EXPECT_TRUE(ref) << "still alive until the end of the frame";
    EXPECT_EQ(GameObject::Find("a"), go);
    Frame();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(goRef);
    // Tells more than the false test above: the reference had a target, and that target is gone.
    EXPECT_TRUE(ref.IsStale());
    EXPECT_EQ(GameObject::Find("a"), nullptr);
}

TEST_F(LifecycleTest, DestroyImmediateNullsAtOnceEvenFromOwnUpdate) {
    auto* go = GameObject::Create("a");
    auto* p = AddProbe(go);
    Ref<Probe> ref = p;
    p->onUpdate = [](Probe& self) { Object::DestroyImmediate(self.gameObject()); };
    Frame();
    EXPECT_FALSE(ref);
    EXPECT_EQ(journal.back(), "a.OnDestroy");
    // The object dies in the middle of the Update phase, so the LateUpdate phase of the same frame
    // must pass it over.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.LateUpdate"), 0);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsItsTime) {
    auto* go = GameObject::Create("a");
    Ref<GameObject> ref = go;
    Object::Destroy(go, 0.5f);
    // 29 frames of 1/60 s make about 0.483 s, short of 0.5; the thirtieth reaches it.
    for (int i = 0; i < 29; ++i) Frame();
    EXPECT_TRUE(ref);
    Frame();
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyingParentDestroysChildrenAndDisablingParentDisablesThem) {
    auto* parent = GameObject::Create("parent");
    AddProbe(parent);
    auto* child = GameObject::Create("child", parent->transform());
    AddProbe(child);
    Frame();
    journal.clear();
    parent->SetActive(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"parent.OnDisable", "child.OnDisable"}));
    EXPECT_FALSE(child->activeInHierarchy());
    // The child's own flag is untouched by the parent, which is why it comes back when the parent
    // is activated again.
    EXPECT_TRUE(child->activeSelf());
    journal.clear();
    parent->SetActive(true);
    Object::Destroy(parent);
    Frame();
    // Teardown goes over the tree twice, parent first each time: OnDisable for both objects, then
    // OnDestroy for both.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"parent.OnEnable", "child.OnEnable", "parent.Update", "child.Update",
                                        "parent.LateUpdate", "child.LateUpdate", "parent.OnDisable",
                                        "child.OnDisable", "parent.OnDestroy", "child.OnDestroy"}));
    EXPECT_EQ(engine.ObjectCount(), 0u);
}

TEST_F(LifecycleTest, DisabledComponentSkipsUpdateButKeepsItsStart) {
    auto* p = AddProbe(GameObject::Create("a"));
    // Awake and OnEnable already ran in AddProbe, so OnDisable follows at once. Start has not run
    // and is kept for the first frame after enabling.
    p->SetEnabled(false);
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.OnDisable"}));
    journal.clear();
    p->SetEnabled(true);
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, EngineShutdownDestroysWhatIsLeft) {
    {
        // The fixture's engine is alive too, but x is torn down when this inner one leaves its
        // scope. No frame runs, so there is no Start, yet OnDisable and OnDestroy still come.
        Engine inner;
        AddProbe(GameObject::Create("x"));
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"x.Awake", "x.OnEnable", "x.OnDisable", "x.OnDestroy"}));
}

}  // namespace
