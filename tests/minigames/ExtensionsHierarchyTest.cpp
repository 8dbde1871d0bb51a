/*
 * Runs the child walks, searches and removal helpers against a small live object tree, and checks
 * parameter lookup on an animator. The fixture builds the same tree for each of its tests, with
 * two objects sharing a name and a tag at different depths, so that the order of a search shows in
 * its result. Logged errors are collected by a recorder and drained by the checks, and the order
 * of destruction is read from a journal that marker components write to.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "minigames/common/ExtensionMethods.h"
#include "minigames/common/Extensions.h"
#include "support/Recorders.h"

using engine::GameObject;
using engine::Transform;
using Marrowind::Extensions;

namespace {

// Notes its object's name when it is destroyed.
class Marker : public engine::Component {
public:
    // May stay null, in which case destruction goes unrecorded; otherwise the vector has to
    // outlive the component.
    std::vector<std::string>* journal = nullptr;
    void OnDestroy() override {
        if (journal) journal->push_back(name());
    }
};

// root
// ├── first (tag "Cloud")
// │   ├── inner
// │   └── target (tag "Letter")        <- found before the direct child of the same name
// ├── target (tag "Letter", Marker)
// └── leaf (Marker)
class Hierarchy : public ::testing::Test {
protected:
    // A null parent makes a root object, and a null tag leaves the default one in place, which the
    // search for "Untagged" relies on.
    GameObject* Make(const char* name, GameObject* parent, const char* tag = nullptr) {
        GameObject* go = GameObject::Create(name, parent ? parent->transform() : nullptr);
        if (tag) go->SetTag(tag);
        return go;
    }
    // Takes the walk by value and runs it to its end, so a walk held in a variable has to be moved
    // in and is used up afterwards.
    std::vector<std::string> Names(Marrowind::Generator<GameObject*> walk) {
        std::vector<std::string> names;
        for (GameObject* go : walk) names.push_back(go ? go->name() : "null");
        return names;
    }

    // Members are initialised in declaration order, so the engine exists before the Make calls
    // below create objects, and it is destroyed after the recorder and the journal.
    engine::Engine engine;
    testing_support::LogRecorder log;
    std::vector<std::string> journal;
    // The order of these lines matters twice: a parent must be made before its children, and
    // siblings are visited in the order they were made. Swapping directTarget and leaf, for
    // example, would change the expected walks and the order of removal.
    GameObject* root = Make("root", nullptr);
    GameObject* first = Make("first", root, "Cloud");
    GameObject* inner = Make("inner", first);
    GameObject* deepTarget = Make("target", first, "Letter");
    GameObject* directTarget = Make("target", root, "Letter");
    GameObject* leaf = Make("leaf", root);
};

}  // namespace

TEST_F(Hierarchy, ChildWalksVisitDirectChildrenInOrderAsTheyAreReached) {
    directTarget->AddComponent<Marker>();
    leaf->AddComponent<Marker>();

    auto walk = Extensions::GetChildren(root);
    Make("late", root);  // added after the walk was made, before it ran
    EXPECT_EQ(Names(std::move(walk)), (std::vector<std::string>{"first", "target", "leaf", "late"}));
    EXPECT_EQ(Names(ExtensionMethods::GetChildren(first)), (std::vector<std::string>{"inner", "target"}));
    EXPECT_TRUE(Names(Extensions::GetChildren(leaf)).empty());

    std::vector<Marker*> markers;
    for (Marker* m : ExtensionMethods::GetChildrenComponent<Marker>(root)) markers.push_back(m);
    // The walk gives one entry per direct child, not one per component found. "first" and "late"
    // have no Marker and so appear as null, which callers must be ready for.
    ASSERT_EQ(markers.size(), 4u);
    EXPECT_EQ(markers[0], nullptr);
    EXPECT_EQ(markers[1], directTarget->GetComponent<Marker>());
    EXPECT_EQ(markers[2], leaf->GetComponent<Marker>());
    EXPECT_EQ(markers[3], nullptr);

    // An object destroyed in the middle of a walk ends it quietly.
    std::vector<std::string> seen;
    // The name is read before the root goes, since destroying it takes the children along. The
    // walk then has to notice that its object is gone instead of stepping to "target". No fixture
    // object may be used after this loop.
    for (GameObject* go : Extensions::GetChildren(root)) {
        seen.push_back(go->name());
        GameObject::DestroyImmediate(root);
    }
    EXPECT_EQ(seen, std::vector<std::string>{"first"});
    EXPECT_TRUE(log.TakeErrors().empty());

    EXPECT_TRUE(Names(Extensions::GetChildren(nullptr)).empty());
    EXPECT_EQ(log.TakeErrors(), std::vector<std::string>{"[Extensions] GetChildren needs an object."});
}

TEST_F(Hierarchy, GetChildFirstNeedsAChild) {
    EXPECT_EQ(Extensions::GetChildFirst(root), first);
    EXPECT_EQ(ExtensionMethods::GetChildFirst(first), inner);
    EXPECT_TRUE(log.TakeErrors().empty());
    // A missing child is reported as an error as well as returned as null, unlike a search without
    // a match, which stays silent.
    EXPECT_EQ(Extensions::GetChildFirst(leaf), nullptr);
    EXPECT_EQ(log.TakeErrors(),
              std::vector<std::string>{"[Extensions] GetChildFirst: \"leaf\" has no children."});
}

TEST_F(Hierarchy, SearchesArePreOrderDepthFirstBelowTheTransform) {
    struct Case {
        const char* wanted;
        bool byTag;
        GameObject* want;
        const char* what;
    };
    // Pre-order below the root is first, inner, the deep target, the direct target, leaf. So
    // "target" gives the grandchild although a direct child has the same name, and "Untagged"
    // passes over first, tagged "Cloud", and stops at inner.
    const std::vector<Case> cases = {
        {"target", false, deepTarget, "a grandchild in the first child before a later direct child"},
        {"inner", false, inner, "a grandchild"},
        {"leaf", false, leaf, "the last child"},
        {"root", false, nullptr, "the transform itself is never compared"},
        {"Target", false, nullptr, "names are case-sensitive"},
        {"missing", false, nullptr, "no match"},
        {"Letter", true, deepTarget, "tags: the first in pre-order"},
        {"Cloud", true, first, "tags: a direct child"},
        {"Untagged", true, inner, "tags: the default tag"},
        {"Sky", true, nullptr, "tags: no match"},
    };
    for (const auto& c : cases) {
        Transform* found = c.byTag ? Extensions::FindChildWithTag(root->transform(), c.wanted)
                                   : Extensions::FindChildRecursive(root->transform(), c.wanted);
        EXPECT_EQ(found, c.want ? c.want->transform() : nullptr) << c.what;
    }
    EXPECT_EQ(Extensions::FindChildRecursive(leaf->transform(), "leaf"), nullptr);
    EXPECT_TRUE(log.TakeErrors().empty());
    // A null transform is a misuse and logs one error, whereas the failed searches above logged
    // none.
    EXPECT_EQ(Extensions::FindChildRecursive(nullptr, "x"), nullptr);
    EXPECT_EQ(log.TakeErrors().size(), 1u);
}

TEST_F(Hierarchy, RemoveAllChildrenDestroysFromTheLastChildAtOnceOrAtTheEndOfTheFrame) {
    // Only the root's direct children are marked. The removal of inner and the deep target
    // therefore leaves no trace in the journal, and is checked through childCount instead.
    for (GameObject* go : {first, directTarget, leaf}) go->AddComponent<Marker>()->journal = &journal;

    // The leaf has a marker but no children: an empty journal shows that the transform passed in
    // is not destroyed itself.
    EXPECT_EQ(Extensions::RemoveAllChildren(leaf->transform(), true), leaf->transform());
    EXPECT_TRUE(journal.empty());

    EXPECT_EQ(Extensions::RemoveAllChildren(first->transform(), false), first->transform());
    EXPECT_EQ(first->transform()->childCount(), 2) << "deferred: still there until the frame ends";
    // One frame has to end before the deferred removal takes effect; until then callers still see
    // the old children.
    engine.Tick(0.016f);
    EXPECT_EQ(first->transform()->childCount(), 0);

    EXPECT_EQ(Extensions::RemoveAllChildren(root->transform(), true), root->transform());
    EXPECT_EQ(root->transform()->childCount(), 0);
    // Siblings go from last to first. The "target" here is the direct child, as the deep one went
    // earlier and had no marker.
    EXPECT_EQ(journal, (std::vector<std::string>{"leaf", "target", "first"}));
    EXPECT_EQ(Extensions::RemoveAllChildren(nullptr, true), nullptr);
}

#include "engine/render/Animator.h"

namespace {

TEST(ExtensionsAnimator, ContainsParamMatchesExactNamesOnly) {
    engine::Engine engine;
    auto* animator = engine::GameObject::Create("a")->AddComponent<engine::Animator>();
    auto controller = std::make_shared<engine::AnimatorController>();
    // One trigger and one bool, to show that the lookup goes by name whatever the parameter's
    // type.
    controller->parameters = {{"Pop", engine::AnimatorControllerParameterType::Trigger},
                              {"isOpen", engine::AnimatorControllerParameterType::Bool}};
    animator->SetController(controller);
    EXPECT_TRUE(Marrowind::Extensions::ContainsParam(animator, "Pop"));
    EXPECT_TRUE(Marrowind::Extensions::ContainsParam(animator, "isOpen"));
    EXPECT_FALSE(Marrowind::Extensions::ContainsParam(animator, "pop"));
    EXPECT_FALSE(Marrowind::Extensions::ContainsParam(animator, ""));
    // A null animator simply has no parameters: the answer is false, not a crash.
    EXPECT_FALSE(Marrowind::Extensions::ContainsParam(nullptr, "Pop"));
}

}  // namespace
