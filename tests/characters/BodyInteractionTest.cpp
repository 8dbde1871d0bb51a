// Taps on a character through the pointer event system and the camera's ray test.
#include <gtest/gtest.h>

#include "characters/BodyInteraction.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "support/Harness.h"
#include "support/PointerWorld.h"

using engine::Vector2;

namespace {

class BodyInteractionTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject* character = engine::GameObject::Create("m");
        // Added before BodyInteraction, because the first test expects that component to have
        // picked up this collider when it was created.
        collider = character->AddComponent<engine::BoxCollider2D>();
        collider->size = {2, 3};
        // With the character at the origin the box spans x from -1 to 1 and y from -0.5 to 2.5.
        // Its middle is (0, 1), the point projected for centre below and the one straight ahead of
        // the camera.
        collider->offset = {0, 1};
        interaction = character->AddComponent<BodyInteraction>();
        interaction->BodyInteractionEvent.Add([this](Enums::CharacterAnimations kind) {
            ++taps;
            lastKind = kind;
        });
        h.RunFrames(1);
        centre = camera->WorldToScreenPoint({0, 1, 0}).xy();
    }
    // Plays one whole press and release, then runs a frame before the caller looks at the tap
    // count.
    void PressRelease(Vector2 press, Vector2 release) {
        world.Drag(press, release);
        h.RunFrames(1);
    }

    // The order of these members matters, as they are initialised from top to bottom: world needs
    // the harness, and camera is read out of world.
    testing_support::Harness h;
    testing_support::PointerWorld world{h,
                                        {.canvas = false,
                                         .cameraName = "Main Camera",
                                         .cameraTag = "MainCamera",
                                         .cameraPosition = {0, 1, -10},
                                         .orthographic = false}};
    engine::Camera* camera = world.camera;
    engine::BoxCollider2D* collider = nullptr;
    BodyInteraction* interaction = nullptr;
    Vector2 centre;
    int taps = 0;
    Enums::CharacterAnimations lastKind = Enums::CharacterAnimations::None;
};

TEST_F(BodyInteractionTest, ReleaseCloserThanTwentyPixelsIsATap) {
    ASSERT_EQ(interaction->bodyCollider.get(), collider);  // found at creation
    PressRelease(centre, centre + Vector2{19, 0});
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(lastKind, Enums::CharacterAnimations::Song);
    EXPECT_EQ(interaction->clickStartPos, centre);

    // The limit itself is excluded: 19 px counted as a tap above, exactly 20 px does not, so the
    // count stays at 1.
    PressRelease(centre, centre + Vector2{0, 20});
    EXPECT_EQ(taps, 1) << "20 px apart is no tap";
}

TEST_F(BodyInteractionTest, DisabledColliderTakesNoPress) {
    interaction->ToggleInteractivity(false);
    EXPECT_FALSE(collider->enabled());
    PressRelease(centre, centre);
    EXPECT_EQ(taps, 0);

    // The same press at the same point now counts, which shows that the collider's state alone
    // made the difference.
    interaction->ToggleInteractivity(true);
    PressRelease(centre, centre);
    EXPECT_EQ(taps, 1);
}

TEST_F(BodyInteractionTest, PressBesideTheBodyIsNoTap) {
    // Same height as the middle of the box but two units beyond its right edge at x = 1, so the
    // ray passes the body by.
    const Vector2 beside = camera->WorldToScreenPoint({3, 1, 0}).xy();
    PressRelease(beside, beside);
    EXPECT_EQ(taps, 0);
}

}  // namespace
