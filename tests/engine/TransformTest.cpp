// Placement through the parent chain and reparenting with and without keeping world placement.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

using namespace engine;

namespace {

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class TransformTest : public ::testing::Test {
protected:
    Engine engine;
    Transform* parent = GameObject::Create("parent")->transform();
    Transform* child = GameObject::Create("child", parent)->transform();
};

TEST_F(TransformTest, WorldPlacementFollowsParentPositionRotationAndScale) {
    parent->SetPosition({10, 0, 0});
    parent->SetLocalEulerAngles({0, 0, 90});
    parent->SetLocalScale({2, 2, 2});
    child->SetLocalPosition({1, 0, 0});
    ExpectNear(child->position(), {10, 2, 0});
    ExpectNear(child->lossyScale(), {2, 2, 2});
    child->SetPosition({10, 4, 0});
    ExpectNear(child->localPosition(), {2, 0, 0});
    ExpectNear(parent->InverseTransformPoint(parent->TransformPoint({3, -1, 5})), {3, -1, 5});
}

TEST_F(TransformTest, ReparentKeepsWorldOrLocalPlacement) {
    parent->SetPosition({5, 5, 0});
    auto* other = GameObject::Create("other")->transform();
    other->SetPosition({1, 1, 0});
    other->SetParent(parent, true);
    ExpectNear(other->position(), {1, 1, 0});
    ExpectNear(other->localPosition(), {-4, -4, 0});
    other->SetParent(nullptr, false);
    ExpectNear(other->position(), {-4, -4, 0});
}

TEST_F(TransformTest, HierarchyQueries) {
    auto* grand = GameObject::Create("grand", child)->transform();
    EXPECT_EQ(parent->Find("child/grand"), grand);
    EXPECT_EQ(parent->Find("grand"), nullptr);
    EXPECT_TRUE(grand->IsChildOf(parent));
    EXPECT_EQ(grand->root(), parent);
    parent->SetParent(grand);  // a cycle is refused
    EXPECT_EQ(parent->parent(), nullptr);
    auto* second = GameObject::Create("second", parent)->transform();
    second->SetAsFirstSibling();
    EXPECT_EQ(parent->GetChild(0), second);
    EXPECT_EQ(child->GetSiblingIndex(), 1);
    EXPECT_EQ(parent->GetChild(5), nullptr);
}

TEST_F(TransformTest, ReparentingUnderInactiveParentDisables) {
    auto* off = GameObject::Create("off");
    off->SetActive(false);
    child->SetParent(off->transform());
    EXPECT_FALSE(child->gameObject()->activeInHierarchy());
    EXPECT_EQ(GameObject::Find("child"), nullptr);
}

}  // namespace
