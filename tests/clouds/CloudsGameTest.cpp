// The clouds game driven on its own: three rounds of three clouds stacked 7.7 units apart in front
// of an orthographic camera (100 pixels per unit on 1280 × 800), small character templates with
// the five clips, letter pictures from a test provider, and taps fed as touches through the event
// system.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/Globals.h"
#include "core/SaveGameData.h"
#include "engine/AudioManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/JsonValue.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/input/InputFeed.h"
#include "engine/render/Animation.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"
#include "engine/render/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "minigames/CongratulationStarParticles.h"
#include "minigames/clouds/Cloud.h"
#include "minigames/clouds/CloudRound.h"
#include "minigames/clouds/GameClouds.h"
#include "support/Harness.h"

using engine::GameObject;
using engine::LogLevel;
using engine::Vector2;
using engine::Vector3;
using testing_support::Harness;

namespace {

/// "b": round 0 pairs (c d) (e f) (g h), round 1 (i j) (k l) (m n), round 2 (o p) (q r) (s t).
const char* const FULL_CONFIG =
    R"({"clouds": {"b": ["c","d","e","f","g","h", "i","j","k","l","m","n", "o","p","q","r","s","t"]}})";
// Doubles as the key under which the provider is registered and the prefix cut off each path to
// get the letter.
const std::string LETTER_FOLDER = "Textures/letters/";
constexpr double FRAME = 1.0 / 60;
constexpr float SPACING = 7.7f;
// With 3-unit-wide tap areas, centres 4 units apart leave a gap of 1 between neighbours, so a tap
// on a centre can only hit one cloud.
const std::vector<Vector3> CLOUD_AT = {{-4, -1, 0}, {0, -0.5f, 0}, {4, -1, 0}};

// The parse result is used without a check, so the text must be valid JSON.
engine::JsonValue Parse(const std::string& text) {
    return *engine::JsonValue::Parse(text);
}

/// The round (0..2) a distractor of FULL_CONFIG belongs to, and its pair within the round.
int RoundOf(const std::string& l) {
    // The distractors run from "c" to "t", six to a round: "i" is 6 places after "c", and 6 / 6
    // gives round 1. The game's own "b" has to be removed beforehand, because −1 / 6 truncates to
    // 0 and would pass for round 0.
    return (l[0] - 'c') / 6;
}
int PairOf(const std::string& l) {
    // The place within the round, halved: "k" is 8 after "c", 8 % 6 is 2, which gives pair 1.
    return ((l[0] - 'c') % 6) / 2;
}

// Builds the whole game in code and observes it from outside: through the recorded cues and their
// times, the three game events, and the state of the clouds and camera. Tests call Build, then
// usually StartPlaying, and may change the configuration, templates or cues before Build.
class CloudsGameTest : public ::testing::Test {
public:
    void SetUp() override {
        engine::Screen::SetResolution(1280, 800);
        Globals::Config = Parse(FULL_CONFIG);
        // The source registered below hands out this pointer whenever it is asked, so the save
        // data must outlive everything that reads it during the test.
        saved = std::make_unique<SaveGameData>();
        saved->Init();
        Globals::SetSavedDataSource([this] { return saved.get(); });
        // One small picture per letter, named by it.
        engine::Resources::RegisterSpriteProvider(
            LETTER_FOLDER,
            [](const std::string& path) {
                const std::string l = path.substr(LETTER_FOLDER.size());
                return std::make_shared<engine::Sprite>(std::make_shared<engine::Texture>(4, 4, l),
                                                        engine::Rect{0, 0, 4, 4}, Vector2{0.5f, 0.5f}, 100.0f,
                                                        l);
            },
            [] {
                // The second callback lists every path the provider can serve, the first creates
                // the picture for one of them.
                std::vector<std::string> paths;
                for (const std::string& l : Globals::ALPHABET_ARR) paths.push_back(LETTER_FOLDER + l);
                return paths;
            });
        for (const std::string& l : Globals::ALPHABET_ARR) RegisterCharacter(l);
        // Gives the intro line a known length, which the timing tests add up with the slide and
        // the camera move.
        h.SetCueLength("b_start_clouds", 1.0);
    }
    // Providers, templates, the running flag and Globals are static and would otherwise carry over
    // into the next test.
    void TearDown() override {
        engine::Resources::UnregisterSpriteProvider(LETTER_FOLDER);
        for (const std::string& l : Globals::ALPHABET_ARR)
            engine::Resources::UnregisterTemplate(Cloud::CHARACTER_FOLDER + l);
        CloudRound::SetIsRunning(false);
        Globals::Reset();
    }

    /// A character with the five clips, each half a second long (the jumps a second).
    static void RegisterCharacter(const std::string& l) {
        // The letter is captured by value because the template runs much later, when a character
        // is needed and the registering loop is long over.
        engine::Resources::RegisterTemplate(Cloud::CHARACTER_FOLDER + l, [l](engine::Transform* parent) {
            GameObject* go = GameObject::Create(Cloud::CHARACTER + l, parent);
            go->AddComponent<engine::SpriteRenderer>();
            auto* player = go->AddComponent<engine::Animation>();
            // The clips play only when the cloud asks for them, so IsPlaying in the tests reflects
            // the cloud's own choice.
            player->playAutomatically = false;
            for (const std::string* suffix : {&Cloud::CLIP_IDLE, &Cloud::CLIP_WAVE, &Cloud::CLIP_WRONG,
                                              &Cloud::CLIP_JUMP_OFFSCREEN, &Cloud::CLIP_JUMP_OFF_CLOUD}) {
                // Idle and wave repeat every half second. The other three last a second and then
                // hold their final pose, so a character does not fall back to its start before it
                // is moved or hidden.
                const bool loops = *suffix == Cloud::CLIP_IDLE || *suffix == Cloud::CLIP_WAVE;
                player->AddClip(std::make_shared<engine::AnimationClip>(
                    Cloud::CHARACTER + l + *suffix, loops ? 0.5f : 1.0f,
                    std::vector<engine::AnimationCurve>{},
                    loops ? engine::WrapMode::Loop : engine::WrapMode::ClampForever));
            }
            return go;
        });
    }

    // Stands in for the rainbow and the lightning: a two-state animator that goes to "Show" when
    // its trigger is set. Tests read the current state to learn whether the effect came.
    static engine::Animator* Effect(const std::string& name, const std::string& trigger,
                                    engine::Transform* parent) {
        GameObject* go = GameObject::Create(name, parent);
        go->AddComponent<engine::SpriteRenderer>()->sortingOrder = 15;
        auto* animation = go->AddComponent<engine::Animation>();
        animation->playAutomatically = false;
        animation->AddClip(std::make_shared<engine::AnimationClip>("hidden", 0.1f));
        animation->AddClip(std::make_shared<engine::AnimationClip>("show", 0.5f));
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->parameters = {{trigger, engine::AnimatorControllerParameterType::Trigger}};
        controller->states = {{"Hidden", "hidden", ""}, {"Show", "show", ""}};
        controller->transitions = {{"", "Show", {{engine::AnimatorConditionMode::If, trigger}}}};
        auto* animator = go->AddComponent<engine::Animator>();
        animator->SetController(controller);
        return animator;
    }

    /// The scene, not yet initialised: rounds SPACING apart, three clouds each.
    void Build() {
        // Objects are created and wired between BeginBuild and EndBuild; Init and the first frame
        // come after, when all references are in place.
        h.engine().BeginBuild();
        GameObject* field = GameObject::Create("Clouds");
        GameObject* cameraGo = GameObject::Create("GameCamera", field->transform());
        cameraGo->transform()->SetLocalPosition({0, 0, -10});
        camera = cameraGo->AddComponent<engine::Camera>();
        camera->orthographic = true;
        // Half the visible height, so the view spans 8 units: 800 pixels at 100 per unit. From
        // round 0 it reaches up to y = 4, while the next round's lowest tap area starts at 7.7 − 1
        // − 0.9 = 5.8, out of sight until the climb.
        camera->orthographicSize = 4;
        // The raycaster, the event system and the colliders on the clouds together turn a screen
        // touch into a tap on a cloud; without any one of them the taps would hit nothing.
        cameraGo->AddComponent<engine::PhysicsRaycaster>();
        GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();

        game = field->AddComponent<GameClouds>();
        game->id = 4;
        game->gameCamera = camera;
        game->soundNameStart = "clouds_jump";
        game->soundNameCorrect = "clouds_correct";
        game->soundNameWrong = "clouds_wrong";
        game->soundNameLevelUp = "clouds_level_up";
        for (int r = 0; r < 3; ++r) {
            GameObject* roundGo = GameObject::Create("Round" + std::to_string(r + 1), field->transform());
            roundGo->transform()->SetLocalPosition({0, SPACING * static_cast<float>(r), 0});
            auto* round = roundGo->AddComponent<CloudRound>();
            for (int i = 0; i < 3; ++i) {
                GameObject* go = GameObject::Create("Cloud" + std::to_string(i + 1), roundGo->transform());
                go->transform()->SetLocalPosition(CLOUD_AT[static_cast<size_t>(i)]);
                go->AddComponent<engine::BoxCollider2D>()->size = {3, 1.8f};
                auto* cloud = go->AddComponent<Cloud>();
                // Pairs each renderer field with its sorting order and object name, so one loop
                // creates all four. The letter has the highest order and is drawn over the glow
                // and the dark picture.
                for (auto [field_, order, name] :
                     {std::tuple{&cloud->cloudNormal, 20, "Normal"},
                      std::tuple{&cloud->cloudGlow, 21, "Glow"}, std::tuple{&cloud->cloudDark, 21, "Dark"},
                      std::tuple{&cloud->cloudLetter, 23, "Letter"}}) {
                    auto* renderer =
                        GameObject::Create(name, go->transform())->AddComponent<engine::SpriteRenderer>();
                    renderer->sortingOrder = order;
                    *field_ = renderer;
                }
                cloud->rainbowAnimator = Effect("Rainbow", Cloud::TRIGGER_RAINBOW, go->transform());
                cloud->lightningAnimator = Effect("Lightning", Cloud::TRIGGER_LIGHTNING, go->transform());
                // The list starts in scene order, but the round removes chosen clouds from it, so
                // tests look clouds up through the scene instead.
                round->clouds.push_back(cloud);
            }
            game->rounds.push_back(round);
        }
        GameObject* celebration = GameObject::Create("Celebration");
        celebration->AddComponent<engine::ParticleSystem>()->playOnAwake = false;
        celebration->AddComponent<CongratulationStarParticles>()->soundGameEnd = "game_end";
        // Kept inactive until the game is won; the completion test looks for it being switched on.
        celebration->SetActive(false);
        game->congratsParticles = celebration->GetComponent<CongratulationStarParticles>();
        // Attached before Init and the first frame, so a ready signal raised in either is counted.
        game->GameReadyEvent.Add([this] { ++readyCount; });
        game->GameCompleteStatusEvent.Add([this] { statusTimes.push_back(h.Now()); });
        game->GameCompleteEvent.Add([this] { completeTimes.push_back(h.Now()); });
        h.engine().EndBuild();
        game->Init("b");
        h.RunFrames(1);  // the scene start
    }

    /// Slides in (arriving 1.1 s later), plays the 1 s intro, and runs until round 0 is lit.
    void StartPlaying() {
        // Round 0 counts as lit at the first letter cue, about 3.1 s in. The wait of 5 s leaves a
        // margin over that.
        GameTransitionData data;
        data.DurationUp = 1;
        data.GameStartOffsetY = -10;
        game->TransitionIn(data);
        ASSERT_TRUE(h.RunUntil([&] { return !LitTimes().empty(); }, 5));
    }

    CloudRound* Round(int r) const { return game->rounds[static_cast<size_t>(r)].get(); }
    /// The round's clouds in scene order (the round's own list loses the chosen ones).
    std::vector<Cloud*> CloudsOf(int r) const {
        std::vector<Cloud*> out;
        for (engine::Transform* child : Round(r)->transform()->children())
            if (Cloud* cloud = child->GetComponent<Cloud>()) out.push_back(cloud);
        return out;
    }
    // Null until the round has been given its letters, because no cloud is marked before then.
    // WinRound asserts on it for that reason.
    Cloud* Right(int r) const {
        for (Cloud* cloud : CloudsOf(r))
            if (cloud->choosenOne) return cloud;
        return nullptr;
    }
    std::vector<Cloud*> Wrong(int r) const {
        std::vector<Cloud*> out;
        for (Cloud* cloud : CloudsOf(r))
            if (!cloud->choosenOne) out.push_back(cloud);
        return out;
    }

    // Uses the camera's present position, so the result holds only for this moment while the
    // camera climbs.
    Vector2 ScreenOf(const Cloud* cloud) const {
        return camera->WorldToScreenPoint(cloud->transform()->position()).xy();
    }
    // Press and release fall in separate frames at the same screen point. A tap therefore takes
    // two frames, which the tolerances in the timing tests allow for.
    void Tap(const Cloud* cloud, int finger = 0) {
        const Vector2 at = ScreenOf(cloud);
        engine::InputFeed::PointerDown(finger, at);
        h.RunFrames(1);
        engine::InputFeed::PointerUp(finger, at);
        h.RunFrames(1);
    }

    /// (time, letter) of every letter cue played: a cloud lighting up (or a tap) says its letter.
    std::vector<std::pair<double, std::string>> LitTimes() const {
        std::vector<std::pair<double, std::string>> out;
        // The length of 15 is one letter plus the 14 characters of "_letter_sound1". The check
        // keeps out cues with a longer name before the ending.
        for (const engine::CueEvent& e : h.CueEvents())
            if (e.kind == engine::CueEvent::Kind::Played && e.cue.size() == 15 &&
                e.cue.ends_with("_letter_sound1"))
                out.emplace_back(e.time, e.cue.substr(0, 1));
        return out;
    }
    std::vector<double> TimesOf(const std::string& cue) const {
        std::vector<double> out;
        for (const engine::CueEvent& e : h.CueEvents())
            if (e.kind == engine::CueEvent::Kind::Played && e.cue == cue) out.push_back(e.time);
        return out;
    }
    /// Taps the right cloud of round r and runs until the next round is lit (or the game is won).
    void WinRound(int r) {
        // Stops here if the round has no letters yet, instead of passing a null cloud to Tap.
        ASSERT_NE(Right(r), nullptr) << "round " << r << " has its right cloud";
        Tap(Right(r));
        // Counted after the tap, so a cue played during the tap's own two frames does not end the
        // wait early. The 12 s limit is well above the 6.5 s that pass before the next round
        // lights; after the last round the completion event ends the wait.
        const size_t lit = LitTimes().size();
        ASSERT_TRUE(h.RunUntil([&] { return LitTimes().size() > lit || !completeTimes.empty(); }, 12));
    }

    Harness h;
    std::unique_ptr<SaveGameData> saved;
    engine::Camera* camera = nullptr;
    GameClouds* game = nullptr;
    int readyCount = 0;
    std::vector<double> statusTimes;
    std::vector<double> completeTimes;
};

// --- Letters ------------------------------------------------------------------------------------

TEST_F(CloudsGameTest, EachRoundsCloudsCarryTheGamesLetterAndBothLettersOfOnePairOfThatRound) {
    Build();
    EXPECT_EQ(readyCount, 1);
    EXPECT_EQ(h.LogCount(LogLevel::Error, "[GameClouds]"), 0u);
    // Many draws of every round: never letters of two pairs, never of another round.
    std::set<int> pairsSeen[3];
    for (int r = 0; r < 3; ++r) {
        // GetRoundLetters deals for whichever round is current, so the test sets the round by hand
        // and puts it back to 0 before playing.
        game->currentRoundID = r;
        // With three pairs equally likely, the chance that a given pair is missing from 40 draws
        // is about one in ten million.
        for (int draw = 0; draw < 40; ++draw) {
            std::vector<std::string> letters = game->GetRoundLetters();
            ASSERT_EQ(letters.size(), 3u);
            EXPECT_EQ(std::count(letters.begin(), letters.end(), "b"), 1);
            // "b" has to go before RoundOf and PairOf are asked, since they are meaningful for the
            // distractors alone.
            std::erase(letters, "b");
            EXPECT_EQ(RoundOf(letters[0]), r);
            EXPECT_EQ(RoundOf(letters[1]), r);
            EXPECT_EQ(PairOf(letters[0]), PairOf(letters[1])) << letters[0] << letters[1];
            EXPECT_NE(letters[0], letters[1]);
            pairsSeen[r].insert(PairOf(letters[0]));
        }
        EXPECT_EQ(pairsSeen[r].size(), 3u) << "every pair of round " << r << " comes up";
    }
    game->currentRoundID = 0;

    // Played through: the clouds are named by their letters, the right one also "_True".
    StartPlaying();
    for (int r = 0; r < 3; ++r) {
        std::set<std::string> names;
        for (Cloud* cloud : CloudsOf(r)) names.insert(cloud->gameObject()->name());
        ASSERT_NE(Right(r), nullptr) << r;
        EXPECT_EQ(Right(r)->letter, "b");
        // The first six characters are the scene name, such as "Cloud1", which gives
        // "Cloud1_b_True". Wrong clouds have their own letter and no ending.
        EXPECT_EQ(Right(r)->gameObject()->name(), Right(r)->gameObject()->name().substr(0, 6) + "_b_True");
        for (Cloud* wrong : Wrong(r)) {
            EXPECT_EQ(RoundOf(wrong->letter), r);
            EXPECT_EQ(wrong->gameObject()->name(),
                      wrong->gameObject()->name().substr(0, 6) + "_" + wrong->letter);
        }
        // Winning a round leads to the next being dealt; the last one is only inspected.
        if (r < 2) WinRound(r);
    }
}

// --- Timing ---------------------------------------------------------------------------------------

TEST_F(CloudsGameTest, TheFirstRoundLightsAtOnceLaterRoundsOneAndAHalfSecondsAfterTheCameraArrives) {
    Build();
    StartPlaying();
    // Round 0: the intro line ends at 1.1 + 1 s, the camera settles over 1 s, and the first cloud
    // lights in that frame.
    const double firstLit = LitTimes().front().first;
    // 1.1 s slide, 1 s intro line and 1 s for the camera make 3.1 s.
    EXPECT_NEAR(firstLit, 3.1, 2.5 * FRAME);
    EXPECT_TRUE(CloudRound::IsRunning());

    for (int r = 1; r < 3; ++r) {
        // Taken before the tap, so the sums below include the tap's two frames; that is part of
        // the four-frame tolerance.
        const double choice = h.Now();
        std::vector<double> heights;
        WinRound(r - 1);
        // The round ends 2 s after the choice; the climb starts 1 + 1 s later and lasts 1 s; the
        // cycle starts 1.5 s after the camera arrives.
        const double lit = LitTimes().back().first;
        // 6.5 s in all: 2 until the round ends, 2 until the climb starts, 1 climbing and 1.5
        // before the first cloud lights.
        EXPECT_NEAR(lit - choice, 2 + 2 + 1 + 1.5, 4 * FRAME) << r;
        EXPECT_NEAR(camera->transform()->localPosition().y, SPACING * static_cast<float>(r), 1e-4) << r;
        EXPECT_EQ(camera->transform()->localPosition().x, 0);
        const std::vector<double> levelUps = TimesOf("clouds_level_up");
        ASSERT_EQ(levelUps.size(), static_cast<size_t>(r));
        // The level-up sound comes 0.3 s after the round ends, well before the camera moves.
        EXPECT_NEAR(levelUps.back() - choice, 2.3, 3 * FRAME);
    }
    EXPECT_TRUE(statusTimes.empty());
}

TEST_F(CloudsGameTest, AfterAWrongChoiceTheOtherTwoLightInTurnEveryIntervalFromTwoSecondsOn) {
    Build();
    StartPlaying();
    // Any wrong cloud will do; the first is taken so that the same one can be excluded below.
    Cloud* wrong = Wrong(0)[0];
    Tap(wrong);
    const double choice = h.Now();
    EXPECT_FALSE(CloudRound::IsRunning()) << "paused by the choice";
    EXPECT_EQ(TimesOf("clouds_wrong").size(), 1u);
    // Counted after the tap, so what the tap itself said is not taken for a cloud lighting up.
    const size_t before = LitTimes().size();
    // Lights are due 2, 6, 10 and 14 s after the choice. Running to 14.5 s catches exactly those
    // four, and the fifth would come at 18 s.
    h.RunFor(2 + 4 * 3 + 0.5);
    const auto lit = LitTimes();
    ASSERT_EQ(lit.size() - before, 4u);
    std::set<std::string> letters;
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_NEAR(lit[before + k].first - choice, 2 + 4.0 * static_cast<double>(k), 3 * FRAME) << k;
        EXPECT_NE(lit[before + k].second, wrong->letter);
        if (k > 0) {
            // With two clouds left, taking turns means that no letter comes twice in a row; the
            // set below confirms that both took part.
            EXPECT_NE(lit[before + k].second, lit[before + k - 1].second) << "in turn";
        }
        letters.insert(lit[before + k].second);
    }
    EXPECT_EQ(letters.size(), 2u);
    EXPECT_TRUE(CloudRound::IsRunning());
}

TEST_F(CloudsGameTest, OnlyTheLastRoundSavesAndCongratulatesAndCompletionFollowsAtOnce) {
    Build();
    StartPlaying();
    // One camera height per round, expected to be exactly 0, 7.7 and 15.4: each climb has to end
    // on its round's position with no drift.
    std::vector<float> heights{camera->transform()->localPosition().y};
    WinRound(0);
    heights.push_back(camera->transform()->localPosition().y);
    WinRound(1);
    heights.push_back(camera->transform()->localPosition().y);
    EXPECT_TRUE(statusTimes.empty());
    EXPECT_TRUE(TimesOf("b_letter_congrats1").empty());
    Tap(Right(2));
    ASSERT_TRUE(h.RunUntil([&] { return !completeTimes.empty(); }, 3));
    ASSERT_EQ(statusTimes.size(), 1u);
    EXPECT_EQ(completeTimes.size(), 1u);
    // Equal times mean that the status event, the completion event and the congratulation all fall
    // in the same frame.
    EXPECT_DOUBLE_EQ(statusTimes[0], completeTimes[0]);
    const std::vector<double> congrats = TimesOf("b_letter_congrats1");
    ASSERT_EQ(congrats.size(), 1u);
    EXPECT_DOUBLE_EQ(congrats[0], statusTimes[0]);
    EXPECT_EQ(TimesOf("clouds_level_up").size(), 2u);
    EXPECT_TRUE(game->congratsParticles.get()->gameObject()->activeSelf());
    EXPECT_EQ(heights, (std::vector<float>{0, 7.7f, 15.4f}));
    // Runs on after the win to make sure that the result is not reported a second time.
    h.RunFor(3);
    EXPECT_EQ(statusTimes.size(), 1u);
}

TEST_F(CloudsGameTest, StoppingDuringTheClimbKeepsTheNextRoundFromStarting) {
    Build();
    StartPlaying();
    Tap(Right(0));
    // The climb runs from 4 to 5 s after the choice, so 4.5 s is its middle. The height check
    // below allows anything clearly between the two rounds.
    h.RunFor(2 + 2 + 0.5);  // the climb is half way
    ASSERT_TRUE(Round(1)->gameObject()->activeSelf());
    const float midway = camera->transform()->localPosition().y;
    EXPECT_GT(midway, 0.5f);
    EXPECT_LT(midway, SPACING - 0.5f);
    // Compared again after 4 s, more than the rest of the climb and the 1.5 s wait would need, so
    // a round that still started would show.
    const size_t lit = LitTimes().size();
    game->StopGame();
    h.RunFor(4);
    EXPECT_EQ(LitTimes().size(), lit);
    // Letters are given out when a round starts, so empty ones prove that round 1 never did, even
    // though its objects are already active.
    for (Cloud* cloud : CloudsOf(1)) EXPECT_TRUE(cloud->letter.empty()) << cloud->gameObject()->name();
    EXPECT_FLOAT_EQ(camera->transform()->localPosition().y, midway) << "the climb ends with the game";
    EXPECT_FALSE(CloudRound::IsRunning());
}

// --- Taps -------------------------------------------------------------------------------------------

TEST_F(CloudsGameTest, TapsThatMustNotCountDoNotCount) {
    struct Case {
        const char* what;
        std::function<void(CloudsGameTest&)> act;
        int wrongCues;
    };
    const Case cases[] = {
        {"two fingers on two clouds in one frame",
         [](CloudsGameTest& t) {
             const std::vector<Cloud*> wrong = t.Wrong(0);
             engine::InputFeed::PointerDown(0, t.ScreenOf(wrong[0]));
             engine::InputFeed::PointerDown(1, t.ScreenOf(wrong[1]));
             // Both presses are fed before this frame runs, so the second cloud is asked in the
             // same frame in which the first choice pauses the round.
             t.h.RunFrames(1);
             engine::InputFeed::PointerUp(0, t.ScreenOf(wrong[0]));
             engine::InputFeed::PointerUp(1, t.ScreenOf(wrong[1]));
             t.h.RunFrames(1);
         },
         1},
        {"a second tap on a chosen cloud after the pause",
         [](CloudsGameTest& t) {
             Cloud* wrong = t.Wrong(0)[0];
             t.Tap(wrong);
             // Past the 2 s pause, so the round is running again and only the cloud's own tapped
             // mark can refuse the second tap.
             t.h.RunFor(2.5);
             t.Tap(wrong);
         },
         1},
        {"a tap on another cloud during the pause",
         [](CloudsGameTest& t) {
             t.Tap(t.Wrong(0)[0]);
             // Still inside the 2 s pause that follows the first choice.
             t.h.RunFor(1);
             t.Tap(t.Wrong(0)[1]);
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Build();
        StartPlaying();
        c.act(*this);
        h.RunFor(0.5);
        EXPECT_EQ(TimesOf("clouds_wrong").size(), static_cast<size_t>(c.wrongCues));
        int tapped = 0;
        for (Cloud* cloud : CloudsOf(0)) tapped += cloud->WasTapped() ? 1 : 0;
        EXPECT_EQ(tapped, c.wrongCues);
        // Every case builds its own scene inside one test, so the old one is destroyed and a frame
        // is run to complete that. The cues must be cleared as well: StartPlaying waits for the
        // first letter cue, and an old one would end its wait at once.
        for (GameObject* root : GameObject::AllRoots()) engine::Object::Destroy(root);
        h.RunFrames(1);
        h.ClearCues();
        CloudRound::SetIsRunning(false);
    }
}

TEST_F(CloudsGameTest, ATapDuringTheClimbDoesNothing) {
    Build();
    StartPlaying();
    Tap(Right(0));
    // 4.5 s after the choice, the middle of the climb, when round 1 is active and moving into
    // view.
    h.RunFor(2 + 2 + 0.5);
    // The next round's clouds are on their way into view: not theirs to take yet.
    for (Cloud* cloud : CloudsOf(1)) Tap(cloud);
    for (Cloud* cloud : CloudsOf(1)) EXPECT_FALSE(cloud->WasTapped());
    // The one cue belongs to the tap on round 0.
    EXPECT_EQ(TimesOf("clouds_correct").size(), 1u);
}

// --- One cloud --------------------------------------------------------------------------------------

TEST_F(CloudsGameTest, ALitCloudAlwaysSpeaksAndACloudAtRestSwitchedOffStartsNoTween) {
    Build();
    StartPlaying();
    game->StopGame();  // the cycle keeps out of the way
    h.RunFor(2);
    h.ClearCues();
    for (Cloud* cloud : CloudsOf(0)) {
        SCOPED_TRACE(cloud->letter);
        // The cloud must really be at rest first, because the next call checks that switching off
        // an unlit cloud has nothing to animate.
        ASSERT_EQ(cloud->transform()->localScale(), cloud->initialScale);
        cloud->ToggleOnState(false, false);
        EXPECT_FALSE(engine::Tween::IsTweening(cloud->gameObject()));
        cloud->ToggleOnState(true, false);
        // The letter is spoken inside the call, before any frame has run.
        EXPECT_EQ(h.Cues().back(), cloud->letter + "_letter_sound1");
        // Lighting up takes 0.4 s and ends 0.1 larger with the glow fully visible; one frame is
        // added for the last tween step.
        h.RunFor(0.4 + FRAME);
        EXPECT_NEAR(cloud->transform()->localScale().x, cloud->initialScale.x + 0.1f, 1e-4);
        EXPECT_NEAR(cloud->cloudGlow.get()->color.a, 1, 1e-4);
        // The cloud goes back by itself: a further 1.4 s and two frames later it has its initial
        // scale again and no glow, without being switched off.
        h.RunFor(0.6 + 0.8 + 2 * FRAME);
        EXPECT_EQ(cloud->transform()->localScale(), cloud->initialScale);
        EXPECT_NEAR(cloud->cloudGlow.get()->color.a, 0, 1e-4);
    }
    const size_t cues = h.Cues().size();
    // The second argument says that the cloud was just tapped; it lights up but stays silent.
    CloudsOf(0)[0]->ToggleOnState(true, true);
    EXPECT_EQ(h.Cues().size(), cues) << "a lit cloud that was just tapped says nothing";
}

TEST_F(CloudsGameTest, ATapWhileTheCycleIsPausedLeavesTheTapAreaOn) {
    Build();
    StartPlaying();
    // Pauses the cycle by hand, as a choice does, but without any cloud having been chosen.
    CloudRound::SetIsRunning(false);
    Cloud* cloud = Wrong(0)[0];
    Tap(cloud);
    // A refused tap must leave no trace. If it switched the collider off, the cloud could not be
    // chosen once the cycle runs again.
    EXPECT_TRUE(cloud->hitCollider.get()->enabled());
    EXPECT_EQ(cloud->characterGo.get(), nullptr);
    CloudRound::SetIsRunning(true);
    // The same cloud accepts the tap now, which shows that the first one did not use it up.
    Tap(cloud);
    EXPECT_FALSE(cloud->hitCollider.get()->enabled());
    EXPECT_NE(cloud->characterGo.get(), nullptr);
}

TEST_F(CloudsGameTest, TheRightCharacterRisesAndWavesAWrongOnePeeksAndShrugs) {
    struct Case {
        bool right;
        Vector3 end;
        std::string clip;
        const char* effect;
    };
    // Both characters end 0.5 behind the cloud, the right one twice as high: 0.9 against 0.45, so
    // the wrong one only looks over the edge.
    for (const Case& c : {Case{true, {0, 0.9f, 0.5f}, Cloud::CLIP_WAVE, "Rainbow"},
                          Case{false, {0, 0.45f, 0.5f}, Cloud::CLIP_WRONG, "Lightning"}}) {
        SCOPED_TRACE(c.right ? "right" : "wrong");
        Build();
        StartPlaying();
        Cloud* cloud = c.right ? Right(0) : Wrong(0)[0];
        Tap(cloud);
        GameObject* character = cloud->characterGo.get();
        ASSERT_NE(character, nullptr);
        EXPECT_EQ(character->transform()->parent(), cloud->transform());
        EXPECT_EQ(character->transform()->localScale(), (Vector3{1.3f, 1.3f, 1.3f}));
        EXPECT_EQ(character->transform()->localRotation(), engine::Quaternion::identity())
            << "facing the viewer";
        // The rise takes 0.8 s; two frames are added so that the final position has been set and
        // the clip after it has started.
        h.RunFor(0.8 + 2 * FRAME);
        const Vector3 at = character->transform()->localPosition();
        EXPECT_NEAR(at.x, c.end.x, 1e-4);
        EXPECT_NEAR(at.y, c.end.y, 1e-4);
        EXPECT_NEAR(at.z, c.end.z, 1e-4);
        EXPECT_TRUE(cloud->characterAnimation.get()->IsPlaying("character_" + cloud->letter + c.clip));
        // The rainbow or the lightning has come, and the letter shows (0.3 + 0.6 s after the tap).
        h.RunFor(0.2);
        GameObject* effect =
            (c.right ? cloud->rainbowAnimator : cloud->lightningAnimator).get()->gameObject();
        EXPECT_TRUE(effect->activeSelf());
        EXPECT_EQ((c.right ? cloud->rainbowAnimator : cloud->lightningAnimator).get()->currentState(),
                  "Show");
        // Both outcomes show the letter. A wrong choice also swaps the normal cloud for the dark
        // one, while the right cloud keeps its normal picture.
        EXPECT_NEAR(cloud->cloudLetter.get()->color.a, 1, 1e-3);
        EXPECT_NEAR(cloud->cloudDark.get()->color.a, c.right ? 0 : 1, 1e-3);
        EXPECT_NEAR(cloud->cloudNormal.get()->color.a, c.right ? 1 : 0, 1e-3);
        // Clears the scene, the cues and the running flag so that the second case can build from
        // nothing.
        for (GameObject* root : GameObject::AllRoots()) engine::Object::Destroy(root);
        h.RunFrames(1);
        h.ClearCues();
        CloudRound::SetIsRunning(false);
    }
}

TEST_F(CloudsGameTest, AfterTheLastRoundTheCharacterComesInFrontThenIsHidden) {
    Build();
    StartPlaying();
    WinRound(0);
    WinRound(1);
    Cloud* cloud = Right(2);
    Tap(cloud);
    ASSERT_TRUE(h.RunUntil([&] { return !completeTimes.empty(); }, 3));
    // Both delays below are counted from the end of the game, not from the tap.
    const double end = h.Now();
    GameObject* character = cloud->characterGo.get();
    ASSERT_NE(character, nullptr);
    EXPECT_TRUE(cloud->characterAnimation.get()->IsPlaying("character_b@jump_off_cloud"));
    // Stops two frames short of the swap; the next run of four frames ends two frames after it, so
    // the change is pinned to within those frames.
    h.RunFor(game->characterSwapDepthDelay - 2 * FRAME);
    EXPECT_NEAR(character->transform()->localPosition().z, 0.5f, 1e-4);
    EXPECT_GT(cloud->cloudNormal.get()->sortingOrder, 0);
    h.RunFor(4 * FRAME);
    // The camera is at z = −10, so going from 0.5 to −5 brings the character from behind the cloud
    // to in front of it. The cloud's pictures drop below zero in sorting order at the same time,
    // so that they no longer cover it.
    EXPECT_NEAR(character->transform()->localPosition().z, -5, 1e-4);
    for (auto* r :
         {cloud->cloudNormal.get(), cloud->cloudGlow.get(), cloud->cloudDark.get(), cloud->cloudLetter.get()})
        EXPECT_LT(r->sortingOrder, 0) << r->gameObject()->name();
    EXPECT_EQ(cloud->rainbowAnimator.get()->GetComponent<engine::SpriteRenderer>()->sortingOrder, -10);
    EXPECT_TRUE(character->activeSelf());
    // Runs only the remainder of the delay: the time already spent since the end is subtracted,
    // and two frames are added.
    h.RunFor(game->characterJumpDownDelay - (h.Now() - end) + 2 * FRAME);
    EXPECT_FALSE(character->activeSelf());
}

TEST_F(CloudsGameTest, BetweenRoundsTheRightCharacterJumpsOffTheScreenAndIsGone) {
    Build();
    StartPlaying();
    Cloud* cloud = Right(0);
    Tap(cloud);
    // The round ends 2 s after the choice, and the jump clip starts then.
    h.RunFor(2 + FRAME * 2);  // the round ends
    GameObject* character = cloud->characterGo.get();
    ASSERT_NE(character, nullptr);
    EXPECT_TRUE(cloud->characterAnimation.get()->IsPlaying("character_b@jump_offscreen"));
    // The height before the jump; the clip has begun, but the movement waits for
    // characterJumpDelay.
    const float startY = character->transform()->localPosition().y;
    // Half way through the movement the character must have risen by more than a unit and must
    // still exist; the second half ends with its removal.
    h.RunFor(game->characterJumpDelay + game->characterJumpDuration / 2);
    EXPECT_GT(character->transform()->localPosition().y, startY + 1);
    h.RunFor(game->characterJumpDuration / 2 + 3 * FRAME);
    EXPECT_EQ(cloud->characterGo.get(), nullptr) << "destroyed at the top of its jump";
}

// --- Bad data ---------------------------------------------------------------------------------------

TEST_F(CloudsGameTest, AShortConfigurationIsNamedAndTheRoundsPlayWithWhatItHas) {
    // Nine letters instead of 18: round 0 is complete, round 1 has the pair (i j) and a lone "k",
    // and round 2 has none.
    Globals::Config = Parse(R"({"clouds": {"b": ["c","d","e","f","g","h", "i","j","k"]}})");
    Build();
    EXPECT_TRUE(h.HasLog(LogLevel::Error, "[GameClouds] The clouds configuration for 'b' has 9 letters"));
    EXPECT_EQ(readyCount, 1);
    StartPlaying();
    WinRound(0);
    // Round 1 has two pairs, one of them a single letter: every draw still gives "b" a cloud.
    std::set<std::string> letters;
    // A round short of letters leaves the spare clouds inactive, so only active ones are read.
    for (Cloud* cloud : CloudsOf(1))
        if (cloud->gameObject()->activeSelf()) letters.insert(cloud->letter);
    EXPECT_TRUE(letters.count("b"));
    WinRound(1);
    // Round 2 has no letters but the game's: one cloud, the right one.
    int active = 0;
    for (Cloud* cloud : CloudsOf(2)) active += cloud->gameObject()->activeSelf() ? 1 : 0;
    // Even with no distractors the game's letter gets its cloud, so the last round can still be
    // won and the game completes.
    EXPECT_EQ(active, 1);
    Tap(Right(2));
    EXPECT_TRUE(h.RunUntil([&] { return !completeTimes.empty(); }, 3));
}

TEST_F(CloudsGameTest, AMissingPictureOrCharacterIsNamedAndTheRoundStillPlays) {
    // Undoes part of SetUp before the scene is built: "b" loses its character and all letters lose
    // their pictures.
    engine::Resources::UnregisterTemplate(Cloud::CHARACTER_FOLDER + "b");
    engine::Resources::UnregisterSpriteProvider(LETTER_FOLDER);
    Build();
    StartPlaying();
    EXPECT_TRUE(h.HasLog(LogLevel::Error, "[Cloud] No character template for 'b'"));
    EXPECT_TRUE(h.HasLog(LogLevel::Error, "[Cloud] No letter picture for 'b'"));
    WinRound(0);
    // The round goes through its normal steps without the character: the correct sound, the
    // level-up, and the next round lighting up inside WinRound.
    EXPECT_EQ(TimesOf("clouds_correct").size(), 1u);
    EXPECT_EQ(TimesOf("clouds_level_up").size(), 1u);
}

TEST_F(CloudsGameTest, AMissingIntroLineIsOneWarningAndRoundZeroStillStarts) {
    // Removed before Build, so the game finds no intro line when it wants to play it.
    h.RemoveCue("b_start_clouds");
    Build();
    StartPlaying();
    EXPECT_EQ(h.LogCount(LogLevel::Warning, "b_start_clouds"), 1u);
    // With no line to wait for, its 1 s drops out: 1.1 s slide and 1 s for the camera, instead of
    // 3.1 s in all.
    EXPECT_NEAR(LitTimes().front().first, 1.1 + 1, 3 * FRAME);
}

}  // namespace
