// Shadows and movement helpers, the particle flashes and the template loader.
#include <gtest/gtest.h>

#include "characters/CharacterPParticles.h"
#include "characters/CustomAssetsLoadedFromResources.h"
#include "characters/KeepUnder.h"
#include "characters/MoveInRelationTo.h"
#include "characters/RandomMovement.h"
#include "characters/ToggleShadowVisibility.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "support/Harness.h"

using engine::GameObject;
using engine::LogLevel;
using engine::Vector3;

namespace {

// Compares each component separately, so a failure names the axis. The small default tolerance
// absorbs float rounding.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// ---- KeepUnder ------------------------------------------------------------------------------

class KeepUnderTest : public ::testing::Test {
protected:
    // Everything is wired between BeginBuild and EndBuild, so the shadow has its targets before
    // its first frame. The shadow is a separate root object, so hiding the character does not
    // deactivate it.
    void SetUp() override {
        h.engine().BeginBuild();
        character = GameObject::Create("c");
        GameObject* body = GameObject::Create("body", character->transform());
        bodyRenderer = body->AddComponent<engine::SpriteRenderer>();
        bone = GameObject::Create("hip", body->transform())->transform();
        // The bone's y is its height above the ground at y = 0. It determines the shadow's size,
        // while x and z determine its place.
        bone->SetPosition({1, 2, 0.5f});

        GameObject* shadowGo = GameObject::Create("shadow");
        shadowRenderer = shadowGo->AddComponent<engine::SpriteRenderer>();
        // Starts disabled, so finding it enabled later proves that KeepUnder switched it on.
        shadowRenderer->SetEnabled(false);
        shadow = shadowGo->AddComponent<KeepUnder>();
        shadow->targets = {KeepUnder::Target{bodyRenderer, {bone}}};
        shadow->baseSize = 5;
        shadow->scaleMultiplier = 0.5f;
        h.engine().EndBuild();
    }

    testing_support::Harness h;
    GameObject* character = nullptr;
    engine::SpriteRenderer* bodyRenderer = nullptr;
    engine::Transform* bone = nullptr;
    engine::SpriteRenderer* shadowRenderer = nullptr;
    KeepUnder* shadow = nullptr;
};

TEST_F(KeepUnderTest, FollowsTheBoneOnTheGroundAndShrinksAsItRises) {
    h.RunFrames(1);
    ASSERT_TRUE(shadowRenderer->enabled());
    ExpectNear(shadow->transform()->position(), {1, 0, 0.5f});
    ExpectNear(shadow->transform()->localScale(), Vector3::one() * 1.5f);  // (5 − 2) × 0.5

    // Changes x and height together, which checks position and size in a single step.
    bone->SetPosition({3, 3, 0.5f});
    h.RunFrames(1);
    ExpectNear(shadow->transform()->position(), {3, 0, 0.5f});
    ExpectNear(shadow->transform()->localScale(), Vector3::one() * 1.0f);  // 1 unit higher: 0.5 smaller
}

TEST_F(KeepUnderTest, HidesInTheFrameTheCharacterGoesAndReturnsTheFrameAfterNext) {
    h.RunFrames(2);
    // Hides the body through its parent: the body's own renderer stays enabled, and the shadow
    // must notice all the same.
    character->SetActive(false);
    h.RunFrames(1);
    EXPECT_FALSE(shadowRenderer->enabled());

    // Moved while hidden, so the final check shows that the shadow reappears at the new place and
    // not at the old one.
    bone->SetPosition({4, 1, 0});
    character->SetActive(true);
    h.RunFrames(1);
    EXPECT_FALSE(shadowRenderer->enabled()) << "not in the first visible frame";
    h.RunFrames(1);
    EXPECT_TRUE(shadowRenderer->enabled());
    ExpectNear(shadow->transform()->position(), {4, 0, 0});
}

TEST_F(KeepUnderTest, FollowsTheFirstVisibleCandidate) {
    GameObject* other = GameObject::Create("other");
    auto* otherRenderer = other->AddComponent<engine::SpriteRenderer>();
    engine::Transform* otherBone = GameObject::Create("otherHip", other->transform())->transform();
    otherBone->SetPosition({-6, 1, 2});
    // Only the renderer is disabled while its object stays active, so visibility has to depend on
    // the renderer too.
    bodyRenderer->SetEnabled(false);
    // Appended behind the first target. Order matters, because the first visible candidate wins.
    shadow->targets.push_back(KeepUnder::Target{otherRenderer, {otherBone}});
    h.RunFrames(2);
    ExpectNear(shadow->transform()->position(), {-6, 0, 2});
}

TEST_F(KeepUnderTest, FindsTheBodyByTheParentsName) {
    GameObject* owner = GameObject::Create("q");
    // The rig is not a child of the owner, so only its name links the two: the parent's name "q"
    // followed by "_rig_asset:body_GEO".
    GameObject* rig = GameObject::Create("q_rig_asset:body_GEO");
    auto* rigRenderer = rig->AddComponent<engine::SpriteRenderer>();
    engine::Transform* rigBone = GameObject::Create("root", rig->transform())->transform();
    rigBone->SetPosition({9, 2, 0});
    // Must precede the search, which takes the name from the parent.
    shadow->transform()->SetParent(owner->transform());
    shadow->FindAndSetShadowTarget();
    // SetUp had already put one target in the list, so a size of 1 shows that the search replaces
    // the list and does not add to it.
    ASSERT_EQ(shadow->targets.size(), 1u);
    EXPECT_EQ(shadow->targets[0].renderer.get(), rigRenderer);
    ASSERT_EQ(shadow->targets[0].bones.size(), 1u);
    h.RunFrames(2);
    ExpectNear(shadow->transform()->position(), {9, 0, 0});
}

// ---- ToggleShadowVisibility --------------------------------------------------------------------

TEST(ToggleShadowVisibilityTest, ShadowAppearsDelayAfterEachActivation) {
    testing_support::Harness h;
    h.engine().BeginBuild();
    GameObject* owner = GameObject::Create("owner");
    GameObject* shadowGo = GameObject::Create("shadow");  // beside the owner, so its flag shows
    auto* toggle = owner->AddComponent<ToggleShadowVisibility>();
    toggle->shadow = shadowGo;
    toggle->delay = 0.5f;
    h.engine().EndBuild();

    // The shadow is hidden as soon as the build ends, before any frame has run.
    EXPECT_FALSE(shadowGo->activeSelf());
    // 0.45 s lies just short of the 0.5 s delay, and the next step brings the total to 0.55 s.
    h.RunFor(0.45);
    EXPECT_FALSE(shadowGo->activeSelf());
    h.RunFor(0.1);
    EXPECT_TRUE(shadowGo->activeSelf());

    owner->SetActive(false);
    EXPECT_FALSE(shadowGo->activeSelf());
    owner->SetActive(true);
    h.RunFor(0.2);
    owner->SetActive(false);  // a quick hide and show: the first call must not show it early
    owner->SetActive(true);
    // This is 0.65 s after the first activation but only 0.45 s after the second. A leftover call
    // from the first would have shown the shadow at 0.5 s.
    h.RunFor(0.45);
    EXPECT_FALSE(shadowGo->activeSelf());
    h.RunFor(0.1);
    EXPECT_TRUE(shadowGo->activeSelf());
}

// ---- RandomMovement ----------------------------------------------------------------------------

TEST(RandomMovementTest, HoldsStillFirstThenDriftsWithinItsDistance) {
    testing_support::Harness h;
    h.engine().BeginBuild();
    GameObject* go = GameObject::Create("cloud");
    go->transform()->SetPosition({2, 3, 4});
    auto* movement = go->AddComponent<RandomMovement>();
    movement->distance = 0.5f;
    movement->speed = 2;
    movement->changeInterval = 1;
    h.engine().EndBuild();

    h.RunFrames(1);
    // The start position comes from the transform, and the first destination equals it. That is
    // why the object holds still during the first interval.
    ExpectNear(movement->startPosition, {2, 3, 4});
    ExpectNear(movement->destination, {2, 3, 4});
    // Together with the first frame this stays below the 1 s change interval, so no new
    // destination has been chosen yet.
    h.RunFor(0.9);
    ExpectNear(go->transform()->position(), {2, 3, 4});

    // Destinations are random, so the test checks limits over five intervals instead of exact
    // values: at most 0.5 from the start, and no offset in z.
    for (int interval = 0; interval < 5; ++interval) {
        h.RunFor(1.0);
        const Vector3 offset = movement->destination - movement->startPosition;
        EXPECT_LE(offset.magnitude(), 0.5f + 1e-4f);
        EXPECT_FLOAT_EQ(offset.z, 0);
        EXPECT_LE((go->transform()->position() - movement->startPosition).magnitude(), 0.5f + 1e-4f);
    }

    go->GetComponent<RandomMovement>()->SetEnabled(false);
    const Vector3 held = movement->destination;
    // Three change intervals pass, so an enabled component would have chosen new destinations.
    h.RunFor(3);
    ExpectNear(movement->destination, held);
}

// ---- MoveInRelationTo --------------------------------------------------------------------------

TEST(MoveInRelationToTest, FollowsHorizontalMovementOnly) {
    testing_support::Harness h;
    GameObject* target = GameObject::Create("character");
    GameObject* follower = GameObject::Create("heart");
    follower->transform()->SetPosition({0, 1, 0});
    auto* follow = follower->AddComponent<MoveInRelationTo>();
    follow->to = target->transform();
    // Runs one frame with the target still at the origin, before any movement that the follower
    // has to copy.
    h.RunFrames(1);

    target->transform()->SetPosition({1.5f, 4, -2});  // jumps and moves
    h.RunFrames(1);
    // The target's x and z changes are added to the follower's own start, so (0, 1, 0) becomes
    // (1.5, 1, -2). The jump to y = 4 is ignored.
    ExpectNear(follower->transform()->position(), {1.5f, 1, -2});
    target->transform()->SetPosition({1.5f, 0, -2});  // lands
    h.RunFrames(1);
    ExpectNear(follower->transform()->position(), {1.5f, 1, -2});
}

// ---- CharacterPParticles, CustomAssetsLoadedFromResources -------------------------------------

TEST(CharacterPParticlesTest, FlashesHoldersInTurnAndStopsAtTheEnd) {
    testing_support::Harness h;
    auto* particles = GameObject::Create("c")->AddComponent<CharacterPParticles>();
    GameObject* first = GameObject::Create("p1");
    GameObject* second = GameObject::Create("p2");
    // Both holders start inactive, so each activation can be traced to one call.
    first->SetActive(false);
    second->SetActive(false);
    particles->particleHolders = {first, second};

    particles->ShowParticlesFlash();
    EXPECT_TRUE(first->activeSelf());
    EXPECT_FALSE(second->activeSelf());
    particles->ShowParticlesFlash();
    EXPECT_TRUE(second->activeSelf());
    // A third call with only two holders has nothing left to show, so it logs a warning and does
    // not start again from the first.
    particles->ShowParticlesFlash();
    EXPECT_TRUE(h.HasLog(LogLevel::Warning, "[CharacterPParticles]"));
    // Moves the index back to the first holder.
    particles->Reset();
    EXPECT_EQ(particles->index, 0);
}

TEST(CustomAssetsLoadedFromResourcesTest, LoadsEachPathAndAnswersNullForAnEmptyOne) {
    testing_support::Harness h;
    engine::Resources::RegisterTemplate("Test/Signpost",
                                        [](engine::Transform* p) { return GameObject::Create("s", p); });
    auto* assets = GameObject::Create("Assets")->AddComponent<CustomAssetsLoadedFromResources>();
    assets->signPostPrefabPath = "Test/Signpost";
    // Nothing is registered under this path, so the getter returns null and the error log names
    // the path.
    assets->settingsPrefabPath = "Test/NoSuchSettings";
    ASSERT_NE(assets->GetSignpostPrefab(), nullptr);
    EXPECT_EQ(assets->GetSignpostPrefab()->path(), "Test/Signpost");
    EXPECT_EQ(assets->GetSettingsPrefab(), nullptr);
    EXPECT_TRUE(h.HasLog(LogLevel::Error, "Test/NoSuchSettings"));
    // The template registry is static, so the entry is removed to keep it from reaching later
    // tests.
    engine::Resources::UnregisterTemplate("Test/Signpost");
}

}  // namespace
