// The authored "Game3_Favorites" scene: its values, its item templates and pictures, and its
// layout on the window shapes a child's device may have, before and after a change of shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "art/Palette.h"
#include "characters/RandomMovement.h"
#include "content/favourites/FavoritesArt.h"
#include "content/favourites/FavoritesData.h"
#include "content/favourites/FavoritesLayout.h"
#include "content/favourites/FavoritesScene.h"
#include "core/Globals.h"
#include "core/MiniGameTable.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/input/InputFeed.h"
#include "engine/render/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LayerMask.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "engine/ui/RaycastResult.h"
#include "minigames/CongratulationStarParticles.h"
#include "minigames/favourites/DragItem.h"
#include "minigames/favourites/DragParticlesController.h"
#include "minigames/favourites/DragTarget.h"
#include "minigames/favourites/GameFavorites.h"
#include "minigames/favourites/TargetSlots.h"
#include "support/Harness.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using testing_support::Harness;

namespace {

/// An axis-aligned box in the game's world (x, y).
struct Box {
    float left, bottom, right, top;
    // The comparisons are strict, so two boxes that merely share an edge do not overlap: one
    // ending at x = 2 and one starting at x = 2 pass as apart.
    bool Overlaps(const Box& o) const {
        return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
    }
    // The bounds are inclusive, so a box that touches the edge of the outer one still counts as
    // inside.
    bool Inside(const Box& o) const {
        return left >= o.left && right <= o.right && bottom >= o.bottom && top <= o.top;
    }
};
Box Around(Vector3 centre, float halfWidth, float halfHeight) {
    return {centre.x - halfWidth, centre.y - halfHeight, centre.x + halfWidth, centre.y + halfHeight};
}
std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << "(" << b.left << ", " << b.bottom << ") - (" << b.right << ", " << b.top << ")";
}

/// A picture that fills a good part of its texture: a tenth of its pixels or more are opaque.
bool IsDrawn(const engine::TexturePtr& texture) {
    // A missing texture counts as not drawn, which also keeps the loops from reading through a
    // null pointer.
    if (!texture) return false;
    int inked = 0;
    for (int y = 0; y < texture->height(); ++y)
        for (int x = 0; x < texture->width(); ++x) inked += texture->GetPixel(x, y).a > 0.9f;
    // The division is whole-number and the comparison strict: a 100 x 100 picture has a limit of
    // 1000 and needs at least 1001 opaque pixels.
    return inked > texture->width() * texture->height() / 10;
}

/// The white sticker halo: the opaque pixels at the picture's rim are white.
bool HasWhiteRim(const engine::TexturePtr& texture) {
    // Both counters run over rows, not pixels: a row adds at most one to the rim, and a fully
    // transparent row adds nothing.
    int rim = 0, white = 0;
    const int w = texture->width(), hgt = texture->height();
    for (int y = 0; y < hgt; ++y) {
        // The first opaque pixel from the left of each row.
        for (int x = 0; x < w; ++x) {
            const engine::Color c = texture->GetPixel(x, y);
            if (c.a < 0.5f) continue;
            ++rim;
            white += c.r > 0.9f && c.g > 0.9f && c.b > 0.9f;
            // Leaving the row here keeps the picture's inner colours out of the count; without it
            // all opaque pixels would be judged as rim.
            break;
        }
    }
    // At least 21 rows must hold an opaque pixel, so an empty or tiny picture fails. With 100 such
    // rows the limit is 90, so 91 must start white.
    return rim > 20 && white > rim * 9 / 10;
}

// Shared ground for the scene's tests. Play builds and starts a game in the harness's engine, and
// Items and CameraOf then reach into that game; the pointers they return belong to the scene and
// die with its objects.
class FavoritesSceneTest : public ::testing::Test {
protected:
    // Registration comes before the test body, because one test loads the item templates directly
    // without going through Play.
    void SetUp() override { FavoritesScene::Register(); }
    // Globals outlive a single test, so they are reset to keep one test's state from reaching the
    // next.
    void TearDown() override { Globals::Reset(); }

    /// The game's objects at the current screen size, initialised for the letter, every item in.
    GameFavorites* Play(const std::string& letter = "b") {
        // The whole object tree is made between BeginBuild and EndBuild, and Init follows once the
        // build has ended. The size comes from the screen at this moment, so a test that wants
        // another shape must set the resolution before calling Play.
        h.engine().BeginBuild();
        GameFavorites* game = FavoritesScene::BuildGame(nullptr, FavoritesData::Shipped());
        h.engine().EndBuild();
        game->Init(letter);
        // Runs virtual time for 1.35 s beyond showDelay. The raycasts and position checks in the
        // tests count on the items having arrived by then.
        h.RunFor(game->showDelay + 0.15 * 5 + 0.6);
        return game;
    }
    // Keeps the order of allItems, which the change-of-shape test relies on when it takes the
    // first item as a correct one and the last as one still in play.
    static std::vector<DragItem*> Items(const GameFavorites* game) {
        std::vector<DragItem*> out;
        for (const auto& go : game->allItems) out.push_back(go.get()->GetComponent<DragItem>());
        return out;
    }
    static engine::Camera* CameraOf(const GameFavorites* game) { return game->gameCamera.get(); }

    // GoogleTest makes a new fixture for each test, so each starts with its own engine and clock.
    Harness h;
};

TEST_F(FavoritesSceneTest, TheSceneHoldsWhatTheGameNeeds) {
    GameFavorites* game = Play();
    EXPECT_EQ(game->id, 3);
    EXPECT_EQ(game->numCorrectItems, 3);
    EXPECT_GE(game->spawns.size(), 5u);
    // There must be a scale for each correct item: with three to place, at least three entries.
    EXPECT_GE(game->heartScales.size(), static_cast<size_t>(game->numCorrectItems));
    // Being sorted allows equal neighbours, so the heart may keep its size for a step but not
    // shrink. Together with the next check on the first entry, it proves that all the scales are
    // above 1.
    EXPECT_TRUE(std::is_sorted(game->heartScales.begin(), game->heartScales.end())) << "it only grows";
    EXPECT_GT(game->heartScales.front(), 1);
    const auto* slots = game->heartGO.get()->GetComponent<TargetSlots>();
    ASSERT_NE(slots, nullptr);
    EXPECT_GE(slots->itemPostions.size(), static_cast<size_t>(game->numCorrectItems));
    EXPECT_EQ(game->favoritePrefabs.size(), 26u);
    for (const std::string& cue :
         {game->soundNameHeartRise, game->soundNameItemAppear, game->soundNameItemCorrect,
          game->soundNameItemWrong, game->soundNameItemPress})
        EXPECT_FALSE(cue.empty());
    ASSERT_TRUE(game->congratsParticles);
    EXPECT_FALSE(game->congratsParticles.get()->gameObject()->activeSelf());
    EXPECT_EQ(GameObject::FindObjectsOfType<DragParticlesController>().size(), 1u);

    // Only the game's camera sees and hits its layer, far from the character row.
    engine::Camera* camera = CameraOf(game);
    const int layer = FavoritesScene::Layer();
    EXPECT_EQ(engine::LayerMask::LayerToName(layer), "Favorites");
    // Equality, not a bit test: the mask must hold this layer's bit and no other. Layer 8, for
    // example, would need exactly 256.
    EXPECT_EQ(camera->cullingMask, 1 << layer);
    EXPECT_GT(camera->depth, 0);
    // The sum is the right edge of the view: centre x plus half the width, which is the half
    // height times the aspect ratio.
    EXPECT_LT(camera->transform()->position().x + camera->orthographicSize * camera->aspect(), -100);

    // Each item is hit where it is shown; the drop area is hit over the heart, in front of it.
    auto* raycaster = camera->gameObject()->GetComponent<engine::PhysicsRaycaster>();
    for (DragItem* item : Items(game)) {
        EXPECT_EQ(item->gameObject()->layer(), layer);
        std::vector<engine::RaycastResult> hits;
        // The ray goes through the item's present position, turned into screen pixels, so the test
        // holds wherever its drift has taken it.
        raycaster->Raycast(camera->WorldToScreenPoint(item->transform()->position()).xy(), hits);
        ASSERT_FALSE(hits.empty()) << item->name();
        // The front hit must be the item's own object; being somewhere in the list is not enough,
        // since a nearer collider would take the press.
        EXPECT_EQ(hits.front().gameObject.get(), item->gameObject());
    }
    std::vector<engine::RaycastResult> hits;
    raycaster->Raycast(camera->WorldToScreenPoint(game->heartGO.get()->transform()->position()).xy(), hits);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().gameObject.get(), game->dragTarget.get()->gameObject());
    EXPECT_EQ(game->dragTarget.get()->gameObject()->name(), "DragTarget");
}

TEST_F(FavoritesSceneTest, EveryItemTemplateBuildsAnItemNamedForItsTypeWithItsPicture) {
    for (const FavoritesData::Item& item : FavoritesData::Shipped().items) {
        SCOPED_TRACE(item.type);
        engine::TemplatePtr prefab =
            engine::Resources::LoadTemplate(FavoritesScene::ItemTemplatePath(item.type));
        ASSERT_TRUE(prefab);
        GameObject* go = prefab->Instantiate(nullptr);
        ASSERT_NE(go, nullptr);
        EXPECT_EQ(go->name(), "fav-" + item.type);
        const DragItem* drag = go->GetComponent<DragItem>();
        ASSERT_NE(drag, nullptr);
        EXPECT_TRUE(drag->hasCompleteAudio);
        EXPECT_TRUE(drag->hitCollider);
        ASSERT_TRUE(drag->randomMovement);
        EXPECT_GT(drag->randomMovement.get()->distance, 0) << "it drifts";
        const engine::SpriteRenderer* picture = drag->spriteRenderer.get();
        ASSERT_NE(picture, nullptr);
        EXPECT_NEAR(picture->sprite.size().x, FavoritesScene::ITEM_SIZE, 1e-3);
        EXPECT_TRUE(IsDrawn(picture->sprite.texture));
        EXPECT_TRUE(HasWhiteRim(picture->sprite.texture));
        // Removes the instance at once, so the templates are tested one at a time and none piles
        // up in the scene.
        engine::Object::DestroyImmediate(go);
    }
    EXPECT_GT(FavoritesArt::HeartPicture()
                  ->GetPixel(FavoritesArt::HEART_PIXELS / 2, FavoritesArt::HEART_PIXELS / 2)
                  .a,
              0.9f);
    EXPECT_EQ(h.LogCount(engine::LogLevel::Warning, ""), 0u);
}

TEST_F(FavoritesSceneTest, ItsRowInTheMiniGameTableIsTheHeartButtonAndItsOwnWayIn) {
    const MiniGameTable::Row* row = MiniGameTable::Find(3);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->look);
    EXPECT_EQ(row->look->emoji, "\xF0\x9F\x92\x9D");
    EXPECT_EQ(row->look->rim, art::Palette::BUTTON_PINK);
    ASSERT_TRUE(row->transition);
    EXPECT_EQ(row->transition->name, "Favorites");
    // The game's world starts wholly out of view, whatever the window's shape: the view's top at
    // the start of the slide is below the lowest item.
    for (const auto& [w, hgt] :
         {std::pair{1280, 800}, std::pair{800, 1280}, std::pair{720, 1280}, std::pair{2520, 1080}}) {
        // The layout is computed from the width and height alone, so no game has to be built for
        // these shapes.
        const FavoritesLayout::Placement p = FavoritesLayout::Compute(w, hgt);
        // Starts from the heart's centre and is pulled down by the bottom edge of any lower item,
        // taken as its spawn point less the full reach.
        float lowest = p.heart.y;
        for (const Vector2& spawn : p.spawns)
            lowest = std::min(lowest, spawn.y - FavoritesLayout::ITEM_REACH);
        // The start offset plus the half height gives the view's top. With an offset of -30 and a
        // half height of 5 the top is at -25, and the lowest edge must lie above that.
        EXPECT_LT(row->transition->GameStartOffsetY + p.orthographicSize, lowest) << w << "x" << hgt;
    }
}

// --- Layout -------------------------------------------------------------------------------------

struct Shape {
    int width, height;
};
// The set runs from tall (720 x 1280, ratio 0.56) through square to very wide (2520 x 1080, ratio
// 2.33), so the layout is tried where width is scarce and where height is.
const Shape SHAPES[] = {{1280, 800},  {1024, 768}, {800, 1280}, {2520, 1080},
                        {1024, 1024}, {720, 1280}, {960, 800}};

TEST_F(FavoritesSceneTest, EveryItemAndTheFullGrownHeartStayOnScreenApartAndClearOfTheBackButton) {
    for (const Shape& shape : SHAPES) {
        SCOPED_TRACE(testing::Message() << shape.width << "x" << shape.height);
        // Must come before Play, which builds the scene for the current resolution.
        engine::Screen::SetResolution(shape.width, shape.height);
        GameFavorites* game = Play();
        engine::Camera* camera = CameraOf(game);
        const Vector3 eye = camera->transform()->position();
        const float halfHeight = camera->orthographicSize, halfWidth = halfHeight * camera->aspect();
        const Box screen = Around(eye, halfWidth, halfHeight);
        const FavoritesLayout::Placement placement = FavoritesLayout::Compute(shape.width, shape.height);
        // keepOut is measured from the camera's centre and gives the lower right corner of the
        // reserved area; the other two sides are the screen's own left and top edges.
        const Box backButton = {screen.left, eye.y + placement.keepOut.y, eye.x + placement.keepOut.x,
                                screen.top};

        // The heart at its fullest (its outline: lobes 0.92 of its half size above the middle of
        // its body, the tip 0.9 below, the body 0.02 of the picture below the picture's middle),
        // and the drop area over it.
        const float grown = game->heartScales.back();
        const engine::SpriteRenderer* heartPicture =
            game->heartGO.get()->GetComponent<engine::SpriteRenderer>();
        const float side = heartPicture->sprite.size().x * grown;
        const float half = side * FavoritesArt::HEART_BODY_FRACTION / 2;
        // The shift grows with the picture: at a side of 5 units the body sits 0.1 below the
        // object's position.
        const Vector3 body = game->heartGO.get()->transform()->position() - Vector3{0, 0.02f * side, 0};
        // With a half size of 2 and the body at y = 0, the box runs from -1.8 at the tip to 1.84
        // at the lobes.
        const Box heart = {body.x - half, body.y - 0.9f * half, body.x + half, body.y + 0.92f * half};
        EXPECT_TRUE(heart.Inside(screen)) << heart;
        EXPECT_FALSE(heart.Overlaps(backButton));
        const auto* drop = game->dragTarget.get()->GetComponent<engine::BoxCollider2D>();
        const auto dropCorners = drop->WorldCorners();
        // Corners 0 and 2 are opposite each other and are read as lower left and upper right, so
        // this depends on the order in which WorldCorners lists them.
        const Box dropArea = {dropCorners[0].x, dropCorners[0].y, dropCorners[2].x, dropCorners[2].y};
        EXPECT_TRUE(dropArea.Inside(heart)) << dropArea;

        std::vector<Box> items;
        for (DragItem* item : Items(game)) {
            // At its largest: pressed, and drifted as far as it goes.
            const float reach = item->spriteRenderer.get()->sprite.size().x * item->clickScale / 2 +
                                item->randomMovement.get()->distance;
            // Taken from the parent, the spawn point, because the item itself is drifting and its
            // position changes from frame to frame.
            const Vector3 spawn = item->transform()->parent()->position();
            items.push_back(Around(spawn, reach, reach));
            const Box& box = items.back();
            // Ties the items to the layout: ITEM_REACH is also what the mini-game table test uses
            // for an item's lower edge, so a larger picture, press scale or drift must raise it
            // too.
            EXPECT_LE(reach, FavoritesLayout::ITEM_REACH) << item->name();
            EXPECT_TRUE(box.Inside(screen)) << item->name() << " " << box;
            EXPECT_FALSE(box.Overlaps(backButton)) << item->name() << " " << box;
            EXPECT_FALSE(box.Overlaps(heart)) << item->name() << " " << box;
            // Within a short drag of the heart.
            EXPECT_LE(std::abs(spawn.x - eye.x), FavoritesLayout::MAX_COLUMN_X + 1e-3f);
        }
        // Starting j after i tries each pair once and never an item against itself; five items
        // make ten pairs.
        for (size_t i = 0; i < items.size(); ++i)
            for (size_t j = i + 1; j < items.size(); ++j)
                EXPECT_FALSE(items[i].Overlaps(items[j])) << i << " " << j;
        // Big enough for a small finger: at least 90 pixels across.
        const float pixelsPerUnit = static_cast<float>(shape.height) / (2 * halfHeight);
        EXPECT_GE(FavoritesScene::ITEM_TAP_SIZE * pixelsPerUnit, 90);
        // Clears the world before the next shape; otherwise the next Play would add a second game
        // beside this one.
        for (GameObject* root : GameObject::AllRoots()) engine::Object::DestroyImmediate(root);
    }
    engine::Screen::SetResolution(1280, 800);
}

TEST_F(FavoritesSceneTest, ItemsInPlayFollowTheirSpawnPointsWhenTheWindowChangesShape) {
    engine::Screen::SetResolution(1280, 800);
    GameFavorites* game = Play();
    std::vector<DragItem*> items = Items(game);
    // This item is put into the heart before the window changes, so the test covers both a placed
    // item and items still waiting.
    DragItem* placed = items.front();  // correct items come first
    ASSERT_TRUE(placed->IsCorrect());
    const engine::Vector2 at = CameraOf(game)->WorldToScreenPoint(placed->transform()->position()).xy();
    // Press and release at the same point, with no move between, are enough to place a correct
    // item. The frame between them lets the game see the press before the release arrives.
    engine::InputFeed::PointerDown(0, at);
    h.RunFrames(1);
    engine::InputFeed::PointerUp(0, at);
    h.RunFor(1.5);

    engine::Screen::SetResolution(800, 1280);
    h.RunFor(2);
    EXPECT_FLOAT_EQ(CameraOf(game)->orthographicSize, FavoritesLayout::Compute(800, 1280).orthographicSize);
    for (DragItem* item : items) {
        if (item == placed) {
            // A placed item hangs under a slot, which hangs under the heart, so its grandparent is
            // the heart and the spawn points no longer govern it.
            EXPECT_EQ(item->transform()->parent()->parent(), game->heartGO.get()->transform())
                << "still in the heart";
            continue;
        }
        const Vector3 spawn = item->transform()->parent()->position();
        // startPosition is stored apart from the transform, so it has to be moved along with the
        // spawn point; a stale value would send a released item back to its old place.
        EXPECT_NEAR(Vector3::Distance(item->startPosition, spawn), 0, 1e-3) << item->name();
        EXPECT_LE(Vector3::Distance(item->transform()->position(), spawn),
                  item->randomMovement.get()->distance + 1e-3)
            << item->name() << " drifts about its new place";
    }
    // A drag released away springs back to the new place.
    DragItem* other = items.back();
    // Read before the drag begins, so the final check compares against the place set by the new
    // window shape.
    const Vector3 home = other->startPosition;
    engine::Camera* camera = CameraOf(game);
    const Vector2 from = camera->WorldToScreenPoint(other->transform()->position()).xy();
    engine::InputFeed::PointerDown(0, from);
    h.RunFrames(1);
    for (int i = 1; i <= 10; ++i) {
        // Offsets are counted from the press point, not from the last move: 15 pixels in the first
        // frame, 150 in the tenth, where the release then happens.
        engine::InputFeed::PointerMove(0, from + Vector2{0, 15.0f * static_cast<float>(i)});
        h.RunFrames(1);
    }
    engine::InputFeed::PointerUp(0, from + Vector2{0, 150});
    h.RunFor(1.2);
    // The item need not rest exactly at its home, so the tolerance is 0.15 units here, against
    // 1e-3 for the stored startPosition above.
    EXPECT_NEAR(Vector3::Distance(other->transform()->position(), home), 0, 0.15f);
    engine::Screen::SetResolution(1280, 800);
}

}  // namespace
