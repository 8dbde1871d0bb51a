// The title screen: its animation in and out with their timings, when the buttons can be touched,
// the pulsing play buttons, the long press of the parents button, and the dispatch of a mode.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameTransitionManager.h"
#include "core/Manager.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Texture.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/Harness.h"
#include "support/PointerWorld.h"
#include "ui/TitleScreen.h"

using testing_support::Harness;

namespace {

// Runs a title screen built in code through simulated time and compares it with a timetable. The
// fixture assembles the screen on the pointer world's canvas and notes when it was enabled; the
// tests advance to offsets from that moment and read scales, alphas, raycast targets, cues and the
// recorded events. Presses arrive either as pointer taps, which need touchable buttons, or as
// direct calls of the click handlers, which do not. Because time moves in frames, checks sit a
// frame or two to either side of an expected moment.
constexpr double FRAME = 1.0 / 60;
// The fixture copies this into the screen, and ALL_IN is derived from it: 0.5 + 1.0 + 0.5 makes
// 2.0 s.
constexpr float DURATION_IN = 0.5f;
/// The buttons become touchable 1.5 s + durationIn after the screen is enabled.
constexpr double ALL_IN = 0.5 + 1.0 + DURATION_IN;
/// The mode is dispatched durationOut + durationOutRandom after a play press.
constexpr double OUT_TIME = 0.4 + 0.2;

// These centres both place the buttons and aim the taps. Elements are 120 pixels wide, so this one
// spans x from 240 to 360 and the song button from 540 to 660, and a tap can reach only one of
// them.
const engine::Vector2 GAME_AT{300, 200};
const engine::Vector2 SONG_AT{600, 200};

class TitleScreenTest : public ::testing::Test {
protected:
    TitleScreenTest() {
        // Serves the logo's picture from memory, under the name given to logoZorbly below. Its 300
        // by 120 pixels differ from the 120 by 120 that Element sets, so a test can tell that the
        // screen resized the logo.
        engine::Resources::RegisterTextureProvider("Textures/TitleScreenTest", [](const std::string&) {
            return std::make_shared<engine::Texture>(300, 120);
        });

        // The pointer world's canvas is made outside the build: it lays itself out to the screen
        // when enabled, and the elements below are placed in screen pixels.
        engine::GameObject* canvasGo = world.canvas->gameObject();

        // All durations, sounds and buttons are assigned before EndBuild, and enabledAt is read
        // directly after it, so the timetable is measured from the end of the build.
        engine::Engine::Current().BeginBuild();
        engine::GameObject* managerGo = engine::GameObject::Create("Manager");
        managerGo->AddComponent<GameTransitionManager>();
        manager = managerGo->AddComponent<Manager>();

        engine::GameObject* screenGo =
            engine::GameObject::Create<engine::RectTransform>("Title", canvasGo->transform());
        title = screenGo->AddComponent<TitleScreen>();
        title->durationIn = DURATION_IN;
        // Together with the next value this makes the 0.6 s of OUT_TIME; change them together.
        title->durationOut = 0.4f;
        title->durationOutRandom = 0.2f;
        title->soundPop = "pop";
        title->soundMenuPlayBtn = "play";
        title->soundMenuSingBtn = "sing";
        title->soundMenuInit = "intro";
        title->soundMenuItemAppear = "appear";
        title->logoZorbly = "TitleScreenTest";
        title->logoDynamic = Element("Logo", {640, 600})->AddComponent<engine::Image>();
        title->btnGame = ButtonAt("Game", GAME_AT);
        title->btnSong = ButtonAt("Song", SONG_AT);
        title->btnParents = ButtonAt("Parents", {900, 200});
        title->btnTrailer = ButtonAt("Trailer", {1100, 200});
        title->btnPlayV1 = ButtonAt("Spare", {640, 100});
        // Only the two play buttons are wired to handlers. The long press is tested by calling the
        // press and release methods directly.
        title->btnGame.get()->onClick.Add(title, &TitleScreen::OnClickGame);
        title->btnSong.get()->onClick.Add(title, &TitleScreen::OnClickSong);
        title->characterA = engine::GameObject::Create("CharacterA");
        title->buttonCharacterA = engine::GameObject::Create("TapA");
        title->characterAStartPos = {1, 2, 3};
        engine::Engine::Current().EndBuild();

        enabledAt = h.Now();
        // Records both the mode and the moment, so a test can check that a dispatch came once,
        // with the right mode and on time.
        title->PlayClickEvent.Add([this](Enums::GameState mode) {
            dispatched.push_back(mode);
            dispatchedAt = h.Now();
        });
        title->ParentsClickEvent.Add([this] { ++parentsOpened; });
    }
    // The provider is registered under a fixed path outside the fixture, so it has to be taken
    // back before the next test registers it again.
    ~TitleScreenTest() override { engine::Resources::UnregisterTextureProvider("Textures/TitleScreenTest"); }

    // The element becomes a child of the title, so title must be set before the first call.
    engine::GameObject* Element(const char* name, engine::Vector2 at) {
        engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>(name, title->transform());
        auto* rect = static_cast<engine::RectTransform*>(go->transform());
        rect->SetSizeDelta({120, 120});
        rect->SetPosition({at.x, at.y, 0});
        return go;
    }
    engine::Button* ButtonAt(const char* name, engine::Vector2 at) {
        engine::GameObject* go = Element(name, at);
        go->AddComponent<engine::Image>();
        return go->AddComponent<engine::Button>();
    }
    // Runs only the time still missing up to the target. Measuring from a fixed start keeps frame
    // rounding from adding up over several waits: after a wait until 0.5 s, asking for 2.0 s runs
    // about 1.5 s more. The target must not already have passed.
    void RunUntilSince(double since, double seconds) { h.RunFor(since + seconds - h.Now()); }
    /// Seconds after `since` at which the cue started.
    std::vector<double> CueTimes(const std::string& cue, double since) const {
        std::vector<double> out;
        // A cue can be requested with a delay, so the delay is added to the event's time to get
        // the moment it starts. Events of other kinds for the same cue are skipped.
        for (const auto& e : h.CueEvents())
            if (e.kind == engine::CueEvent::Kind::Played && e.cue == cue)
                out.push_back(e.time + e.delay - since);
        return out;
    }
    // The screen locks its buttons through the image's raycast target, not the button's
    // interactable flag, so that is what has to be read.
    bool Touchable(engine::Button* b) const { return b->GetComponent<engine::Image>()->raycastTarget; }
    float ScaleX(const engine::Component* c) const { return c->transform()->localScale().x; }

    Harness h;
    // Takes the harness in its initializer and so must stay declared after it.
    testing_support::PointerWorld world{h, {.camera = false}};
    Manager* manager = nullptr;
    TitleScreen* title = nullptr;
    double enabledAt = 0;
    std::vector<Enums::GameState> dispatched;
    // Negative until the first dispatch, so it cannot be mistaken for a real time.
    double dispatchedAt = -1;
    int parentsOpened = 0;
};

TEST_F(TitleScreenTest, CreationPlacesTheLogoAtItsPictureSize) {
    auto* logo = static_cast<engine::RectTransform*>(title->logoDynamic.get()->transform());
    EXPECT_EQ(logo->localPosition(), (engine::Vector3{0, 390, 0}));
    EXPECT_EQ(logo->sizeDelta(), (engine::Vector2{300, 120}));
    // Six matches the logo and the five buttons made by the fixture. The assertion stops the test
    // here if the list is shorter, before the indexing below could run past its end.
    ASSERT_EQ(title->animatedElements.size(), 6u);
    EXPECT_EQ(title->animatedElements[0].get(), logo);
    EXPECT_EQ(title->animatedElements[2].get()->gameObject(), title->btnGame.get()->gameObject());
}

TEST_F(TitleScreenTest, EveryAnimationInFollowsTheSameTimetable) {
    // The second pass repeats the checks after the screen was disabled and enabled again. It takes
    // a new starting time and clears the cues, so whatever the first pass left in scales, alphas
    // or touchability would show.
    for (int enabling = 0; enabling < 2; ++enabling) {
        SCOPED_TRACE(enabling == 0 ? "at launch" : "after coming back");
        const double since = h.Now();
        h.ClearCues();
        EXPECT_EQ(ScaleX(title->logoDynamic.get()), 0);
        EXPECT_FALSE(Touchable(title->btnGame.get()));

        RunUntilSince(since, 0.5 - FRAME);
        EXPECT_EQ(ScaleX(title->logoDynamic.get()), 0) << "the logo starts after 0.5 s";
        RunUntilSince(since, ALL_IN - FRAME);
        EXPECT_FALSE(Touchable(title->btnGame.get()));
        // One frame before 2.0 s the logo is practically at full size while the buttons are still
        // locked, so touchability is tied to the end of the timetable and not to the logo.
        EXPECT_GT(ScaleX(title->logoDynamic.get()), 0.99f);
        RunUntilSince(since, ALL_IN + FRAME);
        for (engine::Button* b :
             {title->btnGame.get(), title->btnSong.get(), title->btnParents.get(), title->btnTrailer.get()})
            EXPECT_TRUE(Touchable(b)) << b->name();
        EXPECT_NEAR(title->btnTrailer.get()->GetComponent<engine::Image>()->GetAlpha(), 1, 1e-5);
        EXPECT_EQ(ScaleX(title->btnPlayV1.get()), 0) << "the spare button never comes in";

        const std::vector<double> appear = CueTimes("appear", since);
        const std::vector<double> expected = {0.55, 0.95, 1.15, 1.35, 1.55};
        ASSERT_EQ(appear.size(), expected.size());
        // The tolerance of 1.5 frames is 25 ms. It absorbs rounding to a frame but is far below
        // the 0.2 s between the closest cues, so a neighbouring cue cannot pass for the expected
        // one.
        for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(appear[i], expected[i], 1.5 * FRAME) << i;

        // No frame runs between this and the top of the loop, so the next pass reads its starting
        // time at the very moment of enabling.
        title->EnableScreen(false);
        title->EnableScreen(true);
    }
}

TEST_F(TitleScreenTest, TapsWhileTheButtonsComeInDoNothing) {
    h.RunFor(1.0);
    world.Tap(GAME_AT);
    // Waits longer than the 0.6 s a dispatch would take, so an accepted tap would have shown. This
    // ends at about 1.7 s, still before the buttons unlock at 2.0 s.
    h.RunFor(OUT_TIME + 0.1);
    EXPECT_TRUE(dispatched.empty());
    EXPECT_EQ(h.CueCount("play"), 0u);

    RunUntilSince(enabledAt, ALL_IN + FRAME);
    world.Tap(GAME_AT);
    // A count of exactly one also shows that the early tap made no sound, since the cues were not
    // cleared in between.
    EXPECT_EQ(h.CueCount("pop"), 1u);
    EXPECT_EQ(h.CueCount("play"), 1u);
    world.Tap(SONG_AT);  // the first press made every button untouchable
    h.RunFor(OUT_TIME + 0.1);
    EXPECT_EQ(dispatched, std::vector<Enums::GameState>{Enums::GameState::Interactive});
    EXPECT_EQ(h.CueCount("sing"), 0u);
}

// One play button: which handler to call, the cue it must sound and the mode it must dispatch.
struct PlayCase {
    bool song;
    const char* cue;
    Enums::GameState mode;
};

// Adds the parameter to the fixture, so a complete new screen is built for each case.
class TitlePlayTest : public TitleScreenTest, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(TitlePlayTest, PlayPressAnimatesOutThenDispatchesTheMode) {
    const PlayCase& c = GetParam();
    // This is 2.5 s after enabling, when the game button is inside its first pulse, from 2.4 to
    // 3.0 s. The animation out must therefore win over a running pulse.
    RunUntilSince(enabledAt, ALL_IN + 0.5);
    // Calling the handler directly spends no frames on pointer input, so this is the exact moment
    // of the press.
    const double pressed = h.Now();
    if (c.song)
        title->OnClickSong();
    else
        title->OnClickGame();
    EXPECT_FALSE(Touchable(title->btnGame.get()));
    EXPECT_EQ(h.CueCount("pop"), 1u);
    EXPECT_EQ(h.CueCount(c.cue), 1u);

    // Stops two frames short of 0.6 s; the three frames after the check then end one frame past
    // it. The dispatch is thus caught from both sides.
    h.RunFor(OUT_TIME - 2 * FRAME);
    EXPECT_TRUE(dispatched.empty()) << "only after the whole animation out";
    h.RunFor(3 * FRAME);
    EXPECT_EQ(dispatched, std::vector<Enums::GameState>{c.mode});
    EXPECT_NEAR(dispatchedAt - pressed, OUT_TIME, 1.5 * FRAME);
    for (const auto& element : title->animatedElements) {
        // Only x and y shrink to zero; z stays at 1.
        EXPECT_EQ(element.get()->localScale(), (engine::Vector3{0, 0, 1})) << element.get()->name();
        EXPECT_EQ(element.get()->GetComponent<engine::Image>()->GetAlpha(), 0) << element.get()->name();
    }
}

// The generator names the cases by their song flag. Test names must be unique, so a further case
// with the same flag would need another naming.
INSTANTIATE_TEST_SUITE_P(Modes, TitlePlayTest,
                         ::testing::Values(PlayCase{false, "play", Enums::GameState::Interactive},
                                           PlayCase{true, "sing", Enums::GameState::Song}),
                         [](const auto& testInfo) { return testInfo.param.song ? "Song" : "Interactive"; });

TEST_F(TitleScreenTest, PlayButtonsPulseEverySixSecondsUntilAPlayPress) {
    // The first pulse starts at 2.4 s and lasts 0.6 s, with its top halfway at 2.7 s. The song
    // button starts just then, so it still has scale 1, and reaches its own top at 3.0 s, when the
    // game button is back at rest.
    const double firstPulse = ALL_IN + 0.4;
    RunUntilSince(enabledAt, firstPulse + 0.3);
    EXPECT_GT(ScaleX(title->btnGame.get()), 1.08f) << "the game button at the top of its pulse";
    EXPECT_EQ(ScaleX(title->btnSong.get()), 1) << "the song button pulses 0.3 s later";
    RunUntilSince(enabledAt, firstPulse + 0.6);
    EXPECT_GT(ScaleX(title->btnSong.get()), 1.08f);
    EXPECT_NEAR(ScaleX(title->btnGame.get()), 1, 1e-3);
    RunUntilSince(enabledAt, firstPulse + 6.3);
    EXPECT_GT(ScaleX(title->btnGame.get()), 1.08f) << "and again 6 s later";

    title->OnClickGame();  // in the middle of a pulse
    // Longer than the 6 s between pulses, so at least one more pulse would have fallen due if the
    // press had not ended them.
    h.RunFor(10);
    EXPECT_EQ(ScaleX(title->btnGame.get()), 0) << "no pulse brings a button back after the press";
    EXPECT_EQ(ScaleX(title->btnSong.get()), 0);
}

TEST_F(TitleScreenTest, ParentsOpenOnlyAfterAFullHold) {
    title->OnGrownUpsPress();
    h.RunFor(1.9);
    title->OnGrownUpsRelease();
    // Runs past the 2 s at which the hold would have completed, to show that the release cancelled
    // it and did not merely come first.
    h.RunFor(1);
    EXPECT_EQ(parentsOpened, 0);
    EXPECT_EQ(h.CueCount("pop"), 0u);

    title->OnGrownUpsPress();
    h.RunFor(2 + FRAME);
    EXPECT_EQ(parentsOpened, 1);
    EXPECT_EQ(h.CueCount("pop"), 1u);
    // The finger stays down for another 3 s, longer than a second full hold, yet the area must not
    // open again.
    h.RunFor(3);
    title->OnGrownUpsRelease();
    EXPECT_EQ(parentsOpened, 1) << "one hold opens the area once";
}

TEST_F(TitleScreenTest, StartHidesTheSpareButtonAndPlaysTheIntro) {
    h.RunFrames(1);
    EXPECT_FALSE(title->btnPlayV1.get()->gameObject()->activeSelf());
    h.RunFor(1);
    const std::vector<double> intro = CueTimes("intro", enabledAt);
    ASSERT_EQ(intro.size(), 1u);
    // The intro's second is counted from the start in the first frame, not from the enabling,
    // hence the extra frame.
    EXPECT_NEAR(intro[0], 1 + FRAME, 1.5 * FRAME);
}

TEST_F(TitleScreenTest, EnablingPlacesTheCharactersAndDisablingHidesThem) {
    // No frame has run yet, so the position must already be set by the time the build ends.
    EXPECT_EQ(title->characterA.get()->transform()->localPosition(), (engine::Vector3{1, 2, 3}));
    EXPECT_FALSE(title->buttonCharacterA.get()->activeSelf());
    title->EnableScreen(false);
    EXPECT_FALSE(title->characterA.get()->activeSelf());
    EXPECT_FALSE(Touchable(title->btnGame.get()));
}

TEST_F(TitleScreenTest, DevModeSkipsTheAnimationsAndDelays) {
    title->EnableScreen(false);
    // Set while the screen is disabled, so that the enabling on the next line reads it. The first
    // enabling, in the fixture, ran without it.
    manager->DevMode = true;
    title->EnableScreen(true);
    // Checked without running a frame: the elements must be at full size and opaque as soon as
    // enabling returns.
    for (const auto& element : title->animatedElements) {
        EXPECT_EQ(element.get()->localScale(), engine::Vector3::one()) << element.get()->name();
        EXPECT_EQ(element.get()->GetComponent<engine::Image>()->GetAlpha(), 1) << element.get()->name();
    }
    title->OnClickSong();
    // One frame is enough here, against the 0.6 s of a normal press.
    h.RunFrames(1);
    EXPECT_EQ(dispatched, std::vector<Enums::GameState>{Enums::GameState::Song});
}

}  // namespace
