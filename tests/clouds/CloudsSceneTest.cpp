// The authored "Game4_Clouds" scene: its rounds and clouds on the window shapes a child's device
// may have, the clouds game's characters made from the row's creature art, and the letter
// pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/characters/CharacterRig.h"
#include "content/characters/CharacterTemplates.h"
#include "content/clouds/CloudCharacterTemplates.h"
#include "content/clouds/CloudsArt.h"
#include "content/clouds/CloudsLayout.h"
#include "content/clouds/CloudsScene.h"
#include "core/MiniGameTable.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/render/Animation.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/clouds/Cloud.h"
#include "minigames/clouds/CloudRound.h"
#include "minigames/clouds/GameClouds.h"
#include "support/Harness.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using testing_support::Harness;

namespace {

// Starts inside out, with left and bottom at 1e9 and right and top at -1e9, so the first point
// added sets all four sides. A box that was never added to counts as inside any ordinary box and
// overlaps none.
struct Box {
    float left = 1e9f, bottom = 1e9f, right = -1e9f, top = -1e9f;
    // Only x and y are kept; depth plays no part in these checks.
    void Add(Vector3 p) {
        left = std::min(left, p.x), right = std::max(right, p.x);
        bottom = std::min(bottom, p.y), top = std::max(top, p.y);
    }
    // Shared edges count as inside, so a sprite may reach exactly to the border of the view.
    bool Inside(const Box& o) const {
        return left >= o.left && right <= o.right && bottom >= o.bottom && top <= o.top;
    }
    // Strict comparisons, so boxes that only touch do not overlap: one ending at x = 2 and one
    // starting at x = 2 are apart.
    bool Overlaps(const Box& o) const {
        return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
    }
};
// Lets the failure messages below print a box as its bottom-left and top-right corners.
std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << "(" << b.left << ", " << b.bottom << ") - (" << b.right << ", " << b.top << ")";
}

/// What every sprite under `go` covers in the world (active ones only).
Box Covered(GameObject* go) {
    Box box;
    // Takes in the corners of each sprite rather than a centre and size, so turned or scaled
    // sprites are still covered. Renderers without a valid sprite are skipped.
    for (engine::SpriteRenderer* r : go->GetComponentsInChildren<engine::SpriteRenderer>())
        if (r->sprite.valid())
            for (Vector3 corner : r->WorldCorners()) box.Add(corner);
    return box;
}

class CloudsSceneTest : public ::testing::Test {
protected:
    // Runs before each test body, so the registrations are in place before a scene is built or a
    // template loaded.
    void SetUp() override {
        CharacterTemplates::RegisterAll();
        CloudsScene::Register();
    }

    // Builds the scene between BeginBuild and EndBuild, then runs one frame before handing the
    // game over. Callers set the screen resolution first. The pointer is of no use once the
    // scene's root objects are destroyed.
    GameClouds* BuildScene() {
        h.engine().BeginBuild();
        GameClouds* game = CloudsScene::BuildGame(nullptr);
        h.engine().EndBuild();
        h.RunFrames(1);
        return game;
    }

    Harness h;
};

TEST_F(CloudsSceneTest, EveryRoundsCloudsAndCharactersStayOnScreenClearOfTheBackButtonAndOfOtherRounds) {
    struct Shape {
        int width, height;
    };
    // The tallest and the widest characters.
    const std::vector<std::string> letters = {"l", "k", "m", "w"};
    // From an upright 9:16 to a very wide 64:27: the narrow shapes leave least room at the sides,
    // with a half width of 0.5625 of the half height at 720x1280.
    for (const Shape shape :
         {Shape{1280, 800}, Shape{1024, 768}, Shape{800, 1280}, Shape{2560, 1080}, Shape{720, 1280}}) {
        SCOPED_TRACE(testing::Message() << shape.width << "x" << shape.height);
        engine::Screen::SetResolution(shape.width, shape.height);
        GameClouds* game = BuildScene();
        engine::Camera* camera = game->gameCamera.get();
        // The orthographic size is half the view's height, and the aspect ratio gives the half
        // width: at 1280x800 it is 1.6 times the half height.
        const float halfHeight = camera->orthographicSize;
        const float halfWidth =
            halfHeight * static_cast<float>(shape.width) / static_cast<float>(shape.height);
        const float spacing = game->cameraRoundSpacing;
        if (shape.width == 1280 && shape.height == 800) {
            EXPECT_FLOAT_EQ(spacing, 7.7f);
        }
        // The back button's corner: its disc reaches about 134 reference pixels in from the top-left;
        // 150 with a margin, scaled with the canvas.
        const float canvas =
            std::sqrt(static_cast<float>(shape.width) / 1280 * static_cast<float>(shape.height) / 800);
        // Turns pixels into world units: the screen's height in pixels spans 2 * halfHeight. At
        // 1280x800 canvas is 1, so the corner is 150 * 2 / 800 = 0.375 of halfHeight.
        const float corner = 150 * canvas * 2 * halfHeight / static_cast<float>(shape.height);

        for (int r = 0; r < 3; ++r) {
            CloudRound* round = game->rounds[static_cast<size_t>(r)].get();
            // Rounds after the first start inactive, and Covered sees active sprites only, so the
            // round must be switched on before it is measured.
            round->gameObject()->SetActive(true);
            const Vector3 world = round->transform()->parent()->position();
            // Each round is viewed one spacing higher than the last: with 7.7 the views centre 0,
            // 7.7 and 15.4 above the rounds' parent.
            const float centreY = world.y + spacing * static_cast<float>(r);
            const Box view{world.x - halfWidth, centreY - halfHeight, world.x + halfWidth,
                           centreY + halfHeight};
            const Box button{view.left, view.top - corner, view.left + corner, view.top};
            for (const auto& entry : round->clouds) {
                Cloud* cloud = entry.get();
                SCOPED_TRACE(cloud->gameObject()->name());
                // Swollen, with its rainbow and its lightning shown.
                cloud->transform()->SetLocalScale(cloud->selectedScale);
                // Measured swollen but before the effects are switched on; the neighbour check
                // below needs the cloud without them.
                const Box cloudOnly = Covered(cloud->gameObject());
                for (engine::Animator* effect :
                     {cloud->rainbowAnimator.get(), cloud->lightningAnimator.get()}) {
                    effect->gameObject()->SetActive(true);
                    effect->transform()->SetLocalScale({1.08f, 1.08f, 1});
                }
                Box cloudBox = Covered(cloud->gameObject());
                EXPECT_TRUE(cloudBox.Inside(view)) << cloudBox << " in " << view;
                EXPECT_FALSE(cloudBox.Overlaps(button)) << cloudBox;
                // Each of the biggest characters standing on it, as the right character ends.
                for (const std::string& l : letters) {
                    // Made a child of the cloud while it is still swollen, so the cloud's scale
                    // multiplies both the 0.9 offset and the 1.3 size set below.
                    GameObject* character =
                        engine::Resources::LoadTemplate(CloudCharacterTemplates::PathOf(l))
                            ->Instantiate(cloud->transform());
                    character->transform()->SetLocalPosition({0, 0.9f, cloud->characterZ});
                    character->transform()->SetLocalScale({1.3f, 1.3f, 1.3f});
                    const Box standing = Covered(character);
                    EXPECT_TRUE(standing.Inside(view)) << l << " " << standing << " in " << view;
                    EXPECT_FALSE(standing.Overlaps(button)) << l << " " << standing;
                    // Removed at once, as no frame runs inside these loops to clear it away.
                    engine::Object::DestroyImmediate(character);
                }
                cloud->transform()->SetLocalScale(cloud->initialScale);
                // No cloud of the round above or below shows in this round's view (their rainbows and
                // lightning come only with a choice, in their own round).
                for (int other : {r - 1, r + 1}) {
                    if (other < 0 || other > 2) continue;
                    // This cloud, shifted by whole spacings, stands in for one at the same place
                    // in the neighbouring round: for round 1 with a spacing of 7.7, copies 7.7
                    // below and 7.7 above are checked.
                    Box moved = cloudOnly;
                    const float dy = spacing * static_cast<float>(other - r);
                    moved.bottom += dy, moved.top += dy;
                    EXPECT_FALSE(moved.Overlaps(view)) << "round " << other << " " << moved;
                }
            }
        }
        // Clears the scene and runs a frame, so the next shape is built and measured without the
        // last one's objects.
        for (GameObject* root : GameObject::AllRoots()) engine::Object::Destroy(root);
        h.RunFrames(1);
    }
}

TEST_F(CloudsSceneTest, TheCharactersFaceTheViewerWithTheirFiveClipsOnTheGamesLayer) {
    // These four letters are mirror images or half turns of one another, so a flipped picture
    // would read as a different letter.
    for (const std::string l : {"b", "d", "p", "q"}) {
        SCOPED_TRACE(l);
        h.engine().BeginBuild();
        GameObject* cloud = GameObject::Create("Cloud");
        GameObject* character =
            engine::Resources::LoadTemplate(Cloud::CHARACTER_FOLDER + l)->Instantiate(cloud->transform());
        h.engine().EndBuild();
        ASSERT_NE(character, nullptr);
        EXPECT_EQ(character->name(), "character_" + l);
        auto* player = character->GetComponent<engine::Animation>();
        ASSERT_NE(player, nullptr);
        for (const std::string* suffix : {&Cloud::CLIP_IDLE, &Cloud::CLIP_WAVE, &Cloud::CLIP_WRONG,
                                          &Cloud::CLIP_JUMP_OFFSCREEN, &Cloud::CLIP_JUMP_OFF_CLOUD})
            EXPECT_NE(player->GetState("character_" + l + *suffix), nullptr) << *suffix;
        // Unturned on an unturned cloud, the letter's picture runs left to right on screen.
        const auto* body =
            character->transform()->Find(CharacterRig::BODY)->GetComponent<engine::SpriteRenderer>();
        // The check relies on the first two corners being the left and right ends of one edge, in
        // the picture's own order.
        const auto corners = body->WorldCorners();
        EXPECT_LT(corners[0].x, corners[1].x) << "not mirrored";
        EXPECT_FALSE(character->transform()->Find(CharacterRig::SHADOW)->gameObject()->activeSelf());
        // Looks at each visited object's own layer, so a part left on another layer is reported by
        // its name.
        character->Walk(true, [&](const GameObject* go) {
            EXPECT_EQ(go->layer(), CloudsScene::Layer()) << go->name();
            return true;
        });
        // The character is the cloud's child and goes with it.
        engine::Object::Destroy(cloud);
        h.RunFrames(1);
    }
}

TEST_F(CloudsSceneTest, TheLetterPicturesAreOneSpriteNamedByEachLetter) {
    const std::vector<engine::SpritePtr> sprites =
        engine::Resources::LoadAllSprites(GameClouds::LETTER_SPRITES_FOLDER);
    // Stops here on any other count, since the loop derives the expected name from the index: 0
    // gives "a", 25 gives "z". The order of the sprites is therefore checked too.
    ASSERT_EQ(sprites.size(), 26u);
    for (size_t i = 0; i < sprites.size(); ++i) {
        EXPECT_EQ(sprites[i]->name(), std::string(1, static_cast<char>('a' + i)));
        ASSERT_TRUE(sprites[i]->texture());
        EXPECT_GT(sprites[i]->size().y, 0.5f) << sprites[i]->name();
    }
}

TEST_F(CloudsSceneTest, TheSceneHoldsThreeRoundsOfThreeNamedCloudsAndSuppliesItsRow) {
    engine::Screen::SetResolution(1280, 800);
    GameClouds* game = BuildScene();
    game->Init("b");
    // The size checks are assertions that end the test, because the loops index the rounds and
    // clouds directly.
    ASSERT_EQ(game->rounds.size(), 3u);
    for (size_t r = 0; r < 3; ++r) {
        CloudRound* round = game->rounds[r].get();
        EXPECT_EQ(round->gameObject()->activeSelf(), r == 0) << "only the first round is shown at first";
        ASSERT_EQ(round->clouds.size(), 3u);
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(round->clouds[i].get()->gameObject()->name(), "Cloud" + std::to_string(i + 1));
    }
    EXPECT_EQ(game->id, 4);
    for (const std::string* cue :
         {&game->soundNameStart, &game->soundNameCorrect, &game->soundNameWrong, &game->soundNameLevelUp})
        EXPECT_FALSE(cue->empty());
    const MiniGameTable::Row* row = MiniGameTable::Find(4);
    // Both pointers must be set before the transition is read below.
    ASSERT_TRUE(row && row->transition);
    EXPECT_EQ(row->transition->name, "Clouds");
    // World y grows upwards, so the start must lie further down than twice the minimum size: for a
    // size of 5, below -10.
    EXPECT_LT(row->transition->GameStartOffsetY, -2 * CloudsLayout::PORTRAIT_MIN_SIZE)
        << "comes in from out of view";
}

}  // namespace
