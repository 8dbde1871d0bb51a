// The title's two characters in the real main scene: shown with the title at their start
// positions, fitted to the window clear of the logo and the buttons, hidden with it, and a tap on
// one (once the title has come in) makes its letter rise and says it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "characters/NewCharacterManager.h"
#include "characters/RisingLetter.h"
#include "content/MainScene.h"
#include "content/MainSceneWorld.h"
#include "core/Manager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/input/InputFeed.h"
#include "engine/render/Animation.h"
#include "engine/render/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/GameScreen.h"
#include "ui/TitleScreen.h"
#include "ui/UIManager.h"

using content_test::MainSceneWorld;
using testing_support::Harness;

namespace {

// A rectangle in screen pixels with y growing upwards. The comparisons are strict, so boxes that
// only share an edge do not overlap: one ending at x = 100 and one starting at x = 100 are clear
// of each other.
struct ScreenBox {
    float left, bottom, right, top;
    bool Overlaps(const ScreenBox& o) const {
        return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
    }
};

/// The tap area of a character on screen: its collider's corners through the main camera.
ScreenBox BoxOf(const engine::GameObject* tap) {
    // The object must carry a BoxCollider2D, and a main camera must exist, because both are used
    // without a null check.
    const auto* collider = tap->GetComponent<engine::BoxCollider2D>();
    const engine::Camera* camera = engine::Camera::main();
    // Starts inside out, so the first corner replaces all four sides and later corners can only
    // widen the box.
    ScreenBox box{1e9f, 1e9f, -1e9f, -1e9f};
    // Taking the minimum and maximum over the corners gives an upright box even when the collider
    // is turned.
    for (const engine::Vector3& corner : collider->WorldCorners()) {
        const engine::Vector3 p = camera->WorldToScreenPoint(corner);
        box = {std::min(box.left, p.x), std::min(box.bottom, p.y), std::max(box.right, p.x),
               std::max(box.top, p.y)};
    }
    return box;
}

/// A UI element's picture on screen, at its full size.
ScreenBox BoxOf(const engine::Component* ui) {
    // Corners 0 and 2 are taken as bottom left and top right. They are used as pixels without
    // going through a camera, which is what makes them comparable with the collider boxes. The
    // element must have a RectTransform, since the cast is unchecked.
    const auto corners = static_cast<const engine::RectTransform*>(ui->transform())->GetWorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}

engine::Vector2 CentreOf(const ScreenBox& b) {
    return {(b.left + b.right) / 2, (b.bottom + b.top) / 2};
}

// Counts the children of the manager's RisingLetter object, which is where a tapped character's
// letter shows up. Without a manager the count is 0.
int RisingLetters() {
    const Manager* manager = Manager::Existing();
    return manager ? manager->RisingLetter.get()->transform()->childCount() : 0;
}

}  // namespace

TEST(TitleCharactersTest, StandInsideTheWindowClearOfTheLogoAndTheButtonsAtEveryShape) {
    struct Shape {
        int width, height;
    };
    for (const Shape shape :
         {Shape{1280, 800}, Shape{1024, 768}, Shape{800, 1280}, Shape{2560, 1600}, Shape{2560, 1080}}) {
        SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
        Harness h;
        // Set before the world is built, so the scene is fitted to this shape from its first
        // frame.
        engine::Screen::SetResolution(shape.width, shape.height);
        MainSceneWorld world(h);
        // The tap areas are inactive until the title has come in, so measuring waits for that, for
        // 4 s at most.
        ASSERT_TRUE(h.RunUntil([&] { return world.TitleTouchable(); }, 4));
        TitleScreen* title = world.title;
        const std::array<const engine::Component*, 5> ui = {title->logoDynamic.get(), title->btnGame.get(),
                                                            title->btnSong.get(), title->btnParents.get(),
                                                            title->btnTrailer.get()};
        std::vector<ScreenBox> boxes;
        // "a" goes in first and "z" second; the left and right check after the loop relies on that
        // order.
        for (engine::GameObject* tap : {title->buttonCharacterA.get(), title->buttonCharacterB.get()}) {
            ASSERT_NE(tap, nullptr);
            ASSERT_TRUE(tap->activeInHierarchy());
            const ScreenBox box = BoxOf(tap);
            EXPECT_GE(box.left, 0);
            EXPECT_GE(box.bottom, 0);
            EXPECT_LE(box.right, static_cast<float>(shape.width));
            EXPECT_LE(box.top, static_cast<float>(shape.height));
            // Big enough to be seen and tapped: a sixth of the window's height at least.
            EXPECT_GE(box.top - box.bottom, static_cast<float>(shape.height) / 6);
            for (const engine::Component* element : ui)
                EXPECT_FALSE(box.Overlaps(BoxOf(element))) << element->gameObject()->name();
            boxes.push_back(box);
        }
        EXPECT_FALSE(boxes[0].Overlaps(boxes[1]));
        EXPECT_LT(boxes[0].right, boxes[1].left);  // "a" on the left, "z" on the right
    }
}

TEST(TitleCharactersTest, ComeWithEveryShowingOfTheTitleAndGoWithIt) {
    Harness h;
    MainSceneWorld world(h);
    TitleScreen* title = world.title;
    h.RunFrames(2);
    engine::GameObject* a = title->characterA.get();
    engine::GameObject* z = title->characterB.get();
    ASSERT_TRUE(a && z);
    // A start position left at zero would let the comparison below pass for a character that was
    // simply never placed.
    EXPECT_NE(title->characterAStartPos.x, 0);
    EXPECT_NE(title->characterBStartPos.x, 0);
    // Local positions are compared, so a move of the parent does not count. Both characters must
    // also be active through their whole parent chain.
    auto atStart = [&] {
        return a->activeInHierarchy() && z->activeInHierarchy() &&
               engine::Vector3::Distance(a->transform()->localPosition(), title->characterAStartPos) <
                   1e-4f &&
               engine::Vector3::Distance(z->transform()->localPosition(), title->characterBStartPos) < 1e-4f;
    };
    EXPECT_TRUE(atStart());

    ASSERT_TRUE(world.EnterInteractiveMode());
    // activeSelf shows that the characters themselves are switched off, not merely hidden by an
    // inactive parent.
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(z->activeSelf());

    // The home button has to be interactable before it is tapped, or the tap would not lead back
    // to the title.
    ASSERT_TRUE(h.RunUntil([&] { return world.game->homeButton.get()->IsInteractable(); }, 3));
    world.Tap(world.game->homeButton.get());
    // Waits only for the title object to become active, so the next check sees the characters at
    // the beginning of the new showing, before the title takes taps.
    ASSERT_TRUE(h.RunUntil([&] { return title->gameObject()->activeInHierarchy(); }, 3));
    EXPECT_TRUE(atStart());
    ASSERT_TRUE(h.RunUntil([&] { return world.TitleTouchable(); }, 4));
    // The scale is checked only once the title is touchable; it must have ended at full size by
    // then.
    EXPECT_NEAR(a->transform()->localScale().x, 1, 1e-3f);
    EXPECT_EQ(world.ProblemCount(), 0u) << world.Problems();
}

TEST(TitleCharactersTest, ATapMakesTheLetterRiseAndSaysItOnceTheTitleHasComeIn) {
    Harness h;
    MainSceneWorld world(h);
    TitleScreen* title = world.title;
    h.RunFor(0.6);  // the logo is coming in
    ASSERT_FALSE(world.TitleTouchable());
    // Where "a" will stand: its tap area is not taking taps yet.
    title->buttonCharacterA.get()->SetActive(true);
    const engine::Vector2 atA = CentreOf(BoxOf(title->buttonCharacterA.get()));
    // Switched on just to be measured. It has to be off again before the tap, or the test's own
    // change could let the tap through.
    title->buttonCharacterA.get()->SetActive(false);
    world.Tap(atA);
    EXPECT_EQ(h.CueCount("a_letter_sound1"), 0u);
    EXPECT_EQ(RisingLetters(), 0);

    ASSERT_TRUE(h.RunUntil([&] { return world.TitleTouchable(); }, 4));
    // Read before the tap, as the height the hop is measured from and must return to.
    const float ground = title->characterA.get()->transform()->localPosition().y;
    world.Tap(CentreOf(BoxOf(title->buttonCharacterA.get())));
    EXPECT_EQ(h.CueCount("a_letter_sound1"), 1u);
    ASSERT_EQ(RisingLetters(), 1);
    // Index 0 is valid because the assertion above ends the test unless there is exactly one
    // child.
    const engine::Transform* letter = world.manager->RisingLetter.get()->transform()->GetChild(0);
    ASSERT_NE(letter->Find("a"), nullptr);
    EXPECT_TRUE(letter->Find("a")->gameObject()->activeSelf());
    // The hop is sampled twice: 0.1 s after the tap the character must be more than 0.1 units up,
    // and a second later back on the ground.
    h.RunFor(0.1);
    EXPECT_GT(title->characterA.get()->transform()->localPosition().y, ground + 0.1f);  // it hops
    h.RunFor(1);
    EXPECT_NEAR(title->characterA.get()->transform()->localPosition().y, ground, 1e-4f);

    // The other character must play its own cue, so a fixed letter in the tap handling would fail
    // here.
    world.Tap(CentreOf(BoxOf(title->buttonCharacterB.get())));
    EXPECT_EQ(h.CueCount("z_letter_sound1"), 1u);
    EXPECT_EQ(world.ProblemCount(), 0u) << world.Problems();
}

// Covers the hold ring through one press: disabled before it, half full after one second, disabled
// and empty after the release.
TEST(TitleParentsButtonTest, ARingFillsAroundItWhileItIsHeldAndEmptiesAtTheRelease) {
    Harness h;
    MainSceneWorld world(h);
    ASSERT_TRUE(h.RunUntil([&] { return world.TitleTouchable(); }, 4));
    auto* ringObject = world.title->btnParents.get()->transform()->Find("HoldRing");
    ASSERT_NE(ringObject, nullptr);
    const auto* ring = ringObject->gameObject()->GetComponent<engine::Image>();
    EXPECT_FALSE(ring->enabled()) << "no ring before a press";

    // The press is fed in by hand as separate down and up events, because a tap would not hold the
    // button. Both must use the same pointer id, here 0.
    const engine::Vector2 at = MainSceneWorld::ScreenCentre(world.title->btnParents.get());
    engine::InputFeed::PointerDown(0, at);
    h.RunFor(1);
    EXPECT_TRUE(ring->enabled());
    EXPECT_NEAR(ring->fillAmount, 0.5f, 0.05f);  // half of the two seconds
    engine::InputFeed::PointerUp(0, at);
    // Gives the release two frames to reach the button and the ring.
    h.RunFrames(2);
    EXPECT_FALSE(ring->enabled());
    EXPECT_EQ(ring->fillAmount, 0);
}

// Compares the wheel's top edge with the screen height of the face of "a" once the row is
// interactive. At 1280x800 the gap must exceed 80 pixels, at 800x1280 it must exceed 128.
TEST(RowLayoutTest, TheLoadingWheelStaysOffTheChosenCharactersFaceAtEveryShape) {
    struct Shape {
        int width, height;
    };
    for (const Shape shape : {Shape{1280, 800}, Shape{800, 1280}, Shape{2560, 1080}}) {
        SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
        Harness h;
        engine::Screen::SetResolution(shape.width, shape.height);
        MainSceneWorld world(h);
        ASSERT_TRUE(world.EnterInteractiveMode());
        engine::GameObject* wheel = world.ui->loadingWheel.get();
        ASSERT_NE(wheel, nullptr);
        const auto corners = static_cast<const engine::RectTransform*>(wheel->transform())->GetWorldCorners();
        const engine::Transform* a = world.characters->transform()->Find("Characters")->Find("a");
        ASSERT_NE(a, nullptr);
        // The path follows the node names of the character's rig, so renaming a node there means
        // changing it here too.
        const engine::Transform* face = a->Find("rig")->Find("pivot")->Find("body")->Find("face");
        ASSERT_NE(face, nullptr);
        const engine::Vector3 eyes = engine::Camera::main()->WorldToScreenPoint(face->position());
        // The wheel's top edge is below the face, with room for the eyes (a tenth of the height).
        EXPECT_LT(corners[2].y, eyes.y - static_cast<float>(shape.height) / 10);
    }
}

TEST(TitleCharactersTest, IdleAndWaveNowAndThenWhileTheTitleWaits) {
    Harness h;
    MainSceneWorld world(h);
    ASSERT_TRUE(h.RunUntil([&] { return world.TitleTouchable(); }, 4));
    const auto* clips = world.title->characterA.get()->GetComponent<engine::Animation>();
    ASSERT_NE(clips, nullptr);
    EXPECT_TRUE(clips->IsPlaying("title_a@idle"));
    // Waves come every 6 to 11 s, and the idle comes back after each.
    bool waved = false;
    // The assignment inside the condition keeps the result true once a wave has been seen. The 12
    // s limit lies just above the longest wait of 11 s.
    ASSERT_TRUE(h.RunUntil([&] { return waved = waved || clips->IsPlaying("title_a@wave"); }, 12));
    EXPECT_TRUE(h.RunUntil([&] { return clips->IsPlaying("title_a@idle"); }, 5));
}
