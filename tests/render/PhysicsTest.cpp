// Ray and point queries against box colliders, filtered by named layers.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/BoxCollider2D.h"
#include "engine/render/LayerMask.h"
#include "engine/render/Physics.h"
#include "engine/render/Physics2D.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

// Checks ray and point queries against box colliders placed in a live engine scene. Tests place
// boxes through one helper and mostly shoot rays straight along +z through a second, so an
// expected distance follows from a box's z alone. The queries are given no list of colliders: they
// find them through the engine, which the fixture holds as a member so that it exists before a
// test body creates objects.
class PhysicsTest : public ::testing::Test {
protected:
    // The layer must be a name the table knows, since an unknown one would pass -1 to SetLayer.
    // With the default size a box at the origin covers -1 to 1 on both axes.
    BoxCollider2D* Box(const char* name, Vector3 position, const char* layer = "Default",
                       Vector2 size = {2, 2}) {
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition(position);
        go->SetLayer(LayerMask::NameToLayer(layer));
        auto* box = go->AddComponent<BoxCollider2D>();
        box->size = size;
        return box;
    }
    // Starts at z = -100, so a collider at depth z is met at distance z + 100: 105 for z = 5.
    static Ray Down(Vector2 at) { return Ray({at.x, at.y, -100}, {0, 0, 1}); }
    Engine engine;
};

TEST_F(PhysicsTest, LayerTableNamesAndMasks) {
    EXPECT_EQ(LayerMask::NameToLayer("Characters"), 8);
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    EXPECT_EQ(LayerMask::GetMask("Default", "Characters"), (1 << 0) | (1 << 8));
    // An unknown name adds no bit, although NameToLayer gives -1 for it.
    EXPECT_EQ(LayerMask::GetMask("Nope"), 0);
    EXPECT_TRUE(LayerMask::Contains(LayerMask::EVERYTHING, 31));
    EXPECT_FALSE(
        LayerMask::Contains(LayerMask::DEFAULT_RAYCAST_LAYERS, LayerMask::NameToLayer("Ignore Raycast")));
}

TEST_F(PhysicsTest, RayHitsOnlyCollidersOfTheMaskedLayer) {
    Box("front", {0, 0, 0});  // Default, nearer
    BoxCollider2D* character = Box("character", {0, 0, 5}, "Characters");
    RaycastHit hit;
    // The ray also crosses "front" at distance 100, so the mask has to be applied before the
    // nearest hit is chosen.
    ASSERT_TRUE(Physics::Raycast(Down({0.5f, 0.5f}), hit, Physics::INFINITE_DISTANCE,
                                 LayerMask::GetMask("Characters")));
    EXPECT_EQ(hit.collider, character);
    EXPECT_NEAR(hit.distance, 105, 1e-3f);
    EXPECT_NEAR(hit.point.z, 5, 1e-4f);
    EXPECT_FALSE(
        Physics::Raycast(Down({0.5f, 0.5f}), 100, LayerMask::GetMask("Characters")));  // out of reach
    EXPECT_FALSE(Physics::Raycast(Down({0.5f, 0.5f}), hit, 1000, LayerMask::GetMask("UI")));
}

TEST_F(PhysicsTest, NearestFirstAndDisabledOrInactiveCollidersAreSkipped) {
    BoxCollider2D* far = Box("far", {0, 0, 3});
    BoxCollider2D* near = Box("near", {0, 0, 1});
    // "far" was created first, so the order below must come from the distances 101 and 103.
    auto all = Physics::RaycastAll(Down({0, 0}));
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider, near);
    EXPECT_EQ(all[1].collider, far);
    near->SetEnabled(false);
    far->gameObject()->SetActive(false);
    EXPECT_TRUE(Physics::RaycastAll(Down({0, 0})).empty());
    near->SetEnabled(true);
    EXPECT_EQ(Physics::RaycastAll(Down({0, 0})).size(), 1u);
}

TEST_F(PhysicsTest, BoxFollowsOffsetScaleAndRotation) {
    // Scale turns the size 2 × 1 into 4 × 2 and the offset 1 into 2; the quarter turn then points
    // that offset up, from (10, 0) to (10, 2).
    BoxCollider2D* box = Box("box", {10, 0, 0}, "Default", {2, 1});
    box->offset = {1, 0};
    box->transform()->SetLocalScale({2, 2, 1});
    box->transform()->SetEulerAngles({0, 0, 90});
    // Local x now runs up the world y axis: centre at (10, 2), 4 tall and 2 wide.
    struct Case {
        Vector2 point;
        bool inside;
    };
    const Case cases[] = {{{10, 2}, true},     {{10, 3.9f}, true},  {{10, 0.1f}, true}, {{10.9f, 2}, true},
                          {{10, 4.2f}, false}, {{11.2f, 2}, false}, {{12, 0}, false}};
    // The point (12, 0) would be the centre if rotation were ignored. IntersectRay reports a miss
    // as a negative distance.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point);
        EXPECT_EQ(box->OverlapPoint(c.point), c.inside);
        EXPECT_EQ(box->IntersectRay(Down(c.point)) >= 0, c.inside);
    }
    Rect b = box->bounds();
    EXPECT_NEAR(b.x, 9, 1e-4f);
    EXPECT_NEAR(b.height, 4, 1e-4f);
}

TEST_F(PhysicsTest, RayAlongTheColliderPlaneOrThroughACollapsedBoxMisses) {
    BoxCollider2D* box = Box("box", {0, 0, 0});
    EXPECT_LT(box->IntersectRay(Ray({-5, 0, 0}, {1, 0, 0})), 0);
    // Zero scale on x leaves the box no area, so even its own centre counts as outside.
    box->transform()->SetLocalScale({0, 1, 1});
    EXPECT_LT(box->IntersectRay(Down({0, 0})), 0);
    EXPECT_FALSE(box->OverlapPoint({0, 0}));
}

TEST_F(PhysicsTest, PointQueriesPreferTheSpriteDrawnOnTop) {
    BoxCollider2D* below = Box("below", {0, 0, 0});
    BoxCollider2D* above = Box("above", {0, 0, 0});
    below->gameObject()->AddComponent<SpriteRenderer>()->sortingOrder = 1;
    above->gameObject()->AddComponent<SpriteRenderer>()->sortingOrder = 5;
    EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 0.5f}), above);
    // The list runs from the topmost sprite down, the reverse of creation order here.
    EXPECT_EQ(Physics2D::OverlapPointAll({0.5f, 0.5f}), (std::vector<Collider2D*>{above, below}));
    // Equal distance along a ray: the same rule breaks the tie.
    EXPECT_EQ(Physics2D::GetRayIntersection(Down({0, 0})).collider, above);
    EXPECT_EQ(Physics2D::OverlapPoint({5, 5}), nullptr);
}

}  // namespace
