// Placement through the parent chain and reparenting with and without keeping world placement.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

using namespace engine;

namespace {

// Checks where transforms end up in the world through their parents, how reparenting treats
// placement, and that activity and world values never lag behind a change higher up. The small
// tests compare against numbers worked out by hand. The two larger ones run a table of steps on
// one hierarchy: they read the value first so that it is cached, apply a change, and compare what
// is reported afterwards. The steps build on one another, so their order matters.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class TransformTest : public ::testing::Test {
protected:
    Engine engine;
    // Initialised after the engine, as members are set up in order of declaration, so both objects
    // are created while an engine exists.
    Transform* parent = GameObject::Create("parent")->transform();
    Transform* child = GameObject::Create("child", parent)->transform();
};

TEST_F(TransformTest, WorldPlacementFollowsParentPositionRotationAndScale) {
    parent->SetPosition({10, 0, 0});
    parent->SetLocalEulerAngles({0, 0, 90});
    parent->SetLocalScale({2, 2, 2});
    child->SetLocalPosition({1, 0, 0});
    // The child's (1, 0, 0) is scaled by 2 to (2, 0, 0), turned 90 degrees about z to (0, 2, 0)
    // and moved by the parent's position to (10, 2, 0).
    ExpectNear(child->position(), {10, 2, 0});
    ExpectNear(child->lossyScale(), {2, 2, 2});
    child->SetPosition({10, 4, 0});
    // The way back: (10, 4, 0) less the parent's position is (0, 4, 0), turned back it is (4, 0,
    // 0), and halved (2, 0, 0).
    ExpectNear(child->localPosition(), {2, 0, 0});
    ExpectNear(parent->InverseTransformPoint(parent->TransformPoint({3, -1, 5})), {3, -1, 5});
}

TEST_F(TransformTest, ReparentKeepsWorldOrLocalPlacement) {
    parent->SetPosition({5, 5, 0});
    auto* other = GameObject::Create("other")->transform();
    other->SetPosition({1, 1, 0});
    // Keeping the world placement rewrites the local one: 1 - 5 = -4 on both axes.
    other->SetParent(parent, true);
    ExpectNear(other->position(), {1, 1, 0});
    ExpectNear(other->localPosition(), {-4, -4, 0});
    // With false the local values stay, so (-4, -4, 0) becomes the world position once there is no
    // parent.
    other->SetParent(nullptr, false);
    ExpectNear(other->position(), {-4, -4, 0});
}

TEST_F(TransformTest, HierarchyQueries) {
    auto* grand = GameObject::Create("grand", child)->transform();
    EXPECT_EQ(parent->Find("child/grand"), grand);
    // Find follows a path from the direct children and does not search deeper levels for a bare
    // name.
    EXPECT_EQ(parent->Find("grand"), nullptr);
    EXPECT_TRUE(grand->IsChildOf(parent));
    EXPECT_EQ(grand->root(), parent);
    parent->SetParent(grand);  // a cycle is refused
    EXPECT_EQ(parent->parent(), nullptr);
    auto* second = GameObject::Create("second", parent)->transform();
    // Moving the second child to the front pushes the first one from index 0 to 1.
    second->SetAsFirstSibling();
    EXPECT_EQ(parent->GetChild(0), second);
    EXPECT_EQ(child->GetSiblingIndex(), 1);
    EXPECT_EQ(parent->GetChild(5), nullptr);
}

// The child's own flag is untouched; it counts as inactive through its new parent, and
// GameObject::Find skips it.
TEST_F(TransformTest, ReparentingUnderInactiveParentDisables) {
    auto* off = GameObject::Create("off");
    off->SetActive(false);
    child->SetParent(off->transform());
    EXPECT_FALSE(child->gameObject()->activeInHierarchy());
    EXPECT_EQ(GameObject::Find("child"), nullptr);
}

// Activity answers are kept between changes: after each change anywhere up the chain, the
// answer asked just before must not linger.
TEST_F(TransformTest, ActivityFollowsEveryChangeUpTheChain) {
    Transform* grand = GameObject::Create("grand", child)->transform();
    auto* off = GameObject::Create("off");
    off->SetActive(false);
    auto* elsewhere = GameObject::Create("elsewhere");
    // A step starts from the state the previous one left, so grandActive is the answer for all
    // changes so far, not for this one alone.
    struct Step {
        const char* change;
        std::function<void()> apply;
        bool grandActive;
    };
    const Step steps[] = {
        {"parent off", [&] { parent->gameObject()->SetActive(false); }, false},
        {"parent on", [&] { parent->gameObject()->SetActive(true); }, true},
        {"child under an inactive object", [&] { child->SetParent(off->transform()); }, false},
        {"that object on", [&] { off->SetActive(true); }, true},
        {"child to the top", [&] { child->SetParent(nullptr); }, true},
        {"grand itself off", [&] { grand->gameObject()->SetActive(false); }, false},
        {"grand on, under another active object",
         [&] {
             grand->gameObject()->SetActive(true);
             elsewhere->SetActive(false);
             // Grand itself is on again here and its old parent is active, so the expected false
             // can come only from the inactive new parent.
             grand->SetParent(elsewhere->transform());
         },
         false},
        {"child destroyed: grand elsewhere stays",
         [&] {
             elsewhere->SetActive(true);
             // Grand left this object's subtree in the step before, so it must survive the
             // destruction.
             Object::DestroyImmediate(child->gameObject());
         },
         true},
    };
    for (const Step& step : steps) {
        (void)grand->gameObject()->activeInHierarchy();  // the answer before the change is kept
        step.apply();
        EXPECT_EQ(grand->gameObject()->activeInHierarchy(), step.grandActive) << step.change;
    }
}

}  // namespace

// World values are cached: after every kind of change anywhere up the chain, what a transform
// reports must equal the placement computed afresh from the local values.
TEST(TransformCacheTest, WorldValuesFollowEveryChangeUpTheChain) {
    Engine engine;
    Transform* a = GameObject::Create("a")->transform();
    Transform* b = GameObject::Create("b", a)->transform();
    Transform* c = GameObject::Create("c", b)->transform();
    Transform* d = GameObject::Create("d", c)->transform();
    Transform* other = GameObject::Create("other")->transform();
    const std::vector<Transform*> all = {a, b, c, d, other};

    struct Fresh {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    // The uncached definition: down from the root, one level at a time.
    auto fresh = [](const Transform* t) {
        std::vector<const Transform*> chain;
        for (const Transform* p = t; p; p = p->parent()) chain.insert(chain.begin(), p);
        Fresh f{chain[0]->localPosition(), chain[0]->localRotation(), chain[0]->localScale()};
        for (size_t i = 1; i < chain.size(); ++i) {
            // The local offset is scaled and turned by the levels above it, so the position has to
            // be updated before this level's own rotation and scale are folded in.
            f.position = f.position + f.rotation * Vector3::Scale(f.scale, chain[i]->localPosition());
            f.rotation = f.rotation * chain[i]->localRotation();
            f.scale = Vector3::Scale(f.scale, chain[i]->localScale());
        }
        return f;
    };
    struct Step {
        const char* what;
        std::function<void()> change;
    };
    const std::vector<Step> steps = {
        {"root moved",
         [&] {
             a->SetLocalPosition({3, 1, 0});
         }},
        {"root turned",
         [&] {
             a->SetLocalEulerAngles({0, 0, 30});
         }},
        {"middle scaled",
         [&] {
             b->SetLocalScale({2, 0.5f, 1});
         }},
        {"leaf placed in world",
         [&] {
             d->SetPosition({-1, 4, 2});
         }},
        {"middle turned in world", [&] { c->SetRotation(Quaternion::Euler(0, 180, 45)); }},
        {"middle reparented, world kept", [&] { c->SetParent(other, true); }},
        {"new parent moved",
         [&] {
             other->SetLocalPosition({0, -7, 1});
         }},
        {"old parent moved (no longer above)",
         [&] {
             // By now c hangs under other, so c and d must stay where they are although their
             // former ancestor moves far away.
             b->SetLocalPosition({100, 0, 0});
         }},
        {"back, local kept", [&] { c->SetParent(a, false); }},
        {"translated and rotated",
         [&] {
             d->Translate({1, 1, 0});
             d->Rotate({0, 0, 15});
         }},
        {"made a root", [&] { b->SetParent(nullptr, true); }},
    };
    for (const Step& step : steps) {
        // Read everything first, so each change lands on caches that are up to date.
        for (Transform* t : all) (void)t->position();
        step.change();
        // All five transforms are compared after each step, which also catches a change that
        // wrongly reaches an unrelated one.
        for (Transform* t : all) {
            SCOPED_TRACE(std::string(step.what) + ", " + t->name());
            const Fresh f = fresh(t);
            ExpectNear(t->position(), f.position);
            ExpectNear(t->lossyScale(), f.scale);
            // Rotations are compared by where they send two axes, because a quaternion and its
            // negation describe the same rotation and a comparison by component could fail.
            ExpectNear(t->rotation() * Vector3::right(), f.rotation * Vector3::right());
            ExpectNear(t->rotation() * Vector3::up(), f.rotation * Vector3::up());
        }
    }
}
