// The bubbles game driven on its own: a small field in front of an orthographic camera, taps
// fed as touches through the event system, the slide in run by the game base.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "characters/NewCharacterManager.h"
#include "content/bubbles/BubblesScene.h"
#include "core/GameTransitionData.h"
#include "core/Globals.h"
#include "core/Manager.h"
#include "core/SaveGameData.h"
#include "engine/AudioManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/JsonValue.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SystemRandom.h"
#include "engine/Transform.h"
#include "engine/input/InputFeed.h"
#include "engine/render/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/CongratulationStarParticles.h"
#include "minigames/bubbles/AnimatorPlayBubbleSound.h"
#include "minigames/bubbles/Bubble.h"
#include "minigames/bubbles/BubbleShowLetter.h"
#include "minigames/bubbles/GameBubbles.h"
#include "minigames/bubbles/Wobble.h"
#include "support/Harness.h"
#include "support/PointerWorld.h"

using engine::GameObject;
using engine::LogLevel;
using engine::Vector3;
using testing_support::Harness;

namespace {

/// Three groups of five distractors for "b", each group its own letters.
const char* const FULL_CONFIG =
    R"({"bubbles": {"b": ["c","d","e","f","g", "h","i","j","k","l", "m","n","o","p","q"]}})";

// The result is dereferenced unchecked, so the text has to be valid JSON.
engine::JsonValue Parse(const std::string& text) {
    return *engine::JsonValue::Parse(text);
}

/// The group (0..2) of a distractor of FULL_CONFIG.
int GroupOf(const std::string& letter) {
    // Integer division by the group size: 'c' to 'g' are 0 to 4 and give 0, 'h' is 5 and gives 1,
    // 'q' is 14 and gives 2. It holds for the letters 'c' to 'q'.
    return (letter[0] - 'c') / 5;
}

// A Ref tests false once its object is destroyed, so such entries are skipped while the list
// itself keeps its size. The raw pointers returned are good until the next destruction.
std::vector<Bubble*> Live(const std::vector<engine::Ref<Bubble>>& list) {
    std::vector<Bubble*> out;
    for (const auto& b : list)
        if (b) out.push_back(b.get());
    return out;
}

/// The letter a bubble shows: the active child of its letter set, "" when none is active.
std::string ShownLetter(Bubble* bubble) {
    // There is no letter set before the scene has started, nor after a wrong bubble's letter has
    // faded away; both read as "".
    GameObject* set = bubble->showLetter.get()->LetterGo();
    if (!set) return "";
    for (engine::Transform* child : set->transform()->children())
        if (child->gameObject()->activeSelf()) return child->gameObject()->name();
    return "";
}

// A test goes through Build, which sets up the field, Start, which adds Init and the first frame,
// and Arrive, which slides the camera in; taps count after that. The event handlers added in Build
// note down times and cues for the tests to compare. Tests that play several rounds destroy all
// the roots, run a frame and start again.
class BubblesGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed sequence of seeds makes the draws repeat from run to run. The source is global,
        // so TearDown puts an empty one back.
        engine::SystemRandom::SetSeedSource(engine::SystemRandom::SequenceFrom(11));
        // Set before any game is initialised, as the distractors come from it. Tests that need
        // other letters replace it before calling Start.
        Globals::Config = Parse(FULL_CONFIG);
        saved = std::make_unique<SaveGameData>();
        saved->Init();
        // The callback reads the fixture's member, so it must not be asked once the fixture is
        // gone.
        Globals::SetSavedDataSource([this] { return saved.get(); });

        // The scene's bubbles, letter set and bursts.
        RegisterBubblesScene();
        // The times checked in the tests rest on these lengths: the line after a win lasts 1.5 s,
        // and the intro runs for 2 s unless a test sets it otherwise.
        h.SetCueLength(INTRO, 2.0);
        h.SetCueLength(CONGRATS, 1.5);
    }
    void TearDown() override {
        engine::SystemRandom::SetSeedSource({});
        Globals::Reset();
    }

    /// `count` of the scene's bubbles in two rows, 2 units apart, in front of the camera; not yet
    /// initialised.
    void Build(int count, int numBubbles, int numCorrect) {
        // Everything up to EndBuild belongs to one build, so the components have their fields
        // filled in before the bracket closes.
        engine::Engine::Current().BeginBuild();
        // 100 px per unit on 1280×800.
        pointer.emplace(h, testing_support::PointerWorldOptions{
                               .canvas = false, .cameraName = "GameCamera", .orthographicSize = 4});

        GameObject* field = GameObject::Create("Bubbles");
        game = field->AddComponent<GameBubbles>();
        game->id = 1;
        game->gameCamera = pointer->camera;
        // numBubbles says how many of the `count` bubbles stay in play, and numCorrectBubbles how
        // many of those carry the right letter. The rest become the wrong and the unused ones.
        game->numBubbles = numBubbles;
        game->numCorrectBubbles = numCorrect;
        game->soundPopId = "bubble_pop";
        game->soundCorrectId = "bubble_correct";
        game->soundInCorrectId = "bubble_wrong";
        for (int i = 0; i < count; ++i) {
            // Seven columns at x = -6 to 6, the first row at y = 1.5 and the second at -1.5.
            // Bubble 8, for instance, is in column 8 % 7 = 1 and lands at (-4, -1.5). More than 14
            // bubbles would lie on top of each other.
            Bubble* bubble = BubblesScene::BuildBubble(
                i, {-6.0f + 2.0f * static_cast<float>(i % 7), i < 7 ? 1.5f : -1.5f, 0}, field->transform());
            bubble->randomOffset = 0;  // taps land where the bubbles were placed
            game->allBubbles.push_back(bubble);
        }
        GameObject* decoration = GameObject::Create("Decoration");
        auto* decorationBody = decoration->AddComponent<engine::SpriteRenderer>();
        decorationBody->sortingOrder = 2;
        animated = decoration->AddComponent<BubbleShowLetter>();
        // The template comes from the scene registered in SetUp, so that has to run first.
        animated->bubbleLetterPrefab = engine::Resources::LoadTemplate(BubblesScene::LETTER_SET);
        animated->bubble = decorationBody;

        GameObject* celebration = GameObject::Create("Celebration");
        celebration->AddComponent<engine::ParticleSystem>()->playOnAwake = false;
        auto* stars = celebration->AddComponent<CongratulationStarParticles>();
        stars->soundGameEnd = "game_end";
        // Hidden until the win: one test takes its becoming active as the sign that the
        // celebration has begun.
        celebration->SetActive(false);
        game->congratsParticles = stars;
        game->animatedBubbles.push_back(animated);

        game->GameReadyEvent.Add([this] { ++readyCount; });
        game->GameCompleteStatusEvent.Add([this] {
            statusTimes.push_back(h.Now());
            // Keeps a copy of the cues as they stand at this moment. Later cues cannot get into
            // it, so a test can tell what was played before the status event.
            cuesAtStatus = h.Cues();
        });
        game->GameCompleteEvent.Add([this] { completeTimes.push_back(h.Now()); });
        engine::Engine::Current().EndBuild();
    }

    /// Build, Init ("b"), and the first frame (the bubbles' scene start).
    void Start(int count = 6, int numBubbles = 6, int numCorrect = 3) {
        Build(count, numBubbles, numCorrect);
        game->Init("b");
        // The letters are put up in this frame, so a test that needs the state straight after Init
        // calls Build and Init itself.
        h.RunFrames(1);
    }

    /// The host's slide in, run until the game reports its camera has arrived.
    void Arrive() {
        GameTransitionData data;
        data.GameStartOffsetY = -10;
        bool in = false;
        game->TransitionInCompleteEvent.Add([&in] { in = true; });
        game->TransitionIn(data);
        // A failed ASSERT leaves just this helper, not the test that called it, so later checks in
        // that test still run.
        ASSERT_TRUE(h.RunUntil([&] { return in; }, 2.0));
    }

    // Worked out from where the bubble is now, so it has to be asked again once a bubble has
    // moved.
    engine::Vector2 ScreenPointOf(Bubble* bubble) const {
        return pointer->ScreenPointOf(bubble->transform()->position());
    }
    /// One finger down and up again over the bubble (a frame each).
    void Tap(Bubble* bubble, int finger = 0) { pointer->Tap(ScreenPointOf(bubble), finger); }
    void TapAll(const std::vector<engine::Ref<Bubble>>& list) {
        // Live makes its own list before the first tap, so changes to the game's list during the
        // taps do not disturb the loop.
        for (Bubble* b : Live(list)) Tap(b);
    }

    size_t CueCount(const std::string& cue) const { return h.CueCount(cue); }
    bool WasStopped(const std::string& cue) const {
        // Looks for a stop event rather than for silence, because a cue that ran to its end is
        // silent as well but reports "finished".
        return std::any_of(h.CueEvents().begin(), h.CueEvents().end(), [&](const engine::CueEvent& e) {
            return e.kind == engine::CueEvent::Kind::Stopped && e.cue == cue;
        });
    }

    static inline const std::string INTRO = "b_start_bubbles_sound";
    static inline const std::string CONGRATS = "b_letter_congrats1";

    // Members are destroyed in reverse order, so the pointer world below goes before the harness
    // it was built with.
    Harness h;
    /// Built with the field: the tests that destroy every root build both again.
    std::optional<testing_support::PointerWorld> pointer;
    std::unique_ptr<SaveGameData> saved;
    // Points into the scene and is set anew by every Build. Once a test has destroyed the roots it
    // must not be used until the next one.
    GameBubbles* game = nullptr;
    BubbleShowLetter* animated = nullptr;
    int readyCount = 0;
    std::vector<double> statusTimes;
    std::vector<std::string> cuesAtStatus;
    std::vector<double> completeTimes;
};

// --- Setting up ---------------------------------------------------------------------------------

TEST_F(BubblesGameTest, InitPicksTheBubblesAndReportsReadyOnce) {
    // Nine on the field, six in play and two correct leave 6 - 2 = 4 wrong and 9 - 6 = 3 unused.
    Build(9, 6, 2);
    // Taken before Init, as the record of the scene order that the unused bubbles are compared
    // with below.
    std::vector<Bubble*> all = Live(game->allBubbles);
    game->Init("b");
    EXPECT_EQ(readyCount, 1);
    ASSERT_EQ(game->activeBubbles.size(), 6u);
    ASSERT_EQ(game->correctBubbles.size(), 2u);
    ASSERT_EQ(game->incorrectBubbles.size(), 4u);
    ASSERT_EQ(game->unusedBubbles.size(), 3u);

    const std::vector<Bubble*> activeList = Live(game->activeBubbles);
    const std::set<Bubble*> active(activeList.begin(), activeList.end());
    for (Bubble* b : Live(game->correctBubbles)) {
        EXPECT_TRUE(active.count(b));
        EXPECT_TRUE(b->isCorrect);
        EXPECT_EQ(b->Letter(), "b");
        // The object's name ends in a space and its letter.
        EXPECT_EQ(b->gameObject()->name().substr(b->gameObject()->name().size() - 2), " b");
    }
    for (Bubble* b : Live(game->incorrectBubbles)) {
        EXPECT_TRUE(active.count(b));
        EXPECT_FALSE(b->isCorrect);
        EXPECT_NE(b->Letter(), "b");
    }
    // The unused ones are in scene order and gone after the frame.
    std::vector<Bubble*> unused = Live(game->unusedBubbles);
    // Ranks two bubbles by where they stand in the list taken before Init, so "sorted" here means
    // in scene order.
    EXPECT_TRUE(std::is_sorted(unused.begin(), unused.end(), [&](Bubble* a, Bubble* b) {
        return std::find(all.begin(), all.end(), a) < std::find(all.begin(), all.end(), b);
    }));
    // Destruction is finished at the end of a frame. From then on the Refs are empty, though their
    // entries stay in the list.
    h.RunFrames(1);
    EXPECT_TRUE(Live(game->unusedBubbles).empty());
    EXPECT_EQ(Live(game->activeBubbles).size(), 6u);

    // Every bubble and the decoration show their letter once the scene has started.
    for (Bubble* b : Live(game->activeBubbles)) EXPECT_EQ(ShownLetter(b), b->Letter());
    EXPECT_NE(animated->LetterGo(), nullptr);
    EXPECT_TRUE(animated->LetterGo()->transform()->Find("b")->gameObject()->activeSelf());
}

TEST_F(BubblesGameTest, EveryGamesDistractorsComeFromOneGroupOfFive) {
    std::set<int> groupsSeen;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        // The group drawn depends on the seed, so these twelve games repeat exactly from run to
        // run. Together they have to meet all three groups, as the last check demands.
        engine::Random::InitState(seed);
        Build(8, 8, 3);  // five wrong bubbles: a whole group
        game->Init("b");
        std::set<int> groups;
        std::set<std::string> letters;
        for (Bubble* b : Live(game->incorrectBubbles)) {
            groups.insert(GroupOf(b->Letter()));
            letters.insert(b->Letter());
        }
        EXPECT_EQ(groups.size(), 1u) << "seed " << seed;
        // Five different letters from a group of five: the draw has no repeats and uses up the
        // group.
        EXPECT_EQ(letters.size(), 5u) << "seed " << seed;
        groupsSeen.insert(groups.begin(), groups.end());
        // Clears the field for the next round. The frame after the loop completes the destruction,
        // so the next Build starts with an empty scene.
        for (GameObject* root : GameObject::AllRoots()) engine::Object::Destroy(root);
        h.RunFrames(1);
    }
    EXPECT_EQ(groupsSeen, (std::set<int>{0, 1, 2})) << "all three groups are drawn";
}

TEST_F(BubblesGameTest, TooFewConfiguredLettersIsLoggedAndLeavesEmptyBubbles) {
    struct Case {
        const char* config;
        bool logged;
    };
    // The second list runs from "c" to "p", which is 14 letters and one short of the 15 needed.
    // The full list is the control that must log nothing.
    const Case cases[] = {
        {R"({"bubbles": {}})", true},
        {R"({"bubbles": {"b": ["c","d","e","f","g","h","i","j","k","l","m","n","o","p"]}})", true},
        {FULL_CONFIG, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.config);
        Globals::Config = Parse(c.config);
        // Without this the error of an earlier round would still be found in the last one, where
        // none is expected.
        h.ClearLog();
        Start(6, 6, 2);
        EXPECT_EQ(
            h.HasLog(LogLevel::Error,
                     "[GameBubbles] Bubble config does not have enough alternative letters. It must be 15."),
            c.logged);
        EXPECT_EQ(readyCount, 1) << "the game is ready all the same";
        // The counter belongs to the fixture and outlives the round, so the next game would
        // otherwise bring it to 2.
        readyCount = 0;
        for (GameObject* root : GameObject::AllRoots()) engine::Object::Destroy(root);
        h.RunFrames(1);
    }
}

TEST_F(BubblesGameTest, WithoutConfiguredLettersWrongBubblesAreEmptyAndTheGameStillPlays) {
    Globals::Config = Parse(R"({"bubbles": {}})");
    Start(6, 6, 2);
    // One message for each of the 6 - 2 = 4 wrong bubbles.
    EXPECT_EQ(h.LogCount(LogLevel::Error, "[Bubble] Letter is NULL."), 4u);
    Arrive();
    for (Bubble* b : Live(game->incorrectBubbles)) {
        EXPECT_EQ(b->Letter(), "");
        EXPECT_EQ(ShownLetter(b), "") << "an empty bubble";
    }
    // The intro started on arrival; clearing it leaves just the cues of the tap that follows.
    h.ClearCues();
    h.ClearLog();
    Tap(Live(game->incorrectBubbles).front());
    EXPECT_EQ(h.Cues(), (std::vector<std::string>{"bubble_pop", "bubble_wrong"}))
        << "an empty bubble says nothing";
    // Had the empty bubble asked for a cue made from its empty letter, the search for that cue
    // would have left a warning.
    EXPECT_FALSE(h.HasLog(LogLevel::Warning, "No sound cue"));
    TapAll(game->correctBubbles);
    EXPECT_EQ(statusTimes.size(), 1u);
}

// --- Taps ---------------------------------------------------------------------------------------

TEST_F(BubblesGameTest, TapsBeforeTheCameraHasArrivedDoNothing) {
    Start();
    Bubble* first = Live(game->correctBubbles).front();
    Tap(first);  // ready, but not yet slid in
    GameTransitionData data;
    data.GameStartOffsetY = 0;  // the camera stays in front of the field while it slides
    // With a slide of 1 s, the tap after 0.5 s falls well inside it. The field is in view all the
    // while, so the tap cannot fail by missing the bubble.
    data.DurationUp = 1;
    bool in = false;
    game->TransitionInCompleteEvent.Add([&in] { in = true; });
    game->TransitionIn(data);
    h.RunFor(0.5);
    Tap(first);  // mid-slide
    EXPECT_FALSE(first->HasPopped());
    // Not even the intro has started yet: it belongs to the arrival, as the check after the wait
    // shows.
    EXPECT_TRUE(h.Cues().empty());

    ASSERT_TRUE(h.RunUntil([&] { return in; }, 2.0));
    EXPECT_EQ(h.Cues(), std::vector<std::string>{INTRO});
    // The same tap on the same bubble now works, so it was the moment and not the aim that made
    // the earlier ones fail.
    Tap(first);
    EXPECT_TRUE(first->HasPopped());
    EXPECT_EQ(CueCount("bubble_pop"), 1u);
}

TEST_F(BubblesGameTest, EachBubbleCountsOnceHoweverManyFingersOrTaps) {
    Start(6, 6, 3);
    Arrive();
    std::vector<Bubble*> correct = Live(game->correctBubbles);
    // Two fingers on one bubble in the same frame.
    const engine::Vector2 at = ScreenPointOf(correct[0]);
    engine::InputFeed::PointerDown(0, at);  // both fingers in the same frame
    // At 100 px per unit the second finger is 0.06 units beside the first, still on the same
    // bubble.
    pointer->Press(at + engine::Vector2{6, 0}, 1);
    engine::InputFeed::PointerUp(0, at);
    pointer->Release(at + engine::Vector2{6, 0}, 1);
    EXPECT_EQ(CueCount("bubble_pop"), 1u);
    EXPECT_EQ(game->correctCount, 1);
    // Tapping the popped bubble again.
    Tap(correct[0]);
    EXPECT_EQ(CueCount("bubble_pop"), 1u);
    // Two fingers on two bubbles at once count both.
    engine::InputFeed::PointerDown(0, ScreenPointOf(correct[1]));
    // The one counted before plus these two make 3, so both fingers win the game in the same
    // frame. The status must still be reported once.
    pointer->Press(ScreenPointOf(correct[2]), 1);
    EXPECT_EQ(game->correctCount, 3);
    EXPECT_EQ(statusTimes.size(), 1u);
}

TEST_F(BubblesGameTest, APopSaysThePoppedLetterAfterThePopAndTheRightOrWrongCue) {
    Start();
    Arrive();
    h.ClearCues();
    Bubble* wrong = Live(game->incorrectBubbles).front();
    Tap(wrong);
    Tap(Live(game->correctBubbles).front());
    // Every pop gives three cues in a fixed order: the pop, the verdict, then the letter of the
    // bubble that was hit, which for a wrong one is not the game's letter.
    EXPECT_EQ(h.Cues(),
              (std::vector<std::string>{"bubble_pop", "bubble_wrong", wrong->Letter() + "_letter_sound1",
                                        "bubble_pop", "bubble_correct", "b_letter_sound1"}));

    // Changed in the middle of a game, so the setting must be read at the time of the pop and not
    // just at Init.
    saved->SetHearLetterNames(true);
    h.ClearCues();
    // The second correct bubble, because the first has popped already and would take no tap.
    Tap(Live(game->correctBubbles)[1]);
    EXPECT_EQ(h.Cues().back(), "b_letter_name1");
}

TEST_F(BubblesGameTest, ACorrectBubbleKeepsItsLetterAndShowsItsStarAWrongOneFadesItsLetterIn03s) {
    Start();
    Arrive();
    Bubble* correct = Live(game->correctBubbles).front();
    Bubble* wrong = Live(game->incorrectBubbles).front();
    EXPECT_FALSE(correct->blurredStar.get()->activeSelf()) << "the star waits hidden";

    Tap(correct);
    EXPECT_FALSE(correct->bubble.get()->enabled()) << "the body is gone";
    // With the collider off, the popped bubble is no longer hit by touches.
    EXPECT_FALSE(correct->boxCollider.get()->enabled());
    EXPECT_NE(correct->transform()->Find("BubblePopParticles"), nullptr) << "the burst sits on the bubble";
    GameObject* star = correct->blurredStar.get();
    EXPECT_TRUE(star->activeSelf());
    // Enough for the star's entrance to be over: it is then fully opaque and at its full size.
    h.RunFor(0.6);
    EXPECT_FLOAT_EQ(star->GetComponent<engine::SpriteRenderer>()->color.a, 1);
    EXPECT_FLOAT_EQ(star->transform()->localScale().x, 1);

    // Held as a Ref and fetched before the tap, because the test wants to see the letter set
    // disappear. A raw pointer could not tell that it has been destroyed.
    engine::Ref<GameObject> wrongLetters = wrong->showLetter.get()->LetterGo();
    Tap(wrong);  // the pop lands at the end of the tap's first frame
    h.RunFor(0.2);
    ASSERT_TRUE(wrongLetters);
    const float fading = wrongLetters.get()
                             ->transform()
                             ->Find(wrong->Letter())
                             ->GetComponent<engine::SpriteRenderer>()
                             ->color.a;
    // 0.2 s into a fade of 0.3 s the letter has to be partly transparent, which rules out both a
    // sudden removal and a fade that has not begun.
    EXPECT_GT(fading, 0);
    EXPECT_LT(fading, 1);
    // 0.2 + 0.15 = 0.35 s, just past the end of the fade.
    h.RunFor(0.15);
    EXPECT_FALSE(wrongLetters) << "a wrong bubble's letter is gone 0.3 s after the pop";

    h.RunFor(2);
    EXPECT_EQ(ShownLetter(correct), "b") << "a popped correct bubble still shows its letter";
    EXPECT_FLOAT_EQ(correct->showLetter.get()
                        ->LetterGo()
                        ->transform()
                        ->Find("b")
                        ->GetComponent<engine::SpriteRenderer>()
                        ->color.a,
                    1);
}

// --- Winning ------------------------------------------------------------------------------------

TEST_F(BubblesGameTest, WrongPopsNeverCompleteTheGame) {
    Start();
    Arrive();
    TapAll(game->incorrectBubbles);
    // A win would complete 0.5 + 1.5 + 1 = 3 s after the last pop, so 5 s is long enough to notice
    // one.
    h.RunFor(5);
    EXPECT_TRUE(statusTimes.empty());
    EXPECT_TRUE(completeTimes.empty());
    EXPECT_EQ(CueCount("bubble_wrong"), 3u);
}

TEST_F(BubblesGameTest, TheLastCorrectPopWinsOnceStatusFirstThenTheLineThenCompletion) {
    Start(6, 6, 3);
    Arrive();
    std::vector<Bubble*> correct = Live(game->correctBubbles);
    Tap(correct[0]);
    Tap(correct[1]);
    EXPECT_TRUE(statusTimes.empty());
    Tap(correct[2]);
    ASSERT_EQ(statusTimes.size(), 1u);
    // Uses the copy made inside the status handler; the current list would not show which of the
    // two came first.
    EXPECT_EQ(std::count(cuesAtStatus.begin(), cuesAtStatus.end(), CONGRATS), 0) << "status before the line";
    EXPECT_TRUE(game->congratsParticles.get()->gameObject()->activeSelf());

    // The wrong bubbles that did not pop take no more taps while they shrink, and are gone in 0.2 s.
    std::vector<Bubble*> wrong = Live(game->incorrectBubbles);
    // Rules out the other explanation for the missed tap below, that the bubble had already shrunk
    // away from under the finger.
    EXPECT_GT(wrong[0]->transform()->localScale().x, 0.5f) << "still big enough to be hit";
    Tap(wrong[0]);
    EXPECT_FALSE(wrong[0]->HasPopped());
    EXPECT_EQ(statusTimes.size(), 1u);
    EXPECT_EQ(CueCount("bubble_wrong"), 0u);
    h.RunFor(0.2);
    for (Bubble* b : wrong) {
        EXPECT_FLOAT_EQ(b->transform()->localScale().x, 0);
        EXPECT_FALSE(b->wobble.get()->enabled());
    }

    // The line 0.5 s after the win; completion pauseAtEnd (1 s) after it ends.
    ASSERT_TRUE(h.RunUntil([&] { return CueCount(CONGRATS) == 1; }, 1.0));
    const double lineAt = h.Now();
    // The tolerance is about two frames (2 / 60 = 0.033 s), since both times are taken at whole
    // frames.
    EXPECT_NEAR(lineAt - statusTimes[0], 0.5, 0.035);
    ASSERT_TRUE(h.RunUntil([&] { return !completeTimes.empty(); }, 4.0));
    // The line lasts 1.5 s and the pause after it 1 s, so 2.5 s are expected, give or take three
    // frames.
    EXPECT_NEAR(completeTimes[0] - lineAt, 1.5 + 1.0, 0.05);
    // As long as the whole way from a win to its completion (0.5 + 1.5 + 1 s), so a second run of
    // it would show up here.
    h.RunFor(3);
    EXPECT_EQ(completeTimes.size(), 1u);
    EXPECT_EQ(statusTimes.size(), 1u);
}

TEST_F(BubblesGameTest, TheCongratulationCueIsTheLetterThenLetterCongratsThenOne) {
    // With a single correct bubble the first tap already wins.
    Start(6, 6, 1);
    Arrive();
    Tap(Live(game->correctBubbles).front());
    // Just past the 0.5 s between the win and the line, so the sound handle has been set by now.
    h.RunFor(0.6);
    ASSERT_TRUE(game->gameCompleteSound);
    EXPECT_EQ(game->gameCompleteSound->cueName(), "b_letter_congrats1");
}

TEST_F(BubblesGameTest, WithNoCorrectBubblesTheFirstPopCompletes) {
    // Zero correct bubbles are asked for, so none are missing and a pop of any kind meets the
    // goal. All six are wrong ones, which makes the front and the back of that list two different
    // bubbles.
    Start(6, 6, 0);
    Arrive();
    EXPECT_TRUE(game->correctBubbles.empty());
    Tap(Live(game->incorrectBubbles).front());
    EXPECT_EQ(statusTimes.size(), 1u);
    Tap(Live(game->incorrectBubbles).back());
    // A second tap after the win must not report the status again.
    EXPECT_EQ(statusTimes.size(), 1u);
    EXPECT_TRUE(h.RunUntil([&] { return !completeTimes.empty(); }, 4.0));
}

TEST_F(BubblesGameTest, TheFirstPopCutsTheIntroShortAndALaterPopStopsNothing) {
    struct Case {
        double introSeconds;
        bool stopped;
    };
    // The tap comes a little over 0.3 s after the intro starts. An intro of 3 s is still playing
    // and has to be stopped; one of 0.1 s has finished by itself, so no stop may be reported for
    // it.
    for (const Case& c : {Case{3.0, true}, Case{0.1, false}}) {
        SCOPED_TRACE(c.introSeconds);
        h.SetCueLength(INTRO, c.introSeconds);
        // Forgets the stop of the first round, which would otherwise be found again in the second.
        h.ClearCues();
        Start();
        Arrive();
        h.RunFor(0.3);
        Tap(Live(game->incorrectBubbles).front());
        EXPECT_EQ(WasStopped(INTRO), c.stopped);
        EXPECT_FALSE(h.IsCuePlaying(INTRO));
        Tap(Live(game->incorrectBubbles).back());
        for (GameObject* root : GameObject::AllRoots()) engine::Object::Destroy(root);
        h.RunFrames(1);
    }
}

TEST_F(BubblesGameTest, StoppingOrDestroyingTheGameCancelsThePendingCompletion) {
    struct Case {
        const char* what;
        double waitAfterWin;  // seconds from the win to the stop
        bool destroy;
    };
    // Completion is due 0.5 + 1.5 + 1 = 3 s after the win. The stops come at 2.5 s, inside the
    // final pause, at 1 s, half a second into the line, and at 0.2 s, while the line is still
    // waiting.
    const Case cases[] = {
        {"stopped during the pause after the line", 0.5 + 1.5 + 0.5, false},
        {"destroyed while the line plays", 1.0, true},
        {"destroyed before the line", 0.2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The times are kept by the fixture across the rounds, so a completion from one round
        // would count against the next.
        completeTimes.clear();
        Start(6, 6, 1);
        Arrive();
        Tap(Live(game->correctBubbles).front());
        h.RunFor(c.waitAfterWin);
        if (c.destroy)
            engine::Object::Destroy(game->gameObject());
        else
            game->StopGame();
        // Even after the shortest wait this runs past the 3 s mark, so a completion that had not
        // been cancelled would have arrived.
        h.RunFor(4);
        EXPECT_TRUE(completeTimes.empty());
        for (GameObject* root : GameObject::AllRoots()) engine::Object::Destroy(root);
        h.RunFrames(1);
    }
}

TEST_F(BubblesGameTest, AStoppedGameTakesNoMoreTaps) {
    Start();
    Arrive();
    // Stopped after the arrival, when taps would otherwise count, so it is the stop that has to
    // block them.
    game->StopGame();
    Tap(Live(game->correctBubbles).front());
    EXPECT_FALSE(Live(game->correctBubbles).front()->HasPopped());
    EXPECT_EQ(CueCount("bubble_pop"), 0u);
}

// --- Pieces -------------------------------------------------------------------------------------

TEST(BubbleWobble, EasesIntoItsSwingAndStaysWithinItsAmplitude) {
    Harness h;
    GameObject* go = GameObject::Create("Bubble");
    go->transform()->SetLocalScale({0.5f, 0.5f, 1});  // far from the swing: it eases first
    // The ranges and the speed are assigned inside the build, after AddComponent. The checks after
    // EndBuild expect the amplitudes to have been drawn from these values.
    engine::Engine::Current().BeginBuild();
    auto* wobble = go->AddComponent<Wobble>();
    wobble->scale = 1;
    wobble->xRange = 0.2f;
    wobble->yRange = 0.3f;
    wobble->speed = 2;
    engine::Engine::Current().EndBuild();
    EXPECT_LE(std::abs(wobble->xScaleMulti), 0.2f);
    EXPECT_LE(std::abs(wobble->yScaleMutli), 0.3f);
    // A product that is not negative means that both have the same sign or that one is zero.
    EXPECT_GE(wobble->xScaleMulti * wobble->yScaleMutli, 0) << "both amplitudes share a sign";
    // The speed may be up to a tenth above the 2 it was given.
    EXPECT_LE(std::abs(wobble->speed), 2.2f);
    // At a scale of 0.5 the object is outside the swing, which reaches from 0.8 to 1.2, so it
    // cannot be in step with it yet.
    EXPECT_FALSE(wobble->ready);

    h.RunFor(0.1);
    EXPECT_GT(go->transform()->localScale().x, 0.5f) << "easing towards the swing";
    ASSERT_TRUE(h.RunUntil([&] { return wobble->ready; }, 5.0));
    // Both start beyond any scale the swing can reach, so the first sample replaces them.
    float lowest = 10, highest = 0;
    // 600 frames are 10 s of running time.
    for (int i = 0; i < 600; ++i) {
        h.RunFrames(1);
        const Vector3 s = go->transform()->localScale();
        lowest = std::min(lowest, s.x);
        highest = std::max(highest, s.x);
        // Once ready, the scale follows from the engine's clock and is not added up frame by
        // frame, so it can be worked out afresh for any frame. With an amplitude of 0.2 and a sine
        // of 1 it would be 1.2.
        EXPECT_NEAR(s.x, 1 + wobble->xScaleMulti * std::sin(engine::Engine::Current().time() * wobble->speed),
                    1e-5);
    }
    // The small margin allows for float rounding at the turning points.
    EXPECT_GE(lowest, 1 - 0.2f - 1e-5f);
    EXPECT_LE(highest, 1 + 0.2f + 1e-5f);
}

TEST(BubbleLetterSound, SaysTheCurrentLetterOnlyWithARunningManagerAndCharacterManager) {
    Harness h;
    GameObject* decoration = GameObject::Create("Decoration");
    auto* says = decoration->AddComponent<AnimatorPlayBubbleSound>();

    // With no manager in the scene the call has to end quietly. The search below also makes sure
    // that it did not create one in passing.
    says->PlaySound();
    EXPECT_TRUE(h.Cues().empty());
    EXPECT_EQ(GameObject::FindObjectOfType<Manager>(), nullptr) << "asking never creates a manager";

    GameObject* managerGo = GameObject::Create("Manager");
    Manager* manager = managerGo->AddComponent<Manager>();
    says->PlaySound();
    EXPECT_TRUE(h.Cues().empty()) << "no character manager";

    GameObject* charactersGo = GameObject::Create("Characters");
    charactersGo->SetActive(false);  // its own start-up is not what this is about
    auto* characters = charactersGo->AddComponent<NewCharacterManager>();
    // Linked by hand, as the inactive object does not do its own start-up.
    manager->CharacterManager = characters;
    struct Case {
        int currentId;
        std::vector<std::string> cues;
    };
    // Ids count from "a" as 0, so 1 is "b" and 25 is "z". -1 names no letter and has to stay
    // silent.
    for (const Case& c : {Case{1, {"b_letter_sound1"}}, Case{25, {"z_letter_sound1"}}, Case{-1, {}}}) {
        h.ClearCues();
        characters->SetCurrentId(c.currentId);
        says->PlaySound();
        EXPECT_EQ(h.Cues(), c.cues) << c.currentId;
    }
    // This test has no fixture to tidy up after it. The manager is removed at once, since no
    // further frame runs in which an ordinary Destroy could finish, and the global state is reset
    // after that for the tests that follow.
    engine::Object::DestroyImmediate(managerGo);
    Globals::Reset();
    Manager::ResetForTests();
}

}  // namespace
