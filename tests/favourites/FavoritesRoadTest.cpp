// The favourites game in the real main scene, the way a child reaches it: the title, the row, a
// character's heart button. Its layout against the game screen's real back button on several
// window shapes, a whole game to the saved star, a letter the data lacks, and what it looks like
// (drawn off-screen by the SDL renderer; with ZORBLY_SCREENSHOT_DIR set, the frames are written
// there as PNG files to look at).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "characters/Body.h"
#include "characters/BodyAnimation.h"
#include "characters/NewCharacterManager.h"
#include "characters/RandomMovement.h"
#include "content/Content.h"
#include "content/MainScene.h"
#include "content/favourites/FavoritesData.h"
#include "content/favourites/FavoritesScene.h"
#include "core/Globals.h"
#include "core/Manager.h"
#include "core/SaveGameData.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/StoredPreferences.h"
#include "engine/Transform.h"
#include "engine/input/InputFeed.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "minigames/favourites/DragItem.h"
#include "minigames/favourites/GameFavorites.h"
#include "platform/sdl/OffscreenTarget.h"
#include "platform/sdl/TextRasterizer.h"
#include "support/Harness.h"
#include "ui/GameButton.h"
#include "ui/GameScreen.h"
#include "ui/GameSelectUI.h"
#include "ui/ScreenManager.h"
#include "ui/TitleScreen.h"
#include "ui/UIManager.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using testing_support::Harness;

namespace {

/// A screen rectangle, pixels.
struct Rect {
    // In screen pixels with y growing upwards, so bottom is the smaller number and top the larger;
    // Overlaps relies on that order.
    float left, bottom, right, top;
    bool Overlaps(const Rect& o) const {
        // The comparisons are strict, so rectangles that merely share an edge do not overlap: a
        // box ending at x = 100 is clear of one starting at x = 100.
        return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
    }
};

/// The real main scene, loaded as the game loads it, on a screen of the given size.
struct RealGame {
    // The order matters. The size is set first so the scene is loaded at that size, the singletons
    // are cleared so nothing of an earlier game is found, and the content is registered before the
    // scene is loaded by name. The lookups come last because they search the loaded scene. The
    // harness is kept by reference, so it must be declared before the RealGame and outlive it.
    RealGame(Harness& harness, int width, int height) : h(harness) {
        engine::Screen::SetResolution(width, height);
        Globals::Reset();
        Manager::ResetForTests();
        UIManager::ResetForTests();
        ScreenManager::ResetForTests();
        Content::RegisterAll();
        engine::SceneManager::LoadScene(MainScene::NAME);
        manager = GameObject::FindObjectOfType<Manager>(true);
        characters = GameObject::FindObjectOfType<NewCharacterManager>(true);
        title = GameObject::FindObjectOfType<TitleScreen>(true);
        screen = GameObject::FindObjectOfType<GameScreen>(true);
    }
    // Clears the singletons again and puts the screen back to 1280x800, so a test on another
    // window shape does not hand its size on to the next.
    ~RealGame() {
        Manager::ResetForTests();
        UIManager::ResetForTests();
        ScreenManager::ResetForTests();
        engine::Screen::SetResolution(1280, 800);
    }

    // Corners 0 and 2 are diagonal opposites, so their average is the middle: (100, 50) and (180,
    // 130) give (140, 90). The component must sit on a RectTransform, as the cast's result is used
    // directly. The result goes to the input feed as a pointer position.
    static Vector2 Centre(const engine::Component* ui) {
        const auto* rect = dynamic_cast<const engine::RectTransform*>(ui->transform());
        const auto corners = rect->GetWorldCorners();
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }
    // Takes corner 0 as bottom-left and corner 2 as top-right, which holds for a rectangle that is
    // not rotated or flipped.
    static Rect RectOf(const engine::Component* ui) {
        const auto corners = dynamic_cast<const engine::RectTransform*>(ui->transform())->GetWorldCorners();
        return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
    }
    // Press and release each get a frame of their own, so the game sees them as two separate
    // states. Both are at the same point, so the pointer does not travel between them.
    void Tap(Vector2 at) {
        engine::InputFeed::PointerDown(0, at);
        h.RunFrames(1);
        engine::InputFeed::PointerUp(0, at);
        h.RunFrames(1);
    }
    // A null button counts as not usable, so waits can poll before the button exists. The scale
    // test holds a tap back until a button that grows in has reached full size; 0.999 rather than
    // 1 leaves room for float rounding.
    static bool Usable(const engine::Button* b) {
        return b && b->gameObject()->activeInHierarchy() && b->IsInteractable() &&
               b->transform()->localScale().x > 0.999f;
    }

    /// Title → interactive play; the row arrives at "a".
    bool EnterRow() {
        // The button and its image may not be there yet, so the condition checks for both and
        // keeps polling. A raycastTarget that is on marks the button as ready to take a touch.
        if (!h.RunUntil(
                [&] {
                    const engine::Button* play = title->btnGame.get();
                    const auto* image = play ? play->gameObject()->GetComponent<engine::Image>() : nullptr;
                    return image && image->raycastTarget && play->gameObject()->activeInHierarchy();
                },
                6))
            return false;
        // Subscribed before the tap, so an event raised during the tap's own two frames is still
        // counted. The handler writes to a local variable and so has to be removed before this
        // method returns.
        int ready = 0;
        const auto id = characters->ActionCharactersReady.Add([&ready] { ++ready; });
        Tap(Centre(title->btnGame.get()));
        const bool arrived = h.RunUntil([&ready] { return ready > 0; }, 6);
        characters->ActionCharactersReady.Remove(id);
        return arrived;
    }
    /// One step right along the row.
    bool Next() {
        int ready = 0;
        const auto id = characters->ActionCharactersReady.Add([&ready] { ++ready; });
        if (!h.RunUntil([&] { return Usable(screen->arrowNextButton.get()); }, 3)) return false;
        Tap(Centre(screen->arrowNextButton.get()));
        const bool arrived = h.RunUntil([&ready] { return ready > 0; }, 6);
        characters->ActionCharactersReady.Remove(id);
        return arrived;
    }
    /// The current character's heart button, pressed; true once the game has come in and every
    /// item has popped in.
    bool OpenFavourites() {
        // Waits until the current character has its four buttons and the star of the one at index
        // 2 takes touches. Index 2 is the third button, matching game number 3 in the save checks
        // below.
        GameSelectUI* select = nullptr;
        if (!h.RunUntil(
                [&] {
                    select = GameObject::FindObjectOfType<GameSelectUI>();
                    return select && select->gameButtons.size() == 4 &&
                           select->gameButtons[2].get()->star.get()->raycastTarget;
                },
                4))
            return false;
        // The star's position is read after this wait, so any movement during the half second is
        // already in the point that is tapped.
        h.RunFor(0.5);
        Tap(Centre(select->gameButtons[2].get()->star.get()));
        bool started = false;
        const auto id = manager->MiniGameStartedEvent.Add([&started] { started = true; });
        const bool in = h.RunUntil([&] { return started; }, 8);
        // Removed whether or not the event came, since the handler refers to a local variable of
        // this method.
        manager->MiniGameStartedEvent.Remove(id);
        // Looked up only now because the game's objects arrive with its own scene. It can be null
        // after a timeout, which is why the return line tests it before waiting on the items.
        game = GameObject::FindObjectOfType<GameFavorites>();
        return in && game && h.RunUntil([&] { return Usable(screen->backButton.get()) && AllItemsIn(); }, 4);
    }
    bool AllItemsIn() const {
        // An empty list has to be refused here: all_of is true for an empty range, and the wait
        // would end before there were items.
        if (!game || game->allItems.empty()) return false;
        return std::all_of(game->allItems.begin(), game->allItems.end(),
                           [](const auto& go) { return go.get()->transform()->localScale().x > 0.999f; });
    }
    // Collects the favourites (true) or the other items (false) in the order of allItems, so index
    // 0 is the same item on each call while that list is unchanged. The pointers are not owned and
    // are good only while the game's scene is loaded. Each entry must carry a DragItem.
    std::vector<DragItem*> Items(bool correct) const {
        std::vector<DragItem*> out;
        for (const auto& go : game->allItems)
            if (DragItem* item = go.get()->GetComponent<DragItem>(); item->IsCorrect() == correct)
                out.push_back(item);
        return out;
    }
    // This and the helpers below need game to be set, so call them only after OpenFavourites has
    // returned true.
    engine::Camera* Camera() const { return game->gameCamera.get(); }
    Vector2 ScreenOf(Vector3 world) const { return Camera()->WorldToScreenPoint(world).xy(); }
    Vector2 ScreenOf(const DragItem* item) const { return ScreenOf(item->transform()->position()); }
    Vector2 HeartOnScreen() const { return ScreenOf(game->heartGO.get()->transform()->position()); }
    /// The item's picture on screen, at its largest (pressed and drifted as far as it goes).
    Rect ScreenBoxOf(const DragItem* item) const {
        // Half the pressed width plus the full drift. A sprite 2 units wide with a clickScale of
        // 1.2 and a drift of 0.3 reaches 2 * 1.2 / 2 + 0.3 = 1.5 units, a box 3 units across. The
        // width serves for the height too, so the box is square in world units.
        const float reach = item->spriteRenderer.get()->sprite.size().x * item->clickScale / 2 +
                            item->randomMovement.get()->distance;
        // Centred on the parent instead of the item, so the item's own offset at this moment does
        // not shift the box.
        const Vector3 at = item->transform()->parent()->position();
        const Vector2 low = ScreenOf(at - Vector3{reach, reach, 0}),
                      high = ScreenOf(at + Vector3{reach, reach, 0});
        return {low.x, low.y, high.x, high.y};
    }

    Harness& h;
    // Scene objects found by the constructor and not owned here; game stays null until
    // OpenFavourites finds it.
    Manager* manager = nullptr;
    NewCharacterManager* characters = nullptr;
    TitleScreen* title = nullptr;
    GameScreen* screen = nullptr;
    GameFavorites* game = nullptr;
};

/// The frame as drawn; with `name` and ZORBLY_SCREENSHOT_DIR set, also written there.
std::shared_ptr<sdl::OffscreenTarget> Shot(const std::string& name) {
    // Static, so one rasterizer is built at the first shot and stays alive after this function
    // returns, while it is still installed.
    static const sdl::TextRasterizer text;
    text.Install();
    // The same size as the screen, so one screen unit is one pixel of the frame.
    auto target = std::make_shared<sdl::OffscreenTarget>(engine::Screen::width(), engine::Screen::height());
    target->Render(engine::RenderQueue::Build());
    // An unset variable and an empty one both mean that no file is written.
    if (const char* dir = std::getenv("ZORBLY_SCREENSHOT_DIR"); dir && *dir)
        target->WritePng(std::string(dir) + "/" + name + ".png");
    return target;
}

/// Pixels of the frame (screen points, origin bottom-left) in the heart's pink.
int PinkPixels(const sdl::OffscreenTarget& frame) {
    // Looks at every second pixel both ways, about a quarter of the frame: 640 x 400 samples at
    // 1280x800. Counts are therefore comparable only between frames of the same size. Which way
    // the rows run makes no difference to the total.
    int n = 0;
    for (int y = 0; y < frame.height(); y += 2)
        for (int x = 0; x < frame.width(); x += 2) {
            const engine::Color c = frame.GetPixel(x, y).ToColor();
            // The comparison adds 1 or 0. A colour of (0.95, 0.4, 0.6) counts; white fails on
            // green and pure red fails on blue.
            n += c.r > 0.85f && c.g < 0.55f && c.b > 0.4f && c.b < 0.75f;
        }
    return n;
}

}  // namespace

// Plays through to the opened game once per window shape, with a fresh harness and scene each
// time, then compares each item's largest box with the back button and the screen edges. A failed
// ASSERT ends the whole test, so later shapes are not tried; a failed EXPECT lets the rest be
// checked.
TEST(FavoritesRoadTest, OnEveryWindowShapeTheItemsAndTheHeartAreOnScreenAndClearOfTheBackButton) {
    struct Shape {
        int width, height;
    };
    // Two landscape shapes, a portrait one and a very wide one, so both a narrow width and a low
    // height relative to the other side are covered.
    for (const Shape& shape : {Shape{1280, 800}, Shape{1024, 768}, Shape{800, 1280}, Shape{2520, 1080}}) {
        SCOPED_TRACE(testing::Message() << shape.width << "x" << shape.height);
        Harness h;
        RealGame real(h, shape.width, shape.height);
        ASSERT_TRUE(real.EnterRow());
        ASSERT_TRUE(real.OpenFavourites());
        const Rect screenRect{0, 0, static_cast<float>(shape.width), static_cast<float>(shape.height)};
        const Rect back = RealGame::RectOf(real.screen->backButton.get());
        // Wrong items are held to the same limits as the favourites, since a child can press
        // either.
        for (bool correct : {true, false}) {
            for (DragItem* item : real.Items(correct)) {
                const Rect box = real.ScreenBoxOf(item);
                EXPECT_FALSE(box.Overlaps(back)) << item->name();
                EXPECT_GE(box.left, screenRect.left) << item->name();
                EXPECT_GE(box.bottom, screenRect.bottom) << item->name();
                EXPECT_LE(box.right, screenRect.right) << item->name();
                EXPECT_LE(box.top, screenRect.top) << item->name();
            }
        }
        const Vector2 heart = real.HeartOnScreen();
        // The heart has to lie in the middle 40 percent both ways: at 1280x800 that is x from 384
        // to 896 and y from 240 to 560.
        EXPECT_GT(heart.x, shape.width * 0.3f);
        EXPECT_LT(heart.x, shape.width * 0.7f);
        EXPECT_GT(heart.y, shape.height * 0.3f);
        EXPECT_LT(heart.y, shape.height * 0.7f);
    }
}

// One game in three stages: a drag that must change nothing, then the winning moves, then the save
// and the return to the row. The first stage has to leave its item free, because the second drags
// the same one.
TEST(FavoritesRoadTest, AChildDragsTapsAndWinsAndTheThirdStarIsSaved) {
    Harness h;
    RealGame real(h, 1280, 800);
    ASSERT_TRUE(real.EnterRow());
    ASSERT_TRUE(real.OpenFavourites()) << "the game came in";
    EXPECT_EQ(real.characters->currentCharacterBody.get()
                  ->gameObject()
                  ->GetComponent<BodyAnimation>()
                  ->currentAnimation,
              Enums::CharacterAnimations::Heart_Rise)
        << "the character's heart rose while the game loaded";
    EXPECT_EQ(h.CueCount("fav_heart_rise"), 1u);
    EXPECT_EQ(h.CueCount("a_start_favorites"), 1u);
    ASSERT_EQ(h.EventCount("MINIGAME_STARTED"), 1u);

    // A drag released over the back button leaves the item where it was and quits nothing.
    DragItem* first = real.Items(true)[0];
    const Vector3 home = first->startPosition;
    const Vector2 back = RealGame::Centre(real.screen->backButton.get());
    const Vector2 from = real.ScreenOf(first);
    engine::InputFeed::PointerDown(0, from);
    h.RunFrames(1);
    // One move per frame in twenty equal steps, so the game sees a travelling finger and not a
    // jump; the last step lands exactly on the button.
    for (int i = 1; i <= 20; ++i) {
        engine::InputFeed::PointerMove(0, Vector2::Lerp(from, back, static_cast<float>(i) / 20));
        h.RunFrames(1);
    }
    engine::InputFeed::PointerUp(0, back);
    h.RunFor(1.2);
    // Compared after 1.2 seconds for the way back, with a tolerance because items also drift a
    // little around their place.
    EXPECT_NEAR(Vector3::Distance(first->transform()->position(), home), 0, 0.2f);
    EXPECT_FALSE(first->IsLocked());
    EXPECT_EQ(h.EventCount("MINIGAME_QUIT"), 0u);
    EXPECT_EQ(real.manager->GameState(), Enums::GameState::SubGame);

    // The first favourite dragged onto the heart, the others tapped.
    const Vector2 start = real.ScreenOf(first);
    const Vector2 heart = real.HeartOnScreen();
    engine::InputFeed::PointerDown(0, start);
    h.RunFrames(1);
    for (int i = 1; i <= 24; ++i) {
        engine::InputFeed::PointerMove(0, Vector2::Lerp(start, heart, static_cast<float>(i) / 24));
        h.RunFrames(1);
    }
    engine::InputFeed::PointerUp(0, heart);
    h.RunFrames(1);
    for (DragItem* item : real.Items(true)) {
        // The list still contains the item that was dragged, so it is skipped. With three correct
        // cues expected below, two items are left to tap.
        if (item == first) continue;
        h.RunFor(0.6);
        // The position is taken after the pause, so the tap lands where the item is now.
        real.Tap(real.ScreenOf(item));
    }
    // The star is awaited before the scene's departure, so the save is checked on its own and not
    // as a result of leaving.
    ASSERT_TRUE(h.RunUntil([&] { return real.manager->SavedData()->GetSaveGame("a", 3); }, 3));
    // One digit per game: the third is 1 for game number 3, and the other three games are still
    // unsaved.
    EXPECT_EQ(engine::StoredPreferences::Get().GetString("alphabet_a"), "0010");
    ASSERT_TRUE(h.RunUntil([&] { return real.manager->loadedGameScene.empty(); }, 8));
    EXPECT_EQ(h.EventCount("MINIGAME_COMPLETE"), 1u);
    EXPECT_EQ(h.CueCount("fav_item_correct"), 3u);
    EXPECT_EQ(h.CueCount("game_end"), 1u);
    // The manager's empty scene name comes first; two more frames pass before the scene itself is
    // expected to be gone.
    h.RunFrames(2);
    EXPECT_FALSE(engine::SceneManager::GetSceneByName(FavoritesScene::SCENE).IsValid());
    EXPECT_EQ(real.manager->GameState(), Enums::GameState::Interactive);
    // Covers the log of the whole game, so a warning from any stage fails the test even if the
    // play went well.
    for (const auto& line : h.LogLines())
        EXPECT_TRUE(line.level != engine::LogLevel::Warning && line.level != engine::LogLevel::Error)
            << line.message;
}

TEST(FavoritesRoadTest, ALetterTheDataLacksOpensWithAnErrorNamingItAndBackLeaves) {
    Harness h;
    RealGame real(h, 1280, 800);
    // A copy, so removing a letter leaves the shipped data as it is.
    FavoritesData without = FavoritesData::Shipped();
    std::erase_if(without.letters, [](const FavoritesData::Letter& l) { return l.letter == "a"; });
    // Must follow the RealGame constructor, which registers all the content, and precede the tap
    // that opens the game, so that the cut-down data is what the game gets.
    FavoritesScene::Register(without);
    ASSERT_TRUE(real.EnterRow());
    GameSelectUI* select = nullptr;
    // Repeats the first wait of OpenFavourites. That helper also demands items at full size, which
    // cannot be counted on for a letter without an entry, so the test waits for the back button
    // instead.
    ASSERT_TRUE(h.RunUntil(
        [&] {
            select = GameObject::FindObjectOfType<GameSelectUI>();
            return select && select->gameButtons.size() == 4 &&
                   select->gameButtons[2].get()->star.get()->raycastTarget;
        },
        4));
    h.RunFor(0.5);
    real.Tap(RealGame::Centre(select->gameButtons[2].get()->star.get()));
    ASSERT_TRUE(h.RunUntil([&] { return RealGame::Usable(real.screen->backButton.get()); }, 8))
        << "the game came in and its back button is there";
    EXPECT_TRUE(h.HasLog(engine::LogLevel::Error, "no entry for the letter 'a'"));
    real.Tap(RealGame::Centre(real.screen->backButton.get()));
    ASSERT_TRUE(h.RunUntil([&] { return real.manager->loadedGameScene.empty(); }, 6));
    EXPECT_EQ(h.EventCount("MINIGAME_QUIT"), 1u);
    // Leaving by the back button must not earn the star.
    EXPECT_FALSE(real.manager->SavedData()->GetSaveGame("a", 3));
    // The registration outlives this test, so it is made again without the cut-down data.
    FavoritesScene::Register();
}

// Runs a landscape case on "a" and a portrait case one step along on "b", judging the frames by
// their colours as well as drawing them. The shots are taken and checked even when no files are
// written.
TEST(FavoritesRoadTest, ScreenshotsAtTheStartMidDragAndAtTheEndForTwoLetters) {
    struct Case {
        int width, height;
        int steps;  // along the row from "a"
        const char* letter;
    };
    for (const Case& c : {Case{1280, 800, 0, "a"}, Case{800, 1280, 1, "b"}}) {
        SCOPED_TRACE(c.letter);
        Harness h;
        RealGame real(h, c.width, c.height);
        ASSERT_TRUE(real.EnterRow());
        for (int i = 0; i < c.steps; ++i) ASSERT_TRUE(real.Next());
        ASSERT_TRUE(real.OpenFavourites());
        // Confirms that the steps along the row led to the letter named in the case.
        EXPECT_EQ(real.game->characterLetter, c.letter);
        const std::string name = std::string("favourites-") + c.letter + "-" + std::to_string(c.width) + "x" +
                                 std::to_string(c.height);
        const auto start = Shot(name + "-start");
        ASSERT_TRUE(start->valid());
        // The baseline for the growth check at the end, taken before any item has reached the
        // heart.
        const int pinkAtStart = PinkPixels(*start);
        EXPECT_GT(pinkAtStart, 200) << "the heart is there";
        const Vector2 heart = real.HeartOnScreen();
        const engine::Color middle =
            start->GetPixel(static_cast<int>(heart.x), c.height - 1 - static_cast<int>(heart.y)).ToColor();
        EXPECT_GT(middle.r, middle.b) << "pink at the heart's middle";

        // Mid-drag: the item is under the finger, drawn over everything of the game.
        DragItem* dragged = real.Items(true)[0];
        // Stops 60 percent of the way to the heart, so the item is still held and short of its
        // goal when the frame is drawn.
        const Vector2 from = real.ScreenOf(dragged), to = Vector2::Lerp(from, heart, 0.6f);
        engine::InputFeed::PointerDown(0, from);
        h.RunFrames(1);
        for (int i = 1; i <= 20; ++i) {
            engine::InputFeed::PointerMove(0, Vector2::Lerp(from, to, static_cast<float>(i) / 20));
            h.RunFrames(1);
        }
        // The pointer rests for 20 frames so the item can catch up with it before the distance is
        // measured.
        h.RunFrames(20);
        EXPECT_LT(Vector2::Distance(real.ScreenOf(dragged), to), 10) << "under the finger";
        EXPECT_EQ(dragged->spriteRenderer.get()->sortingOrder, DragItem::ORDER_HELD);
        ASSERT_TRUE(Shot(name + "-drag")->valid());
        // The finger goes on to the heart without having been lifted, and ten frames let the item
        // follow before the release.
        engine::InputFeed::PointerMove(0, heart);
        h.RunFrames(10);
        engine::InputFeed::PointerUp(0, heart);
        h.RunFrames(1);
        for (DragItem* item : real.Items(true))
            if (item != dragged) real.Tap(real.ScreenOf(item));
        // The heart at its fullest, before the stars burst out of it; then the stars.
        h.RunFor(1.6);
        // Pink area has to grow by more than 40 percent: from 1000 samples at the start to over
        // 1400. That is roughly 18 percent more in width and height.
        EXPECT_GT(PinkPixels(*Shot(name + "-complete")), pinkAtStart * 1.4) << "the heart has grown";
        EXPECT_TRUE(real.manager->SavedData()->GetSaveGame(c.letter, 3));
        h.RunFor(0.6);
        ASSERT_TRUE(Shot(name + "-stars")->valid());
    }
}
