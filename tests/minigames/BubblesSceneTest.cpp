// The authored "Game1_Bubbles" scene: its field on a 1280×800 screen, its letter set, and one
// whole game played through the application manager with taps on the game's camera.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "characters/NewCharacterManager.h"
#include "content/bubbles/BubblesScene.h"
#include "core/CameraController.h"
#include "core/GameTransitionManager.h"
#include "core/Globals.h"
#include "core/LetterSoundGroup.h"
#include "core/Manager.h"
#include "core/SaveGameData.h"
#include "engine/AudioManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/CueTable.h"
#include "engine/audio/Loudness.h"
#include "engine/input/InputFeed.h"
#include "engine/render/Animation.h"
#include "engine/render/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LayerMask.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "engine/ui/RaycastResult.h"
#include "minigames/bubbles/Bubble.h"
#include "minigames/bubbles/BubbleShowLetter.h"
#include "minigames/bubbles/GameBubbles.h"
#include "minigames/bubbles/Wobble.h"
#include "support/Harness.h"
#include "ui/UIManager.h"

using engine::GameObject;
using engine::Vector3;
using testing_support::Harness;

namespace {

/// A texture with ink: some pixel is not fully transparent.
bool HasInk(const engine::TexturePtr& texture) {
    // A missing texture counts as having no ink, so a letter sprite that was never filled in fails
    // its check instead of crashing it.
    if (!texture) return false;
    for (int y = 0; y < texture->height(); ++y)
        for (int x = 0; x < texture->width(); ++x)
            if (texture->GetPixel(x, y).a > 0.5f) return true;
    return false;
}

/// The farthest a bubble's edge reaches from its placed centre: its radius at the fullest
/// wobble plus its start nudge.
float Reach(const Bubble* bubble) {
    // The sprite's size is unscaled, so the scale is multiplied in below. The start nudge is added
    // after that because it is already a world distance.
    const float radius = bubble->bubble.get()->sprite.size().x / 2;
    const Wobble* w = bubble->wobble.get();
    // With a Wobble the resting scale comes from the component, not from the transform, whose
    // scale moves while the wobble runs.
    const float rest = w ? w->scale : bubble->transform()->localScale().x;
    // The swing is at least a tenth of the resting scale, even if xRange is smaller. With a radius
    // of 2, rest 0.5, xRange 0.02 and a nudge of 0.1, the swing is 0.05 and the reach is 2 * 0.55
    // + 0.1 = 1.2.
    const float swing = w ? std::max(w->xRange, 0.1f * rest) : 0.0f;
    return radius * (rest + swing) + bubble->randomOffset;
}

// Base for the tests that look at the field on its own. Each test calls BuildField itself, so it
// can change the resolution beforehand and run as many frames as it needs afterwards.
class BubblesSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The resolution has to be set before a field is built, because the camera's aspect and
        // the bubbles' places are checked against it.
        engine::Screen::SetResolution(1280, 800);
        RegisterBubblesScene();
        // Lets the tests load a letter's sound groups by template path.
        LetterSoundGroup::RegisterTemplates();
    }
    void TearDown() override { Globals::Reset(); }

    /// The game's objects, built like the scene but without its host.
    GameBubbles* BuildField() {
        // Creation is bracketed as one build, so the field is wired up as a whole before any frame
        // runs. The null argument stands in for the host.
        engine::Engine::Current().BeginBuild();
        GameBubbles* game = BubblesScene::BuildGame(nullptr);
        engine::Engine::Current().EndBuild();
        return game;
    }

    // As a member it is constructed before SetUp and destroyed after TearDown, so it is there for
    // everything the fixture does.
    Harness h;
};

TEST_F(BubblesSceneTest, TheFieldFillsTheScreenAndNoTwoBubblesEverTouch) {
    GameBubbles* game = BuildField();
    ASSERT_GE(game->allBubbles.size(), 12u);
    EXPECT_LE(game->numBubbles, static_cast<int>(game->allBubbles.size()));
    // The difference is the number of distractors. More than five could not all get a different
    // letter from one group.
    EXPECT_LE(game->numBubbles - game->numCorrectBubbles, 5) << "one distractor group holds five letters";
    EXPECT_GT(game->numCorrectBubbles, 0);
    EXPECT_EQ(game->id, 1);
    ASSERT_TRUE(game->gameCamera);
    ASSERT_TRUE(game->congratsParticles);
    EXPECT_FALSE(game->congratsParticles.get()->gameObject()->activeSelf());

    engine::Camera* camera = game->gameCamera.get();
    EXPECT_TRUE(camera->orthographic);
    EXPECT_FLOAT_EQ(camera->transform()->position().y, 0) << "where the slide in ends";
    // Positions are taken relative to the camera from here on, because the whole field lies far
    // from the world's origin.
    const Vector3 centre = camera->transform()->position();
    const float halfHeight = camera->orthographicSize;
    const float halfWidth = halfHeight * camera->aspect();
    EXPECT_NEAR(halfWidth * 2 / (halfHeight * 2), 1.6f, 1e-4) << "1280×800";

    std::vector<Bubble*> bubbles;
    for (const auto& b : game->allBubbles) bubbles.push_back(b.get());
    // The extremes start beyond any real coordinate, so the first bubble replaces all four.
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (Bubble* b : bubbles) {
        const Vector3 p = b->transform()->position() - centre;
        const float reach = Reach(b);
        EXPECT_LE(std::abs(p.x) + reach, halfWidth) << b->name();
        EXPECT_LE(std::abs(p.y) + reach, halfHeight) << b->name();
        minX = std::min(minX, p.x - reach), maxX = std::max(maxX, p.x + reach);
        minY = std::min(minY, p.y - reach), maxY = std::max(maxY, p.y + reach);
        for (Bubble* other : bubbles) {
            // Comparing addresses skips the bubble itself and visits each pair once, in whichever
            // order the two are stored.
            if (other <= b) continue;
            const float apart = Vector3::Distance(b->transform()->position(), other->transform()->position());
            // Both reaches are taken at their fullest, so the pair stays apart even when both
            // bubbles swing out and are nudged towards each other.
            EXPECT_GE(apart, Reach(b) + Reach(other)) << b->name() << " and " << other->name();
        }
    }
    // Being on screen is not enough: a field huddled in the middle would pass the checks above.
    // With a half width of 8 the outer edges must be more than 14.4 apart.
    EXPECT_GT(maxX - minX, halfWidth * 2 * 0.9f) << "the field spans the screen";
    EXPECT_GT(maxY - minY, halfHeight * 2 * 0.85f);

    // The decorations bob in the gaps without touching a bubble.
    for (const auto& entry : game->animatedBubbles) {
        BubbleShowLetter* decoration = entry.get();
        ASSERT_NE(decoration, nullptr);
        const auto* animation = decoration->gameObject()->GetComponent<engine::Animation>();
        ASSERT_NE(animation, nullptr);
        float low = 1e9f, high = -1e9f;
        // The first curve of the clip carries the bob, and its keys' y values give the lowest and
        // highest points of the path.
        for (const auto& key : animation->clip->curves().front().keys)
            low = std::min(low, key.value.y), high = std::max(high, key.value.y);
        const float radius =
            decoration->bubble.get()->sprite.size().x / 2 * decoration->transform()->localScale().x;
        // The animation's keys are local positions, so the parent's position is added to compare
        // them with the bubbles in world space.
        const Vector3 parent = decoration->transform()->parent()->position();
        for (Bubble* b : bubbles) {
            for (float y : {low, high}) {
                const Vector3 at = parent + Vector3{decoration->transform()->localPosition().x, y, 0};
                EXPECT_GE(Vector3::Distance(at, b->transform()->position()), radius + Reach(b)) << b->name();
            }
        }
    }
}

// Rebuilds the field for each window shape, landscape and portrait, and repeats the fit and
// spacing checks. The back button adds a corner that must stay free, and a minimum size keeps
// narrow windows from shrinking the bubbles too far.
TEST_F(BubblesSceneTest, AtEveryWindowShapeEachBubbleIsWholeOnScreenApartAndClearOfTheBackButton) {
    struct Shape {
        int width, height;
    };
    for (const Shape shape : {Shape{1280, 800}, Shape{1280, 720}, Shape{1024, 768}, Shape{800, 1280},
                              Shape{2560, 1080}, Shape{2560, 1600}, Shape{720, 1280}}) {
        SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
        // Set before BuildField, since the layout under test is the one made for this shape.
        engine::Screen::SetResolution(shape.width, shape.height);
        GameBubbles* game = BuildField();
        const engine::Camera* camera = game->gameCamera.get();
        const Vector3 centre = camera->transform()->position();
        const float halfHeight = camera->orthographicSize;
        const float halfWidth = halfHeight * camera->aspect();
        // The back button's corner in world units (the game screen's canvas scales its 1280 × 800
        // layout by the geometric mean of the two ratios).
        const float uiScale = std::sqrt(shape.width / 1280.0f * shape.height / 800.0f);
        // The window height over the view height is pixels per world unit, and dividing by it
        // turns the button's pixels into world units. With an orthographic size of 5, a 1600 pixel
        // window has 160 pixels per unit, so a reach of 320 scaled pixels becomes 2 units.
        const float corner = BubblesScene::BACK_BUTTON_REACH * uiScale / (shape.height / (2 * halfHeight));

        std::vector<Bubble*> bubbles;
        for (const auto& b : game->allBubbles) bubbles.push_back(b.get());
        ASSERT_EQ(bubbles.size(), static_cast<size_t>(BubblesScene::BUBBLE_COUNT));
        for (Bubble* b : bubbles) {
            const Vector3 p = b->transform()->position() - centre;
            const float reach = Reach(b);
            EXPECT_LE(std::abs(p.x) + reach, halfWidth) << b->name();
            EXPECT_LE(std::abs(p.y) + reach, halfHeight) << b->name();
            // dx and dy are the distances from the bubble's centre to the button's square in the
            // top left corner, and are zero where the centre is within that side's range. With a
            // half width of 8 and a corner of 2 the square ends at x = -6: a centre at -5 gives dx
            // = 1, one at -7 gives 0. A centre inside the square gives a distance of 0 and fails.
            const float dx = std::max(0.0f, p.x - (-halfWidth + corner));
            const float dy = std::max(0.0f, (halfHeight - corner) - p.y);
            EXPECT_GE(std::hypot(dx, dy), reach) << b->name() << " reaches under the back button";
            // Big enough for a small finger: at least a tenth of the view's shorter side across.
            EXPECT_GE(2 * reach, std::min(halfWidth, halfHeight) * 2 / 10) << b->name();
            for (Bubble* other : bubbles) {
                if (other <= b) continue;
                EXPECT_GE(Vector3::Distance(b->transform()->position(), other->transform()->position()),
                          Reach(b) + Reach(other))
                    << b->name() << " and " << other->name();
            }
        }
        for (const auto& entry : game->animatedBubbles) {
            // Only the centre of a decoration has to be on screen, unlike the bubbles, which must
            // be whole because the child has to tap them.
            const Vector3 p = entry.get()->transform()->position() - centre;
            EXPECT_LE(std::abs(p.x), halfWidth) << entry.get()->name();
            EXPECT_LE(std::abs(p.y), halfHeight) << entry.get()->name();
        }
        // The camera, the game and the decorations' parents are destroyed one by one. Destroy
        // takes effect with the frame run below, which is why the game's list can still be read in
        // the loop.
        engine::Object::Destroy(game->gameCamera.get()->gameObject());
        engine::Object::Destroy(game->gameObject());
        for (const auto& entry : game->animatedBubbles)
            engine::Object::Destroy(entry.get()->transform()->parent()->gameObject());
        // Without this frame the old field would still exist while the next shape's field is built
        // and checked.
        h.RunFrames(1);
    }
}

TEST_F(BubblesSceneTest, ADecorationAnswersATapWithAWobbleAndABoopAndNeverPops) {
    GameBubbles* game = BuildField();
    h.RunFrames(2);
    BubbleShowLetter* decoration = game->animatedBubbles.front().get();
    // Taken before the tap, as the size that the wobble must leave and then come back to.
    const float rest = decoration->transform()->localScale().x;
    engine::Camera* camera = game->gameCamera.get();
    // The tap goes in as a screen position through the input feed, so the camera, the raycaster
    // and the decoration's own handler all take part.
    const engine::Vector2 at = camera->WorldToScreenPoint(decoration->transform()->position()).xy();
    engine::InputFeed::PointerDown(0, at);
    h.RunFor(0.1);
    engine::InputFeed::PointerUp(0, at);
    EXPECT_EQ(h.CueCount("boop"), 1u);
    // The scale is read 0.1 s after the press, while the wobble is under way. With a resting scale
    // of 0.4 it must be above 0.42.
    EXPECT_GT(decoration->transform()->localScale().x, rest * 1.05f);
    h.RunFor(0.5);
    EXPECT_NEAR(decoration->transform()->localScale().x, rest, 1e-3f);
    EXPECT_TRUE(decoration->gameObject()->activeSelf());
}

TEST_F(BubblesSceneTest, EveryBubbleIsHitWhereItIsShownAndOnlyTheGamesCameraSeesIt) {
    GameBubbles* game = BuildField();
    engine::Camera* camera = game->gameCamera.get();
    auto* raycaster = camera->gameObject()->GetComponent<engine::PhysicsRaycaster>();
    ASSERT_NE(raycaster, nullptr);
    const int layer = BubblesScene::Layer();
    EXPECT_GT(layer, 0);
    EXPECT_EQ(engine::LayerMask::LayerToName(layer), "Bubbles");
    // The mask must be exactly this one bit; for layer 8 that is 256. A further bit would make
    // this camera draw other objects as well.
    EXPECT_EQ(camera->cullingMask, 1 << layer) << "the game's camera draws the game only";
    EXPECT_TRUE(engine::LayerMask::Contains(raycaster->finalEventMask(), layer));
    EXPECT_GT(camera->depth, 0) << "drawn over the main camera";

    for (const auto& entry : game->allBubbles) {
        Bubble* bubble = entry.get();
        EXPECT_EQ(bubble->gameObject()->layer(), layer);
        ASSERT_NE(bubble->boxCollider.get(), nullptr);
        // A fresh list for each bubble, so the front entry can only come from the ray cast at this
        // one.
        std::vector<engine::RaycastResult> hits;
        raycaster->Raycast(camera->WorldToScreenPoint(bubble->transform()->position()).xy(), hits);
        ASSERT_FALSE(hits.empty()) << bubble->name();
        EXPECT_EQ(hits.front().gameObject.get(), bubble->gameObject());
        // Pins the child order: the star has to stay the first child of a bubble.
        EXPECT_EQ(bubble->transform()->GetChild(0)->gameObject()->name(), "Star");
    }
    // Far from the character row, where the main camera looks (x = 0 … 175).
    EXPECT_LT(camera->transform()->position().x + camera->orthographicSize * camera->aspect(), -100);
}

TEST_F(BubblesSceneTest, TheLetterSetHoldsEveryLetterInkedAndSwitchedOff) {
    engine::TemplatePtr set = engine::Resources::LoadTemplate(BubblesScene::LETTER_SET);
    ASSERT_TRUE(set);
    GameObject* letters = set->Instantiate(nullptr);
    ASSERT_NE(letters, nullptr);
    // The count together with the lookup by name below proves that there is one child per letter
    // and nothing else.
    ASSERT_EQ(letters->transform()->childCount(), 26);
    for (const std::string& letter : Globals::ALPHABET_ARR) {
        engine::Transform* child = letters->transform()->Find(letter);
        ASSERT_NE(child, nullptr) << letter;
        // All letters start switched off, because a bubble shows its letter by having just that
        // child active.
        EXPECT_FALSE(child->gameObject()->activeSelf()) << letter;
        auto* renderer = child->GetComponent<engine::SpriteRenderer>();
        ASSERT_NE(renderer, nullptr) << letter;
        EXPECT_TRUE(HasInk(renderer->sprite.texture)) << letter;
        // The letter's box stays well inside the bubble's round body, clear of its rim.
        const engine::Vector2 size = renderer->sprite.size();
        // Half the diagonal is the distance from the letter's centre to its corners, so the limit
        // holds in every direction. For a bubble 200 across the limit is 80: a letter of 100 by
        // 120 reaches about 78 and fits.
        EXPECT_LE(std::hypot(size.x, size.y) / 2, 0.8f * BubblesScene::BUBBLE_DIAMETER / 2) << letter;
        EXPECT_GT(size.y, BubblesScene::BUBBLE_DIAMETER / 3) << letter << " is big enough to read";
    }
}

TEST_F(BubblesSceneTest, EachLettersSoundGroupsHoldItsBubblesCuesWhileTheyExist) {
    GameObject* groups =
        engine::Resources::LoadTemplate(LetterSoundGroup::TemplatePath("k"))->Instantiate(nullptr);
    engine::AudioManager& audio = engine::AudioManager::Instance();
    for (const char* cue : {"k_start_bubbles_sound", "k_start_bubbles_name", "k_letter_congrats1"})
        EXPECT_TRUE(audio.HasSoundGroup(cue)) << cue;
    // A sound group that names a cue missing from the table would log this warning as the template
    // is instantiated.
    EXPECT_FALSE(h.HasLog(engine::LogLevel::Warning, "No sound cue"));
    engine::Object::Destroy(groups);
    // The groups are taken away with the frame that follows Destroy, so the check has to come
    // after it.
    h.RunFrames(1);
    EXPECT_FALSE(audio.HasSoundGroup("k_start_bubbles_sound"));
}

TEST_F(BubblesSceneTest, TheFirstDecorationSaysTheLetterOnceEarlyInItsFirstBobOnly) {
    GameObject* managerGo = GameObject::Create("Manager");
    Manager* manager = managerGo->AddComponent<Manager>();
    GameObject* charactersGo = GameObject::Create("Characters");
    charactersGo->SetActive(false);  // its own start-up is not what this is about
    auto* characters = charactersGo->AddComponent<NewCharacterManager>();
    manager->CharacterManager = characters;
    // The id counts from zero through the alphabet, so 2 is the letter c, whose cue is expected
    // below.
    characters->SetCurrentId(2);

    BuildField();
    // The two runs end at 0.25 s and 0.35 s, on either side of the 0.3 s at which the letter is
    // due. This catches a cue that comes too early as well as one that never comes.
    h.RunFor(0.25);
    EXPECT_EQ(h.CueCount("c_letter_sound1"), 0u);
    h.RunFor(0.1);
    EXPECT_EQ(h.CueCount("c_letter_sound1"), 1u) << "0.3 s into the first bob";
    // Long enough for the bob to come round again, when a sound tied to the looping clip would be
    // repeated.
    h.RunFor(12);
    EXPECT_EQ(h.CueCount("c_letter_sound1"), 1u) << "the looping bob says nothing";
    const auto* left = GameObject::Find("AnimatedBubble_L")->GetComponent<engine::Animation>();
    EXPECT_TRUE(left->IsPlaying("bubble_float")) << "it goes on bobbing";
    EXPECT_FALSE(h.HasLog(engine::LogLevel::Warning, "[Animation]"));
    // The manager goes at once and its static state is then reset, so the next test does not find
    // this one's manager.
    engine::Object::DestroyImmediate(managerGo);
    Manager::ResetForTests();
}

// --- One whole game ---------------------------------------------------------------------------------

class BubblesRoadTest : public BubblesSceneTest {
protected:
    void SetUp() override {
        BubblesSceneTest::SetUp();
        engine::Engine& e = engine::Engine::Current();
        // The references between the components are all set inside this one build, so they are in
        // place before the first frame runs.
        e.BeginBuild();
        GameObject* cameraGo = GameObject::Create("Main Camera");
        cameraGo->transform()->SetPosition({0, 0, -10});
        cameraGo->AddComponent<engine::Camera>();
        auto* cameraController = cameraGo->AddComponent<CameraController>();
        GameObject* managerGo = GameObject::Create("Manager");
        auto* transitions = managerGo->AddComponent<GameTransitionManager>();
        // Slot 0 is the only one filled here, and it holds the data for the bubbles scene.
        transitions->gameTransitionDatas[0] = BubblesScene::TransitionData();
        manager = managerGo->AddComponent<Manager>();
        manager->CameraController = cameraController;
        GameObject* uiGo = GameObject::Create("UI");
        auto* ui = uiGo->AddComponent<UIManager>();
        ui->loadingWheel = GameObject::Create("LoadingWheel", uiGo->transform());
        e.EndBuild();
        h.RunFrames(1);
    }
    void TearDown() override {
        // The roots are destroyed immediately because no further frame will run. The two managers'
        // static state is reset after that, and the base fixture finishes by resetting Globals.
        for (GameObject* root : GameObject::AllRoots()) engine::Object::DestroyImmediate(root);
        Manager::ResetForTests();
        UIManager::ResetForTests();
        BubblesSceneTest::TearDown();
    }

    // Presses and releases over the bubble on separate frames, so the press is handled before the
    // release arrives. The position is worked out once, so the finger lifts where it went down
    // even if the bubble has moved meanwhile.
    void Tap(engine::Camera* camera, Bubble* bubble) {
        const engine::Vector2 at = camera->WorldToScreenPoint(bubble->transform()->position()).xy();
        engine::InputFeed::PointerDown(0, at);
        h.RunFrames(1);
        engine::InputFeed::PointerUp(0, at);
        h.RunFrames(1);
    }

    // Not owned: the component belongs to its game object, which TearDown destroys.
    Manager* manager = nullptr;
};

TEST_F(BubblesRoadTest, AChildPopsEveryLetterBubbleAndTheGameIsSavedAndClosed) {
    // The handlers hold references to these locals, so the events may fire only while the test
    // body is running, as they do inside RunUntil.
    bool started = false, closed = false;
    manager->MiniGameStartedEvent.Add([&] { started = true; });
    manager->MiniGameClosedEvent.Add([&] { closed = true; });
    manager->MiniGameSelected("b", 1, 0);
    // Opening the game takes a transition over several frames. If the event does not come within 5
    // s the test stops here, since nothing below would have a game to look at.
    ASSERT_TRUE(h.RunUntil([&] { return started; }, 5.0));

    auto* game = GameObject::FindObjectOfType<GameBubbles>();
    ASSERT_NE(game, nullptr);
    engine::Camera* camera = game->gameCamera.get();
    EXPECT_NEAR(camera->transform()->position().y, 0, 1e-4) << "the game's camera has arrived";
    EXPECT_EQ(h.CueCount("b_start_bubbles_sound"), 1u);
    EXPECT_TRUE(engine::AudioManager::Instance().HasSoundGroup("b_start_bubbles_sound"));
    EXPECT_EQ(game->activeBubbles.size(), static_cast<size_t>(BubblesScene::NUM_BUBBLES));

    // What a script does: tap every bubble whose name ends in the letter.
    std::vector<Bubble*> letterBubbles;
    for (Bubble* b : GameObject::FindObjectsOfType<Bubble>()) {
        const std::string& name = b->gameObject()->name();
        // The letter is the last character after a space, so "Bubble b" matches and "Bubble d"
        // does not. The length check keeps the subtraction from running below zero.
        if (name.size() > 2 && name.compare(name.size() - 2, 2, " b") == 0) letterBubbles.push_back(b);
    }
    ASSERT_EQ(letterBubbles.size(), static_cast<size_t>(BubblesScene::NUM_CORRECT_BUBBLES));
    for (Bubble* b : letterBubbles) {
        // Checked before the tap, while the bubble is still whole and showing its letter.
        EXPECT_EQ(b->showLetter.get()->LetterGo()->transform()->Find("b")->gameObject()->activeSelf(), true);
        Tap(camera, b);
        EXPECT_TRUE(b->HasPopped()) << b->gameObject()->name();
    }
    // No time is run between the last tap and this check, so the save cannot be waiting for the
    // congratulations or the closing.
    EXPECT_TRUE(manager->SavedData()->GetSaveGame("b", 1)) << "saved the moment it is won";
    EXPECT_EQ(h.CueCount("bubble_correct"), letterBubbles.size());

    ASSERT_TRUE(h.RunUntil([&] { return closed; }, 10.0));
    EXPECT_EQ(h.CueCount("b_letter_congrats1"), 1u);
    EXPECT_EQ(h.CueCount("game_end"), 1u);
    // The closed event comes before the scene is gone, so the unloading gets a wait of its own.
    // The sound groups and the game object are checked only after it.
    ASSERT_TRUE(
        h.RunUntil([&] { return !engine::SceneManager::GetSceneByName("Game1_Bubbles").IsValid(); }, 3.0));
    EXPECT_FALSE(engine::AudioManager::Instance().HasSoundGroup("b_start_bubbles_sound"));
    EXPECT_EQ(GameObject::FindObjectOfType<GameBubbles>(), nullptr);
}

// What a child hears on a pop: the cues the real game plays, at the moments it plays them, made of
// the shipped clips. The letter is the lesson: it starts once the pop has sounded, and the effects
// still sounding under it stay at least 6 dB below it, for every letter sound and name.
TEST_F(BubblesRoadTest, APoppedLetterIsHeardClearlyOverThePopAndItsChime) {
    std::string error;
    // The environment variable lets the test read another data folder; without it the one in the
    // source tree is used.
    const char* dataDir = std::getenv("ZORBLY_DATA_DIR");
    auto table = engine::CueTable::Load(
        std::filesystem::path(dataDir ? dataDir : ZORBLY_SOURCE_DIR "/data") / "Audio" / "cues.json", &error);
    ASSERT_TRUE(table) << error;
    engine::ClipLibrary clips(*table);
    auto samples = [&](const std::string& cue) {
        auto clip = clips.Get(cue);
        std::vector<float> out;
        if (clip)
            for (int16_t v : clip->Samples()) out.push_back(v / 32768.0f);
        return out;
    };
    // The harness is told the real lengths of the effects before the game starts, so whatever the
    // game times by them happens as it would with the shipped clips.
    for (const std::string& cue :
         {BubblesScene::SOUND_POP, BubblesScene::SOUND_CORRECT, BubblesScene::SOUND_WRONG})
        h.SetCueLength(cue, clips.Length(cue));

    bool started = false;
    manager->MiniGameStartedEvent.Add([&] { started = true; });
    manager->MiniGameSelected("b", 1, 0);
    ASSERT_TRUE(h.RunUntil([&] { return started; }, 5.0));
    auto* game = GameObject::FindObjectOfType<GameBubbles>();
    ASSERT_NE(game, nullptr);
    engine::Camera* camera = game->gameCamera.get();

    // One wrong and one right bubble, because each kind plays its own chime and may be timed
    // differently.
    for (Bubble* bubble : {game->incorrectBubbles.front().get(), game->correctBubbles.front().get()}) {
        ASSERT_NE(bubble, nullptr);
        // Drops what the start of the game or the previous bubble played, so the start times below
        // belong to this pop alone.
        h.ClearCues();
        Tap(camera, bubble);
        // When each cue of the pop starts, seconds of virtual time.
        std::map<std::string, double> startsAt;
        // A cue may be asked for now and sound later, so its delay is added: played at 2.0 s with
        // a delay of 0.3 s, it starts at 2.3 s.
        for (const engine::CueEvent& e : h.CueEvents())
            if (e.kind == engine::CueEvent::Kind::Played) startsAt[e.cue] = e.time + e.delay;
        const std::string letterCue = bubble->Letter() + "_letter_sound1";
        const std::string chimeCue =
            bubble->isCorrect ? BubblesScene::SOUND_CORRECT : BubblesScene::SOUND_WRONG;
        ASSERT_EQ(startsAt.count(BubblesScene::SOUND_POP), 1u);
        ASSERT_EQ(startsAt.count(chimeCue), 1u);
        ASSERT_EQ(startsAt.count(letterCue), 1u) << bubble->gameObject()->name();
        const double letterAt = startsAt[letterCue];
        // The small allowance absorbs rounding when the letter starts exactly at the end of the
        // pop.
        EXPECT_GE(letterAt + 1e-6, startsAt[BubblesScene::SOUND_POP] + clips.Length(BubblesScene::SOUND_POP))
            << "the letter starts once the pop has sounded";

        // The timing is the game's; the letter could be any of them.
        for (const std::string& letter : Globals::ALPHABET_ARR) {
            for (const char* mode : {"sound", "name"}) {
                const auto spoken = samples(letter + "_letter_" + std::string(mode) + "1");
                ASSERT_FALSE(spoken.empty());
                // The mix is only as long as the spoken clip, so whatever part of an effect sounds
                // before or after the letter does not count.
                std::vector<float> under(spoken.size(), 0.0f);
                for (const std::string& effect : {BubblesScene::SOUND_POP, chimeCue}) {
                    const auto sound = samples(effect);
                    // Where the effect starts, in samples counted from the start of the letter; it
                    // is negative if the effect began first. At 1000 samples a second, an effect
                    // 0.3 s ahead has an offset of -300, so the letter's first sample meets the
                    // effect's sample 300.
                    const auto offset = static_cast<long>(
                        std::lround((startsAt[effect] - letterAt) * engine::AudioClip::SAMPLE_RATE));
                    for (std::size_t i = 0; i < under.size(); ++i) {
                        // Signed, because an effect that starts after the letter gives negative
                        // positions at first. Those, and positions past the effect's end, add
                        // silence.
                        const long at = static_cast<long>(i) - offset;
                        if (at >= 0 && at < static_cast<long>(sound.size()))
                            under[i] += sound[static_cast<size_t>(at)];
                    }
                }
                // Both effects are summed before measuring, so the 6 dB margin, about half the
                // amplitude, holds against them together and not just one at a time.
                EXPECT_LE(engine::Loudness::Measure(under), engine::Loudness::Measure(spoken) - 6)
                    << letter << " " << mode << " after a " << (bubble->isCorrect ? "right" : "wrong")
                    << " pop";
            }
        }
    }
}

}  // namespace
