// The favourites game driven on its own: five spawn points and a heart in front of an
// orthographic camera (100 pixels per unit on 1280 × 800), items from small test templates, and
// fingers fed through the event system.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "characters/RandomMovement.h"
#include "core/GameTransitionData.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/input/InputFeed.h"
#include "engine/render/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/CongratulationStarParticles.h"
#include "minigames/favourites/DragItem.h"
#include "minigames/favourites/DragParticlesController.h"
#include "minigames/favourites/DragTarget.h"
#include "minigames/favourites/GameFavorites.h"
#include "minigames/favourites/TargetSlots.h"
#include "support/Harness.h"
#include "support/PointerWorld.h"

using engine::GameObject;
using engine::LogLevel;
using engine::Vector2;
using engine::Vector3;
using testing_support::Harness;

namespace {

// Four of each kind, where a default game shows three correct and two wrong, so the game has to
// pick from both lists.
const std::vector<std::string> CORRECT = {"ball", "bear", "bus", "bee"};
const std::vector<std::string> WRONG = {"fish", "moon", "cat", "sun"};
// World units. The points lie so far from each other and from the 2 × 2 drop area at HEART that
// the 1.2 unit boxes of the items do not overlap: an item at x = 4 starts at 3.4, and the drop
// area ends at 1. A tap therefore meets one item at most.
const std::vector<Vector3> SPAWNS = {{-4, 2, 0}, {4, 2, 0}, {-4, -2, 0}, {4, -2, 0}, {0, -3, 0}};
const Vector3 HEART = {0, 0.5f, 0};
// Build hands this and the next two values to the game, and the tests compute their expected times
// from the same constants.
constexpr float HEART_DELAY = 0.3f;
constexpr float HEART_DURATION = 0.6f;
constexpr float SHOW_DELAY = 0.5f;

// The part after the last dash matters: the objects are named the same way, and DragItem takes its
// type from that name.
std::string TemplatePath(const std::string& type) {
    return "Tests/Favorites/fav-" + type;
}

/// One frame's worth of slack in the timings below.
constexpr double FRAME = 1.0 / 60;

/// What a test game is built with.
struct Options {
    // The rest of the five items are wrong ones, so 3 here means 2 wrong.
    int numCorrect = 3;
    std::vector<std::string> correct = CORRECT;
    std::vector<std::string> wrong = WRONG;
    // When false, the game gets an empty favoritePrefabs list, without even the entry for "a".
    bool withEntry = true;
};

class FavoritesGameTest : public ::testing::Test {
protected:
    // The resolution and the templates must be in place before Build, which creates the camera and
    // loads the templates by path.
    void SetUp() override {
        engine::Screen::SetResolution(1280, 800);
        for (const auto* list : {&CORRECT, &WRONG})
            for (const std::string& type : *list)
                engine::Resources::RegisterTemplate(TemplatePath(type), [type](engine::Transform* parent) {
                    // The name carries the type: "fav-ball" gives "ball".
                    GameObject* go = GameObject::Create("fav-" + type, parent);
                    go->AddComponent<engine::SpriteRenderer>();
                    // 120 pixels a side at this camera size, so small offsets from the middle
                    // still touch the item.
                    go->AddComponent<engine::BoxCollider2D>()->size = {1.2f, 1.2f};
                    auto* drift = go->AddComponent<RandomMovement>();
                    drift->distance = 0;  // taps land where the items stand
                    drift->speed = 1;
                    go->AddComponent<DragItem>()->hasCompleteAudio = true;
                    return go;
                });
    }
    // Templates are registered with the engine's static Resources and not with the fixture, so
    // they have to be taken out again before the next test registers them.
    void TearDown() override {
        for (const auto* list : {&CORRECT, &WRONG})
            for (const std::string& type : *list) engine::Resources::UnregisterTemplate(TemplatePath(type));
    }

    /// The scene, not yet initialised.
    void Build(const Options& o) {
        // Build sets the scene up between BeginBuild and EndBuild and leaves Init to the caller.
        // The raw pointers camera, game, slots and target belong to this scene: once a test
        // destroys the roots they must not be used until Build has run again.
        h.engine().BeginBuild();
        // emplace replaces the pointer world of an earlier scene in the same test, whose camera
        // went with the destroyed roots.
        pointer.emplace(h, testing_support::PointerWorldOptions{
                               .canvas = false, .cameraName = "GameCamera", .orthographicSize = 4});
        camera = pointer->camera;

        GameObject* field = GameObject::Create("Favorites");
        game = field->AddComponent<GameFavorites>();
        game->id = 3;
        game->gameCamera = camera;
        game->numCorrectItems = o.numCorrect;
        game->showDelay = SHOW_DELAY;
        game->itemAppearInc = 0.15f;
        game->pauseAtEnd = 2;
        game->soundNameHeartRise = "fav_heart_rise";
        game->soundNameItemAppear = "fav_item_appear";
        game->soundNameItemCorrect = "fav_item_correct";
        game->soundNameItemWrong = "fav_item_wrong";
        game->soundNameItemPress = "fav_item_press";
        game->heartScales = {1.1f, 1.2f, 1.3f};
        game->heartDelay = HEART_DELAY;
        game->heartDuration = HEART_DURATION;
        for (size_t i = 0; i < SPAWNS.size(); ++i) {
            GameObject* spawn = GameObject::Create("Spawn_" + std::to_string(i + 1), field->transform());
            spawn->transform()->SetLocalPosition(SPAWNS[i]);
            game->spawns.push_back(spawn->transform());
        }
        GameObject* heartGo = GameObject::Create("Heart", field->transform());
        heartGo->transform()->SetLocalPosition(HEART);
        heartGo->AddComponent<engine::SpriteRenderer>()->sortingOrder = 10;
        slots = heartGo->AddComponent<TargetSlots>();
        // Local to the heart, so placed items move and grow with it. The list order is only the
        // starting point, as the game shuffles it.
        const Vector3 slotAt[] = {{-0.5f, 0.3f, 0}, {0.5f, 0.3f, 0}, {0, -0.4f, 0}};
        for (int i = 0; i < 3; ++i) {
            GameObject* slot = GameObject::Create("Slot_" + std::to_string(i + 1), heartGo->transform());
            slot->transform()->SetLocalPosition(slotAt[i]);
            slots->itemPostions.push_back(slot->transform());
        }
        game->heartGO = heartGo;
        GameObject* dropGo = GameObject::Create("DragTarget", field->transform());
        // The x and y match the heart's. With an orthographic camera the step in z does not move
        // the area on screen, so HeartOnScreen points at its middle.
        dropGo->transform()->SetLocalPosition(HEART + Vector3{0, 0, -1});
        dropGo->AddComponent<engine::BoxCollider2D>()->size = {2, 2};
        target = dropGo->AddComponent<DragTarget>();
        game->dragTarget = target;

        GameObject* celebration = GameObject::Create("Celebration");
        celebration->AddComponent<engine::ParticleSystem>()->playOnAwake = false;
        celebration->AddComponent<CongratulationStarParticles>()->soundGameEnd = "game_end";
        // Starts inactive, so that a test can tell from activeSelf whether the win has switched it
        // on.
        celebration->SetActive(false);
        game->congratsParticles = celebration->GetComponent<CongratulationStarParticles>();

        if (o.withEntry) {
            FavoritePrefabs entry;
            entry.name = "b";
            for (const std::string& type : o.correct)
                entry.correctPrefabs.push_back(engine::Resources::LoadTemplate(TemplatePath(type)));
            for (const std::string& type : o.wrong)
                entry.wrongPrefabs.push_back(engine::Resources::LoadTemplate(TemplatePath(type)));
            // An empty entry placed in front of the real one: a game that took the first entry
            // instead of searching for the name "b" would have no items.
            game->favoritePrefabs.push_back({"a", {}, {}});
            game->favoritePrefabs.push_back(entry);
        }
        game->GameReadyEvent.Add([this] { ++readyCount; });
        // Times are appended, not overwritten, so an event raised twice shows as a list of two.
        game->GameCompleteStatusEvent.Add([this] { statusTimes.push_back(h.Now()); });
        game->GameCompleteEvent.Add([this] { completeTimes.push_back(h.Now()); });
        h.engine().EndBuild();
    }

    /// Build, Init ("b"), the scene start, and every item popped in.
    void Start(const Options& o = {}) {
        Build(o);
        game->Init("b");
        h.RunFrames(1);
        // The single frame above is the scene start. The last of five items begins to appear at
        // 0.5 + 4 × 0.15 = 1.1 s, and this waits about 1.77 s, which leaves it some 0.67 s to
        // reach full size.
        h.RunFor(SHOW_DELAY + 0.15 * 5 + 0.5 + FRAME);
        // Drops the cues of the items appearing, so a test sees just the sounds that follow its
        // own actions.
        h.ClearCues();
    }

    // Keeps the order of allItems and skips objects that are gone. Items already placed in the
    // heart or faded out are still listed, so an index means the same item throughout a test.
    std::vector<DragItem*> Items(bool correct) const {
        std::vector<DragItem*> out;
        for (const auto& go : game->allItems)
            if (GameObject* g = go.get())
                if (DragItem* item = g->GetComponent<DragItem>(); item->IsCorrect() == correct)
                    out.push_back(item);
        return out;
    }
    Vector2 ScreenOf(Vector3 world) const { return camera->WorldToScreenPoint(world).xy(); }
    // Uses the position at the time of the call: a tap on a placed item aims at the heart, not at
    // its old spawn point.
    Vector2 ScreenOf(const DragItem* item) const { return ScreenOf(item->transform()->position()); }
    Vector2 HeartOnScreen() const { return ScreenOf(game->heartGO.get()->transform()->position()); }

    void Tap(const DragItem* item, int finger = 0) { pointer->Tap(ScreenOf(item), finger); }
    /// A finger down on `from`, moved to `to` over `frames` frames, held there a few frames.
    void DragTo(Vector2 from, Vector2 to, int finger = 0, int frames = 20) {
        // Leaves the finger down at the end, so the caller decides whether it lifts, is cancelled
        // or stays.
        pointer->Press(from, finger);
        // Counts from 1 so that the last step, 20 / 20, lands exactly on the target point. The
        // cast keeps the division from being done in integers, which would give 0 until the last
        // step.
        for (int i = 1; i <= frames; ++i)
            pointer->Move(Vector2::Lerp(from, to, static_cast<float>(i) / frames), finger);
        h.RunFrames(10);  // the item catches up with the finger
    }
    void Lift(Vector2 at, int finger = 0) { pointer->Release(at, finger); }
    // Both points are fixed before the finger moves, since the item itself moves during the drag.
    void Drag(const DragItem* item, Vector2 to, int finger = 0) {
        DragTo(ScreenOf(item), to, finger);
        Lift(to, finger);
    }

    int Order(const DragItem* item) const { return item->spriteRenderer.get()->sortingOrder; }
    float Alpha(const DragItem* item) const { return item->spriteRenderer.get()->color.a; }
    // A placed item is the child of a slot, and the slot is the child of the heart, hence the two
    // steps up. Under a spawn point the second step gives the field instead.
    bool InHeart(const DragItem* item) const {
        const engine::Transform* parent = item->transform()->parent();
        return parent && parent->parent() == game->heartGO.get()->transform();
    }

    Harness h;
    /// Built with the scene: a test that destroys every root builds both again.
    std::optional<testing_support::PointerWorld> pointer;
    engine::Camera* camera = nullptr;
    GameFavorites* game = nullptr;
    TargetSlots* slots = nullptr;
    DragTarget* target = nullptr;
    int readyCount = 0;
    std::vector<double> statusTimes;
    std::vector<double> completeTimes;
};

// --- Setting up ---------------------------------------------------------------------------------

TEST_F(FavoritesGameTest, AlwaysFiveItemsOfWhichExactlyFiveMinusTheCorrectCountAreWrong) {
    struct Case {
        int numCorrect;
        size_t correctTemplates, wrongTemplates;
    };
    // The numbers are correct items, then correct and wrong templates. {3, 3, 2} has exactly
    // enough of both, and {1, 4, 4} needs all four wrong ones.
    const Case cases[] = {{3, 4, 4}, {3, 3, 2}, {3, 4, 2}, {2, 4, 4}, {1, 4, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.numCorrect << " correct of " << c.correctTemplates << " + " << c.wrongTemplates);
        Options o;
        o.numCorrect = c.numCorrect;
        o.correct.resize(c.correctTemplates);
        o.wrong.resize(c.wrongTemplates);
        Build(o);
        // No frame runs between Init and the checks below, so the items must exist as soon as Init
        // returns.
        game->Init("b");
        EXPECT_EQ(readyCount, 1);
        ASSERT_EQ(game->allItems.size(), 5u);
        EXPECT_EQ(Items(true).size(), static_cast<size_t>(c.numCorrect));
        EXPECT_EQ(game->incorrectItems.size(), static_cast<size_t>(5 - c.numCorrect));
        EXPECT_EQ(Items(false).size(), game->incorrectItems.size());
        // Correct ones first; each under a spawn point of its own, at zero scale until it pops in.
        std::set<const engine::Transform*> parents;
        for (size_t i = 0; i < game->allItems.size(); ++i) {
            GameObject* item = game->allItems[i].get();
            EXPECT_EQ(item->GetComponent<DragItem>()->IsCorrect(), i < static_cast<size_t>(c.numCorrect));
            EXPECT_EQ(item->transform()->localScale(), Vector3::zero());
            EXPECT_EQ(item->transform()->localPosition(), Vector3::zero());
            parents.insert(item->transform()->parent());
        }
        // The set holds distinct parents, so five of them means that no two items share a spawn
        // point.
        EXPECT_EQ(parents.size(), 5u);
        EXPECT_FALSE(target->gameObject()->activeSelf()) << "the drop area waits for the scene start";
        EXPECT_EQ(h.LogCount(LogLevel::Error, "[GameFavorites]"), 0u);
        // The fixture lives through all the cases, so the counter is reset, and the roots are
        // destroyed with a frame run after them before the next case builds its own scene.
        readyCount = 0;
        for (GameObject* root : GameObject::AllRoots()) engine::Object::Destroy(root);
        h.RunFrames(1);
    }
}

TEST_F(FavoritesGameTest, ItemsPopInOneAfterAnotherWithTheirSoundAndTakeTheirTypeFromTheirName) {
    Build({});
    game->Init("b");
    h.RunFrames(1);  // the scene start
    EXPECT_TRUE(target->gameObject()->activeSelf());
    std::vector<double> appeared(5, -1);
    // One frame has already run since the scene start, so the clock is set back by it.
    const double start = h.Now() - FRAME;
    ASSERT_TRUE(h.RunUntil(
        [&] {
            // Notes the first moment at which each item has a size above zero. The wait ends with
            // the fifth item; one that had not appeared by then keeps its -1 and fails the
            // comparison below.
            for (size_t i = 0; i < 5; ++i)
                if (appeared[i] < 0 && game->allItems[i].get()->transform()->localScale().x > 0)
                    appeared[i] = h.Now() - start;
            return appeared.back() >= 0;
        },
        3));
    // Expected at 0.5, 0.65, 0.8, 0.95 and 1.1 s. The slack of 2.5 frames, about 0.04 s, is well
    // below the 0.15 s step, so two items swapped or appearing together would fail.
    for (size_t i = 0; i < 5; ++i)
        EXPECT_NEAR(appeared[i], SHOW_DELAY + 0.15 * static_cast<double>(i), 2.5 * FRAME) << i;
    EXPECT_EQ(h.CueCount("fav_item_appear"), 5u);
    h.RunFor(0.6);
    for (const auto& go : game->allItems) {
        EXPECT_FLOAT_EQ(go.get()->transform()->localScale().x, 1);
        const DragItem* item = go.get()->GetComponent<DragItem>();
        EXPECT_EQ("fav-" + item->ItemType(), go.get()->name());
        EXPECT_EQ(item->Letter(), "b");
        EXPECT_EQ(item->startPosition, item->transform()->position());
    }
}

TEST_F(FavoritesGameTest, TypeIsTheLastPartOfTheNameWithoutCloneOrBlanks) {
    struct Case {
        const char* name;
        const char* type;
    };
    // A name without a dash is taken whole, and one that ends in a dash gives an empty type.
    for (const Case& c :
         {Case{"fav-ball", "ball"}, Case{"fav-ball(Clone)", "ball"}, Case{"fav-ice cream", "icecream"},
          Case{"a-b-c", "c"}, Case{"ball", "ball"}, Case{"fav-", ""}})
        EXPECT_EQ(DragItem::TypeFromName(c.name), c.type) << c.name;
}

TEST_F(FavoritesGameTest, TheCameraArrivingPlaysTheIntroAndSlidingInPlaysTheHeartRise) {
    Start();
    // Half a second of delay and one second of sliding make 1.5 s, within the 2 s allowed below.
    GameTransitionData data;
    data.DurationUp = 1;
    data.DelayUp = 0.5f;
    bool in = false;
    game->TransitionInCompleteEvent.Add([&in] { in = true; });
    game->TransitionIn(data);
    // No frame has run since TransitionIn, so the sound has to come from the call itself.
    EXPECT_EQ(h.Cues(), std::vector<std::string>{"fav_heart_rise"}) << "as the slide begins";
    ASSERT_TRUE(h.RunUntil([&] { return in; }, 2));
    EXPECT_EQ(h.Cues(), (std::vector<std::string>{"fav_heart_rise", "b_start_favorites"}));
}

// --- Bad data -----------------------------------------------------------------------------------

TEST_F(FavoritesGameTest, ALetterWithoutAnEntryIsNamedInAnErrorAndTheGameStillOpens) {
    Options o;
    o.withEntry = false;
    Build(o);
    game->Init("b");
    EXPECT_TRUE(
        h.HasLog(LogLevel::Error, "[GameFavorites] The favourites data has no entry for the letter 'b'"));
    EXPECT_EQ(readyCount, 1) << "the host slides the game in, and back leaves it";
    EXPECT_TRUE(game->allItems.empty());
    // Long enough for a completion check to show itself: a game with no correct items must not
    // count as won because nothing is left to choose.
    h.RunFor(3);
    EXPECT_TRUE(statusTimes.empty());
}

TEST_F(FavoritesGameTest, TooFewTemplatesAreNamedAndTheGameIsWonWithTheCorrectItemsItHas) {
    Options o;
    o.correct = {"ball", "bear"};
    o.wrong = {"fish"};
    Start(o);
    EXPECT_TRUE(h.HasLog(LogLevel::Error,
                         "[GameFavorites] The letter 'b' has 2 correct and 1 wrong item templates; "
                         "the game needs 3 and 2."));
    EXPECT_EQ(readyCount, 1);
    EXPECT_EQ(game->allItems.size(), 3u);
    // The number to find drops from the 3 asked for to the 2 that exist; otherwise the game could
    // not be finished.
    EXPECT_EQ(game->CorrectItemsInPlay(), 2);
    for (DragItem* item : Items(true)) Tap(item);
    ASSERT_TRUE(h.RunUntil([&] { return !statusTimes.empty(); }, 2));
    EXPECT_TRUE(h.RunUntil([&] { return !completeTimes.empty(); }, 3));
}

TEST_F(FavoritesGameTest, AMissingVoiceLineIsOneWarningNamingItAndTheGameGoesOn) {
    Start();
    std::vector<DragItem*> correct = Items(true);
    // Removed after Start, so the game is set up normally and meets the gap when it wants to
    // speak.
    for (DragItem* item : correct) h.RemoveCue("b_favorites_correct_" + item->ItemType());
    h.RemoveCue("b_favorites_" + correct[0]->ItemType());
    for (DragItem* item : correct) {
        Tap(item);
        h.RunFor(1);
    }
    // The tap aims at where the item is now, inside the heart. If it reached the item, the name
    // would be asked for a second time.
    Tap(correct[0]);  // pressing it again, in the heart, reaches nothing
    for (DragItem* item : correct)
        EXPECT_EQ(h.LogCount(LogLevel::Warning,
                             "No sound cue named 'b_favorites_correct_" + item->ItemType() + "'"),
                  1u);
    EXPECT_EQ(
        h.LogCount(LogLevel::Warning, "No sound cue named 'b_favorites_" + correct[0]->ItemType() + "'"), 1u);
    EXPECT_TRUE(h.RunUntil([&] { return !completeTimes.empty(); }, 4));
}

// --- Choosing -----------------------------------------------------------------------------------

TEST_F(FavoritesGameTest, APressSaysTheItemsNameAfterThePressSound) {
    Start();
    DragItem* item = Items(false)[0];
    // The fixture's Tap would press and release in one go; feeding the events singly lets the held
    // state be looked at in between.
    engine::InputFeed::PointerDown(0, ScreenOf(item));
    h.RunFrames(1);
    EXPECT_EQ(h.Cues(), (std::vector<std::string>{"fav_item_press", "b_favorites_" + item->ItemType()}));
    EXPECT_EQ(Order(item), DragItem::ORDER_HELD);
    // Time for the press to bring the item to clickScale; after the release 0.12 s must be enough
    // to bring it back to 1.
    h.RunFor(0.06);
    EXPECT_NEAR(item->transform()->localScale().x, item->clickScale, 1e-4);
    engine::InputFeed::PointerUp(0, ScreenOf(item));
    h.RunFor(0.12);
    EXPECT_NEAR(item->transform()->localScale().x, 1, 1e-4);
}

TEST_F(FavoritesGameTest, ATapPlacesACorrectItemExactlyLikeADropOnTheHeart) {
    struct Placed {
        bool locked, hitTarget, inHeart;
        int order;
        Vector3 localPosition, localScale;
        std::vector<std::string> cues;
    };
    // Plays one choice in a scene of its own and then removes that scene. The outcome is copied
    // into Placed because the item no longer exists when the two are compared.
    auto place = [&](bool byDrop) {
        Start();
        DragItem* item = Items(true)[0];
        if (byDrop)
            Drag(item, HeartOnScreen());
        else
            Tap(item);
        // Lets the move into the slot, the shrinking and the voice line finish, so that final
        // values are compared.
        h.RunFor(2);
        Placed p{item->IsLocked(),
                 item->HasHitTarget(),
                 InHeart(item),
                 Order(item),
                 item->transform()->localPosition(),
                 item->transform()->localScale(),
                 h.Cues()};
        EXPECT_EQ(game->selectedItems.size(), 1u);
        EXPECT_EQ(game->dropCount, 1);
        // With the collider off, further presses pass the placed item by, and with the drift off
        // nothing pulls it out of its slot.
        EXPECT_FALSE(item->hitCollider.get()->enabled());
        EXPECT_FALSE(item->randomMovement.get()->enabled());
        for (GameObject* root : GameObject::AllRoots()) engine::Object::Destroy(root);
        h.RunFrames(1);
        return p;
    };
    const Placed tapped = place(false), dropped = place(true);
    for (const Placed* p : {&tapped, &dropped}) {
        EXPECT_TRUE(p->locked);
        EXPECT_TRUE(p->hitTarget);
        EXPECT_TRUE(p->inHeart);
        EXPECT_EQ(p->order, DragItem::ORDER_IN_HEART);
        EXPECT_NEAR(Vector3::Distance(p->localPosition, Vector3::zero()), 0, 1e-4);
        EXPECT_NEAR(p->localScale.x, 0.4f, 1e-4);
    }
    EXPECT_EQ(tapped.cues, dropped.cues);
    // In order: the press sound, the item's name, the sound for a correct choice, and the line for
    // that item.
    ASSERT_EQ(tapped.cues.size(), 4u);
    EXPECT_EQ(tapped.cues[2], "fav_item_correct") << "after the press and the name";
    EXPECT_EQ(tapped.cues[3].rfind("b_favorites_correct_", 0), 0u);
}

TEST_F(FavoritesGameTest, AWrongItemSpringsBackQuickerFadesAndCannotBeChosenAgain) {
    for (bool byDrop : {false, true}) {
        SCOPED_TRACE(byDrop ? "dropped on the heart" : "tapped");
        Start();
        DragItem* wrong = Items(false)[0];
        // Kept as a copy, to compare with where the item ends up after the spring back.
        const Vector3 home = wrong->startPosition;
        if (byDrop)
            Drag(wrong, HeartOnScreen());
        else
            Tap(wrong);
        EXPECT_EQ(h.CueCount("fav_item_wrong"), 1u);
        EXPECT_EQ(h.CueCount("fav_item_correct"), 0u);
        EXPECT_TRUE(wrong->IsLocked());
        // The spring back takes 0.7 × returnTweenDuration; the fade starts when it ends.
        const double released = h.Now();
        // The first drop in alpha marks the start of the fade and so the end of the spring back,
        // which is what the next line times.
        ASSERT_TRUE(h.RunUntil([&] { return Alpha(wrong) < 1; }, 2));
        EXPECT_NEAR(h.Now() - released, 0.7 * wrong->returnTweenDuration, 2.5 * FRAME);
        EXPECT_NEAR(Vector3::Distance(wrong->transform()->position(), home), 0, 1e-3);
        EXPECT_EQ(Order(wrong), DragItem::ORDER_AT_REST);
        h.RunFor(1.1);
        EXPECT_FLOAT_EQ(Alpha(wrong), 0);
        EXPECT_NEAR(wrong->transform()->localScale().x, 0.6f, 1e-4);

        // Gone from play: neither a tap nor a drop chooses it again.
        h.ClearCues();
        // By now the item is invisible but still an object at its spawn point, so both attempts
        // aim at the place where it would respond if it were still in play.
        Tap(wrong);
        Drag(wrong, HeartOnScreen());
        EXPECT_TRUE(h.Cues().empty());
        EXPECT_TRUE(game->selectedItems.empty());
        for (GameObject* root : GameObject::AllRoots()) engine::Object::Destroy(root);
        h.RunFrames(1);
    }
}

TEST_F(FavoritesGameTest, ADragReleasedAwaySpringsBackOverTheFullTimeAndCanBeDraggedAgain) {
    Start();
    DragItem* item = Items(true)[0];
    const Vector3 home = item->startPosition;
    struct Away {
        const char* where;
        Vector2 point;
    };
    // The first point is clear of the drop area, which ends at x = 1, and of the nearest item,
    // whose box starts at x = 3.4. The second lies outside the 1280 × 800 screen, where a release
    // must still end the drag.
    for (const Away& away :
         {Away{"empty sky", ScreenOf(Vector3{2, 3.3f, 0})}, Away{"off screen", {-60, 900}}}) {
        SCOPED_TRACE(away.where);
        h.ClearCues();
        DragTo(ScreenOf(item), away.point);
        EXPECT_GT(Vector3::Distance(item->transform()->position(), home), 1) << "it followed the finger";
        Lift(away.point);
        // Checked right after the lift: neither the correct nor the wrong sound may have been
        // added.
        EXPECT_TRUE(h.Cues() ==
                    std::vector<std::string>({"fav_item_press", "b_favorites_" + item->ItemType()}))
            << "no choice was made";
        const double released = h.Now();
        // The sorting order falls back to its resting value when the return ends, so it serves as
        // the end mark for the timing.
        ASSERT_TRUE(h.RunUntil([&] { return Order(item) == DragItem::ORDER_AT_REST; }, 2));
        EXPECT_NEAR(h.Now() - released, item->returnTweenDuration, 2.5 * FRAME);
        EXPECT_NEAR(Vector3::Distance(item->transform()->position(), home), 0, 1e-3);
        EXPECT_FALSE(item->IsLocked());
        EXPECT_TRUE(item->randomMovement.get()->enabled()) << "drifting again";
    }
    // After two returns the same item must still be free to be chosen.
    Drag(item, HeartOnScreen());
    EXPECT_TRUE(InHeart(item));
    EXPECT_EQ(game->selectedItems.size(), 1u);
}

TEST_F(FavoritesGameTest, AReleaseOverTheHeartRaisesTheDropThenTheDragEndAndTheItemStaysPlaced) {
    Start();
    DragItem* item = Items(true)[0];
    std::vector<std::string> raised;
    // Notes whether the dropped object is the dragged item, so a drop of something else shows up
    // in the list by name.
    target->DropEvent.Add([&](DragTarget*, GameObject* dropped) {
        raised.push_back(dropped == item->gameObject() ? "drop" : "drop of another");
    });
    item->DragEndEvent.Add([&](DragItem*) { raised.push_back("drag end"); });
    item->DragBeginEvent.Add([&](DragItem*) { raised.push_back("drag begin"); });
    Drag(item, HeartOnScreen());
    // The order matters: the drop places the item first, so by the time the drag ends it is known
    // to have hit its target and is not sent home.
    EXPECT_EQ(raised, (std::vector<std::string>{"drag begin", "drop", "drag end"}));
    // Longer than a return takes, so a spring back started by mistake would have carried the item
    // out of the heart by now.
    h.RunFor(3);
    EXPECT_TRUE(InHeart(item));
    EXPECT_TRUE(item->IsLocked());
    EXPECT_NEAR(Vector3::Distance(item->transform()->localPosition(), Vector3::zero()), 0, 1e-4);
    EXPECT_EQ(game->selectedItems.size(), 1u);
}

TEST_F(FavoritesGameTest, SeveralFingersOnOneItemCountOnce) {
    Start();
    DragItem* item = Items(true)[0];
    const Vector2 at = ScreenOf(item);
    // A second finger lands on the held item and is dragged to the heart and lifted there: the
    // item is not its to drop.
    engine::InputFeed::PointerDown(0, at);
    h.RunFrames(1);
    // Eight pixels off the middle is still well inside the 120 pixel box, so the second finger
    // really lands on the held item.
    DragTo(at + Vector2{8, 0}, HeartOnScreen(), 1);
    Lift(HeartOnScreen(), 1);
    EXPECT_TRUE(game->selectedItems.empty());
    EXPECT_FALSE(InHeart(item));
    EXPECT_EQ(h.CueCount("fav_item_press"), 1u);
    // The first finger lifts where it went down: a tap, counted once.
    Lift(at, 0);
    h.RunFor(1.5);
    EXPECT_EQ(game->selectedItems.size(), 1u);
    EXPECT_EQ(h.CueCount("fav_item_correct"), 1u);
    EXPECT_TRUE(InHeart(item));
    // The scale belongs to the slot now; the end of the press must not bring the item back to 1.
    EXPECT_NEAR(item->transform()->localScale().x, 0.4f, 1e-4);

    // Two fingers on two items at once each choose theirs.
    std::vector<DragItem*> others = Items(true);
    engine::InputFeed::PointerDown(0, ScreenOf(others[1]));
    engine::InputFeed::PointerDown(1, ScreenOf(others[2]));
    h.RunFrames(1);
    engine::InputFeed::PointerUp(0, ScreenOf(others[1]));
    engine::InputFeed::PointerUp(1, ScreenOf(others[2]));
    h.RunFrames(1);
    EXPECT_EQ(game->selectedItems.size(), 3u);
}

TEST_F(FavoritesGameTest, ADragEndsWellWhileASecondFingerHoldsAnotherItem) {
    Start();
    std::vector<DragItem*> correct = Items(true);
    // Finger 1 holds one item; finger 0 drags another onto the heart, then a third away.
    engine::InputFeed::PointerDown(1, ScreenOf(correct[1]));
    h.RunFrames(1);
    Drag(correct[0], HeartOnScreen(), 0);
    EXPECT_TRUE(InHeart(correct[0]));
    const Vector3 home = correct[2]->startPosition;
    Drag(correct[2], ScreenOf(Vector3{2, 3.3f, 0}), 0);
    h.RunFor(1.2);
    EXPECT_NEAR(Vector3::Distance(correct[2]->transform()->position(), home), 0, 1e-3);
    EXPECT_FALSE(correct[2]->IsLocked());
    // The held one is chosen when its finger lifts.
    EXPECT_TRUE(correct[1]->IsHeld());
    engine::InputFeed::PointerUp(1, ScreenOf(correct[1]));
    h.RunFrames(1);
    EXPECT_TRUE(InHeart(correct[1]));
    // The first drag and the held item count; the item dragged away went home and does not.
    EXPECT_EQ(game->selectedItems.size(), 2u);
}

TEST_F(FavoritesGameTest, ATouchTheSystemTakesAwayChoosesNothingAndLosesNothing) {
    Start();
    DragItem* tapped = Items(true)[0];
    engine::InputFeed::PointerDown(0, ScreenOf(tapped));
    h.RunFrames(1);
    // A lift at this same spot would have been a tap and chosen the item, so cancelling has to
    // take a path of its own.
    engine::InputFeed::PointerCancel(0);
    h.RunFrames(1);
    DragItem* dragged = Items(true)[1];
    const Vector3 home = dragged->startPosition;
    // The finger is cancelled while over the heart, the one place where a lift would have placed
    // the item.
    DragTo(ScreenOf(dragged), HeartOnScreen());
    engine::InputFeed::PointerCancel(0);
    h.RunFrames(1);
    h.RunFor(1.2);
    EXPECT_TRUE(game->selectedItems.empty());
    EXPECT_EQ(h.CueCount("fav_item_correct"), 0u);
    for (DragItem* item : {tapped, dragged}) {
        EXPECT_FALSE(item->IsLocked());
        EXPECT_FALSE(item->IsHeld());
    }
    EXPECT_NEAR(Vector3::Distance(dragged->transform()->position(), home), 0, 1e-3) << "back in its place";
    Tap(tapped);
    EXPECT_TRUE(InHeart(tapped)) << "and a real tap chooses it";
}

TEST_F(FavoritesGameTest, QuickCorrectChoicesCheckForCompletionOnceAfterTheLast) {
    Options o;
    o.numCorrect = 2;
    Start(o);
    std::vector<DragItem*> correct = Items(true);
    Tap(correct[0]);
    h.RunFor(0.2);
    Tap(correct[1]);
    const double last = h.Now();  // the choice lands on the tap's last frame
    ASSERT_TRUE(h.RunUntil([&] { return !statusTimes.empty(); }, 2));
    // 0.3 + 0.7 × 0.6 = 0.72 s after the second choice. A check still running from the first tap
    // would come about 0.2 s sooner, far outside the slack of some 0.04 s, so this shows that the
    // later choice restarts the wait.
    EXPECT_NEAR(statusTimes[0] - last, HEART_DELAY + 0.7 * HEART_DURATION, 2.5 * FRAME);
    // Runs on past the pause at the end, so that a second check or a second completion would be
    // caught.
    h.RunFor(4);
    EXPECT_EQ(statusTimes.size(), 1u);
    ASSERT_EQ(completeTimes.size(), 1u);
    EXPECT_NEAR(completeTimes[0] - statusTimes[0], game->pauseAtEnd, 2.5 * FRAME);
}

TEST_F(FavoritesGameTest, TheHeartGrowsToTheScaleOfEachPlacedItemInTurn) {
    Start();
    std::vector<DragItem*> correct = Items(true);
    for (size_t k = 0; k < correct.size(); ++k) {
        Tap(correct[k]);
        // 0.24 s, still within the 0.3 s delay, so the heart must have its earlier scale: 1, then
        // 1.1, then 1.2.
        h.RunFor(HEART_DELAY * 0.8);
        EXPECT_FLOAT_EQ(game->heartGO.get()->transform()->localScale().x,
                        k == 0 ? 1 : game->heartScales[k - 1])
            << "waits heartDelay";
        // Together with the wait above this makes 1.14 s, more than the 0.9 s that delay and
        // growth need.
        h.RunFor(HEART_DELAY + HEART_DURATION);
        EXPECT_FLOAT_EQ(game->heartGO.get()->transform()->localScale().x, game->heartScales[k]) << k + 1;
        EXPECT_FLOAT_EQ(game->heartGO.get()->transform()->localScale().z, 1);
    }
}

TEST_F(FavoritesGameTest, ItemsTakeTheHeartsSlotsInAnOrderShuffledOnceAtTheStart) {
    std::set<std::vector<std::string>> orders;
    // Fixed seeds make the run repeatable. Three slots allow six orders, and the eight seeds need
    // to give at least two different ones.
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        engine::Random::InitState(seed);
        Start();
        std::vector<std::string> order;
        // The shuffle reorders this list itself, so reading the slot names in list order shows the
        // order in which they will be filled.
        for (const auto& slot : slots->itemPostions) order.push_back(slot.get()->gameObject()->name());
        orders.insert(order);
        std::vector<DragItem*> correct = Items(true);
        for (size_t k = 0; k < correct.size(); ++k) {
            Tap(correct[k]);
            // Compared straight after the tap: the item gets its slot as parent at once, while its
            // move there may still be running.
            EXPECT_EQ(correct[k]->transform()->parent(), slots->itemPostions[k].get()) << "seed " << seed;
        }
        EXPECT_EQ(slots->slotsTaken, 3);
        for (GameObject* root : GameObject::AllRoots()) engine::Object::Destroy(root);
        h.RunFrames(1);
    }
    EXPECT_GT(orders.size(), 1u) << "the order is random";
}

TEST_F(FavoritesGameTest, WinningCelebratesSavesShrinksTheWrongItemsAndCompletesAfterThePause) {
    Start();
    std::vector<DragItem*> wrong = Items(false);
    // Leaves one wrong item in each state, as both have to be gone after the win whatever they
    // were doing.
    Tap(wrong[0]);  // one chosen and spent, one still in play
    for (DragItem* item : Items(true)) Tap(item);
    ASSERT_TRUE(h.RunUntil([&] { return !statusTimes.empty(); }, 2));
    EXPECT_TRUE(game->congratsParticles.get()->gameObject()->activeSelf());
    EXPECT_TRUE(wrong[1]->IsLocked()) << "nothing more to choose";
    // The shrinking takes 0.2 s, with a frame of slack. The item already chosen must reach 0 too,
    // rather than stop at the 0.6 of its own fade.
    h.RunFor(0.2 + FRAME);
    for (DragItem* item : wrong) EXPECT_FLOAT_EQ(item->transform()->localScale().x, 0);
    h.ClearCues();
    Tap(wrong[1]);
    EXPECT_TRUE(h.Cues().empty());
    ASSERT_TRUE(h.RunUntil([&] { return !completeTimes.empty(); }, 3));
    EXPECT_NEAR(completeTimes[0] - statusTimes[0], 2, 2.5 * FRAME);
    // More time than the pause takes, so that an event raised again would be counted.
    h.RunFor(3);
    EXPECT_EQ(statusTimes.size(), 1u);
    EXPECT_EQ(completeTimes.size(), 1u);
}

TEST_F(FavoritesGameTest, AStoppedGameTakesNoMoreChoicesAndNeverWins) {
    Start();
    std::vector<DragItem*> correct = Items(true);
    Tap(correct[0]);
    Tap(correct[1]);
    Tap(correct[2]);  // the check is pending
    // Comes before the 0.72 s wait for the check is over, so the pending check has to be dropped.
    // All three correct items are chosen, and without the stop this game would be won.
    game->StopGame();
    h.ClearCues();
    Tap(Items(false)[0]);
    EXPECT_TRUE(h.Cues().empty());
    // A win would need 0.72 s and then the 2 s pause, so 4 s covers both events.
    h.RunFor(4);
    EXPECT_TRUE(statusTimes.empty());
    EXPECT_TRUE(completeTimes.empty());
}

// --- Sparkles -----------------------------------------------------------------------------------

TEST_F(FavoritesGameTest, SparklesFollowThePrimaryPointerWhileItIsDown) {
    Start();
    h.engine().BeginBuild();
    GameObject* go = GameObject::Create("DragParticles");
    auto* particles = go->AddComponent<engine::ParticleSystem>();
    // Keeps the system from starting by itself, so emission seen later comes from the pointer.
    particles->playOnAwake = false;
    auto* sparkles = go->AddComponent<DragParticlesController>();
    sparkles->cam = camera;
    h.engine().EndBuild();
    h.RunFrames(1);
    EXPECT_FALSE(particles->isEmitting());

    engine::InputFeed::PointerDown(0, ScreenOf(Vector3{1, 1, 0}));
    h.RunFrames(1);
    EXPECT_TRUE(sparkles->isMouseDown);
    EXPECT_TRUE(particles->isEmitting());
    // Two points far apart, each checked after a single frame: the sparkles must jump to the
    // finger and not trail behind it. The positions go to the screen and back, and so have to come
    // out as they went in.
    for (Vector3 at : {Vector3{2, -1, 0}, Vector3{-3, 2.5f, 0}}) {
        engine::InputFeed::PointerMove(0, ScreenOf(at));
        h.RunFrames(1);
        const Vector3 p = go->transform()->position();
        EXPECT_NEAR(p.x, at.x, 1e-3);
        EXPECT_NEAR(p.y, at.y, 1e-3);
        EXPECT_NEAR(p.z, -9, 1e-3) << "cameraDepth in front of the camera";
    }
    // Lifted where the finger last was, so what ends the emission is the release and not a
    // movement.
    engine::InputFeed::PointerUp(0, ScreenOf(Vector3{-3, 2.5f, 0}));
    h.RunFrames(1);
    EXPECT_FALSE(sparkles->isMouseDown);
    EXPECT_FALSE(particles->isEmitting());
}

}  // namespace
