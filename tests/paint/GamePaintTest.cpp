// The paint game's rules, on a small hand-built game: its pictures and rectangle, the letter
// repeating while the finger is down, completion at the threshold, the reveal, the gallery copy,
// and the way out.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/Globals.h"
#include "core/SaveGameData.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/JsonValue.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/UserFiles.h"
#include "engine/render/Animation.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "paint/AnimatorPaintSounds.h"
#include "paint/GamePaint.h"
#include "paint/PaintCanvas.h"
#include "paint/PaintCanvasIsMask.h"
#include "paint/PaintCanvasTargetArea.h"
#include "paint/PaintGallery.h"
#include "paint/PaintTestSupport.h"
#include "platform/sdl/TexturePng.h"
#include "support/Harness.h"

using engine::GameObject;
using Marrowind::Paint::PaintCanvas;
using Marrowind::Paint::PaintCanvasTargetArea;
using namespace paint_test;

namespace {

// The canvas is kept small enough to reason about pixel by pixel. The rectangles in the config and
// the "20 x 10" in an expected error both depend on these sizes.
constexpr int W = 20, H = 10;
const std::string PICTURES = "Textures/paint_images/";

engine::JsonValue Parse(const std::string& text) {
    return engine::JsonValue::Parse(text).value();
}

/// Files in the gallery folder of `home`.
std::vector<std::filesystem::path> GalleryFiles(const std::filesystem::path& home) {
    std::vector<std::filesystem::path> out;
    // With an error code, a missing folder gives an empty list instead of an exception. The
    // gallery test needs that, as it polls before the first picture is saved.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(home / "gallery", ec))
        out.push_back(entry.path());
    return out;
}

class GamePaintTest : public ::testing::Test {
protected:
    // Config, saved data and pictures are in place before any test builds the game, because Init
    // looks up the letter's rectangle and pictures.
    void SetUp() override {
        Globals::Config = Parse(R"({"paint": {"b": [2, 2, 9, 4], "c": [0, 0, 19, 9]}})");
        saved = std::make_unique<SaveGameData>();
        saved->Init();
        // The source is a function rather than a copy, so tests can change saved while the game
        // runs and see the new setting take effect.
        Globals::SetSavedDataSource([this] { return saved.get(); });
        // Pictures the size of the canvas: a green colour picture and a dark outline.
        engine::Resources::RegisterTextureProvider(
            PICTURES, [](const std::string& path) -> engine::TexturePtr {
                if (path.find("_z") != std::string::npos) return nullptr;  // a letter without pictures
                const bool outline = path.find("outline") != std::string::npos;
                auto t = Canvas(W, H, outline ? engine::Color32{} : engine::Color32{0, 200, 0, 255});
                // The outline is transparent except for this one corner pixel, which the gallery
                // test uses to tell outline from colour.
                if (outline) t->SetPixel32(0, 0, {20, 20, 20, 255});
                return t;
            });
        // Both lengths feed the timings in the tests. The completion line must end before the
        // closing pause begins, and the letter's 0.5 s fits within the 2 s repeat.
        h.SetCueLength("b_picture_complete_sound", 2.0);
        h.SetCueLength("b_letter_sound1", 0.5);
    }
    void TearDown() override {
        // The texture provider is registered globally, so leaving it would let it answer picture
        // lookups in later tests.
        engine::Resources::UnregisterTextureProvider(PICTURES);
        Globals::Reset();
    }

    // Everything is created and linked between BeginBuild and EndBuild. The frame carries the
    // game, its animation and its animator, while the sprites, canvas and particles are its
    // children.
    void Build() {
        auto& e = h.engine();
        e.BeginBuild();
        GameObject* frame = GameObject::Create("PictureFrame");
        auto* animation = frame->AddComponent<engine::Animation>();
        animation->playAutomatically = false;
        animation->AddClip(std::make_shared<engine::AnimationClip>("hold", 1.0f));
        animation->AddClip(std::make_shared<engine::AnimationClip>("throw", 0.5f));
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->parameters = {
            {GamePaint::THROW_TRIGGER, engine::AnimatorControllerParameterType::Trigger}};
        controller->states = {{"Hold", "hold", ""}, {"Throw", "throw", ""}};
        // The empty source name lets the throw start without naming a state to leave; the trigger
        // is its only condition.
        controller->transitions = {
            {"", "Throw", {{engine::AnimatorConditionMode::If, GamePaint::THROW_TRIGGER}}}};
        animator = frame->AddComponent<engine::Animator>();
        animator->SetController(controller);
        game = frame->AddComponent<GamePaint>();
        game->id = 2;
        // The delay is longer than the 0.5 s throw clip, so the tests can tell that the way out
        // waits for the delay and not for the end of the clip.
        game->transitionOutDelay = 1.2f;
        game->paintingLetterSoundDelay = 2;
        game->soundNameFrameUp = "frame_up";

        auto sprite = [&](const char* name, int order) {
            auto* r = GameObject::Create(name, frame->transform())->AddComponent<engine::SpriteRenderer>();
            r->sortingOrder = order;
            return r;
        };
        game->colorSpriteRenderer = sprite("Colour", 1);
        game->revealSpriteRenderer = sprite("Reveal", 2);
        game->outlineSpriteRenderer = sprite("Outline", 3);

        GameObject* canvasGo = GameObject::Create("Canvas", frame->transform());
        canvas = canvasGo->AddComponent<PaintCanvas>();
        canvas->width = W;
        canvas->height = H;
        // A one-pixel brush makes coverage exact: each stamp fills only the pixel it lands on.
        canvas->brush.brushTexture = SolidBrush(1);
        target = canvasGo->AddComponent<PaintCanvasTargetArea>();
        auto* mask = canvasGo->AddComponent<Marrowind::Paint::PaintCanvasIsMask>();
        // The mask works on the colour picture's renderer, the same one that the game fills in
        // Init.
        mask->revealSpriteRenderer = game->colorSpriteRenderer;
        game->paintCanvas = canvas;
        game->paintTarget = target;

        GameObject* particles = GameObject::Create("Particles", frame->transform());
        // The particles start inactive so that completion can be seen switching them on.
        particles->SetActive(false);
        game->congratsParticles = particles->AddComponent<AnimatorPaintSounds>();  // any component
        // The counters show how often each event fired, which catches a repeated event as well as
        // a missing one.
        game->GameReadyEvent.Add([this] { ++ready; });
        game->GameCompleteStatusEvent.Add([this] { ++statusReports; });
        game->GameCompleteEvent.Add([this] { ++completions; });
        game->TransitionOutCompleteEvent.Add([this] { ++outs; });
        e.EndBuild();
        h.RunFrames(1);
    }
    void Start(const std::string& letter = "b") {
        Build();
        game->Init(letter);
        h.RunFrames(1);
    }
    /// Gives every canvas pixel some coverage.
    void PaintEverything() {
        // With spacing 0, neighbouring pixels are far enough apart to stamp, so each row gets all
        // 20 of its pixels and the ten rows cover the canvas.
        for (int y = 0; y < H; ++y)
            canvas->paintEngine->DrawLineBrush({0, float(y), 0}, {W - 1, float(y), 0}, engine::Color::black(),
                                               0, 1);
    }
    // Raises the canvas's own start and end events without painting anything, so only what the
    // game does in response is exercised.
    void Stroke(double seconds) {
        canvas->PaintStartEvent.Raise();
        h.RunFor(seconds);
        canvas->PaintEndEvent.Raise();
    }

    testing_support::Harness h;
    std::unique_ptr<SaveGameData> saved;
    GamePaint* game = nullptr;
    PaintCanvas* canvas = nullptr;
    PaintCanvasTargetArea* target = nullptr;
    engine::Animator* animator = nullptr;
    int ready = 0, statusReports = 0, completions = 0, outs = 0;
};

TEST_F(GamePaintTest, InitShowsTheLettersPicturesMeasuresItsRectangleAndReportsReady) {
    Start();
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(game->characterLetter, "b");
    ASSERT_NE(game->dynamicColorSprite, nullptr);
    EXPECT_EQ(game->colorSpriteRenderer.get()->sprite.texture, game->dynamicColorSprite->texture());
    EXPECT_EQ(game->outlineSpriteRenderer.get()->sprite.texture, game->dynamicOutlineSprite->texture());
    engine::SpriteRenderer* reveal = game->revealSpriteRenderer.get();
    EXPECT_EQ(reveal->sprite.texture, game->dynamicColorSprite->texture());
    // The reveal shares the colour picture but starts fully transparent and switched off;
    // completion later fades it in.
    EXPECT_EQ(reveal->color, (engine::Color{1, 1, 1, 0}));
    EXPECT_FALSE(reveal->gameObject()->activeSelf());
    EXPECT_EQ(target->rect, (engine::Rect{2, 2, 9, 4}));

    std::vector<int> reports;
    target->PercentCompleteEvent.Add([&](int p) { reports.push_back(p); });
    // The window is long enough for exactly one timed check, which reports 0 because nothing has
    // been painted.
    h.RunFor(1.6);
    EXPECT_EQ(reports, std::vector<int>{0}) << "checking started with Init";
    EXPECT_FALSE(h.HasLog(engine::LogLevel::Error, "[GamePaint]"));
}

TEST_F(GamePaintTest, MissingPicturesAreNamedAndTheGameStillRuns) {
    Start("z");
    EXPECT_TRUE(
        h.HasLog(engine::LogLevel::Error,
                 "[GamePaint] The 'colorSprite' image was not loaded from resources correctly. Check their "
                 "path: Textures/paint_images/glimcolour_z"));
    EXPECT_TRUE(
        h.HasLog(engine::LogLevel::Error,
                 "[GamePaint] The 'outlineSprite' image was not loaded from resources correctly. Check "
                 "their path: Textures/paint_images/glimoutline_z"));
    EXPECT_EQ(ready, 1);
    EXPECT_FALSE(game->colorSpriteRenderer.get()->sprite.valid());
    // The way out must not depend on the pictures; 1.3 s passes the 1.2 s delay.
    game->TransitionOut({});
    h.RunFor(1.3);
    EXPECT_EQ(outs, 1) << "the game can still be left";
}

// An unusable entry yields a rectangle that measures 0 even on a full canvas, so a bad config
// cannot complete the picture. The one reaching outside must give 100: counting all of its 100 ×
// 100 area would leave it near zero, however much was painted.
TEST_F(GamePaintTest, ABadRectangleIsNamedAndMeasuresOnlyWhatLiesOnTheCanvas) {
    struct Case {
        const char* what;
        const char* entry;  // the letter b's value, or nothing
        const char* logged;
        int whenAllPainted;
    };
    for (const Case& c : std::vector<Case>{
             {"absent", nullptr, "'b' is missing", 0},
             {"three numbers", "[1, 2, 3]", "'b' needs four numbers", 0},
             {"not a list", "\"big\"", "'b' needs four numbers", 0},
             {"a text among them", "[1, \"2\", 3, 4]", "'b' has \"2\" where a number belongs", 0},
             {"a negative size", "[1, 2, -3, 4]", "'b' has a negative size", 0},
             {"reaching outside", "[10, 5, 100, 100]", "reaches outside the 20 x 10 canvas", 100},
             {"wholly outside", "[500, 500, 10, 10]", "reaches outside", 0},
         }) {
        Globals::Config = Parse(c.entry ? std::string(R"({"paint": {"b": )") + c.entry + "}}"
                                        : std::string(R"({"paint": {}})"));
        // Clearing first makes sure that a message found below comes from this case and not from
        // an earlier one.
        h.ClearLog();
        const engine::Rect rect = GamePaint::TargetRect("b", W, H);
        EXPECT_TRUE(h.HasLog(engine::LogLevel::Error, c.logged)) << c.what;
        EXPECT_TRUE(h.HasLog(engine::LogLevel::Error, "letter 'b'")) << c.what;
        // With a fully painted canvas behind it, what it measures.
        Build();
        PaintEverything();
        target->rect = rect;
        EXPECT_EQ(target->CalculatePaintPercent(), c.whenAllPainted) << c.what;
        // Each round builds a whole new frame, so the old objects are removed at once to keep them
        // from running alongside the next.
        for (GameObject* root : GameObject::AllRoots()) engine::Object::DestroyImmediate(root);
        h.RunFrames(1);
    }
}

TEST_F(GamePaintTest, NinetyPercentCompletesAndEightyNineDoesNot) {
    Start();
    // The percentage is raised by hand, which tests the threshold apart from the measuring. 90
    // itself counts as complete.
    target->PercentCompleteEvent.Raise(89);
    EXPECT_FALSE(game->isComplete);
    EXPECT_EQ(h.CueCount("b_picture_complete_sound"), 0u);
    target->PercentCompleteEvent.Raise(90);
    EXPECT_TRUE(game->isComplete);
    EXPECT_EQ(statusReports, 1) << "saved at once";
    EXPECT_EQ(h.CueCount("b_picture_complete_sound"), 1u);
    EXPECT_TRUE(game->congratsParticles.get()->gameObject()->activeSelf());
    engine::SpriteRenderer* reveal = game->revealSpriteRenderer.get();
    EXPECT_TRUE(reveal->gameObject()->activeSelf());
    // Halfway through the fade the alpha should be near 0.5; the wide bounds leave room for frame
    // timing.
    h.RunFor(0.15);
    EXPECT_GT(reveal->color.a, 0.3f);
    EXPECT_LT(reveal->color.a, 1.0f);
    h.RunFor(0.2);
    EXPECT_FLOAT_EQ(reveal->color.a, 1.0f) << "faded in over 0.3 s";

    // A second report changes nothing; completion comes pauseAtEnd after the line ends.
    target->PercentCompleteEvent.Raise(100);
    EXPECT_EQ(h.CueCount("b_picture_complete_sound"), 1u);
    EXPECT_EQ(statusReports, 1);
    // This brings the time since completion to 2.9 s: the 2 s line plus 0.9 s of the pause. The
    // event then has to come within the next 0.2 s.
    h.RunFor(2.0 - 0.35 + 0.9);
    EXPECT_EQ(completions, 0);
    h.RunFor(0.2);
    EXPECT_EQ(completions, 1);
}

TEST_F(GamePaintTest, TheLetterRepeatsWhileTheFingerIsDownOnlyWhenPaintSoundsAreOn) {
    Start();
    Stroke(4.5);  // plays at 0, 2 and 4 s
    EXPECT_EQ(h.CueCount("b_letter_sound1"), 3u);
    h.RunFor(3);
    EXPECT_EQ(h.CueCount("b_letter_sound1"), 3u) << "nothing after the lift";

    // The saved setting is a number here, with 0 for off and 1 for on.
    saved->SetPlayPaintSounds(0);
    h.ClearCues();
    Stroke(3);
    EXPECT_TRUE(h.Cues().empty()) << "silent with the setting off";

    // The setting and the letter-mode word are read when used: changed now, heard now.
    saved->SetPlayPaintSounds(1);
    // Switching to letter names changes the cue from b_letter_sound1 to b_letter_name1, so the
    // count below starts at zero.
    saved->SetHearLetterNames(true);
    Stroke(0.5);
    EXPECT_EQ(h.CueCount("b_letter_name1"), 1u);
    canvas->PaintStartEvent.Raise();
    h.RunFor(1);
    // The second stroke has played once at its start. The setting goes off after 1 s, ahead of the
    // repeat due at 2 s, so the total stays at 2.
    saved->SetPlayPaintSounds(0);
    h.RunFor(3);
    canvas->PaintEndEvent.Raise();
    EXPECT_EQ(h.CueCount("b_letter_name1"), 2u) << "turned off mid-stroke: no more repeats";
}

TEST_F(GamePaintTest, CompletionWhileTheFingerIsDownKeepsTheLetterGoingUntilTheLift) {
    Start();
    canvas->PaintStartEvent.Raise();
    h.RunFor(1);
    PaintEverything();
    // Calling the check directly measures the canvas at a known moment instead of waiting for the
    // timer.
    target->OnPaintEnd();  // the timed check, with the finger still down
    EXPECT_TRUE(game->isComplete);
    // The stroke is now 3 s old: the letter played at 0 and 2 s, and the next is not due until 4
    // s.
    h.RunFor(2);
    EXPECT_EQ(h.CueCount("b_letter_sound1"), 2u) << "still repeating, over the completion line";
    canvas->PaintEndEvent.Raise();
    h.RunFor(3);
    EXPECT_EQ(h.CueCount("b_letter_sound1"), 2u);
    // Later strokes start no sound.
    Stroke(1);
    EXPECT_EQ(h.CueCount("b_letter_sound1"), 2u);
}

TEST_F(GamePaintTest, DisablingStopsTheChecksButKeepsACompletion) {
    Start();
    std::vector<int> reports;
    target->PercentCompleteEvent.Add([&](int p) { reports.push_back(p); });
    // Disabled right after Init, before the first timed check is due. The 4 s that follow would
    // otherwise hold at least one report.
    game->SetEnabled(false);
    h.RunFor(4);
    EXPECT_TRUE(reports.empty()) << "no timed checks";
    game->SetEnabled(true);
    target->PercentCompleteEvent.Raise(95);
    EXPECT_TRUE(game->isComplete);
    // Disabling again after completion must not reset the flag, or the picture could be completed
    // a second time.
    game->SetEnabled(false);
    EXPECT_TRUE(game->isComplete);
}

TEST_F(GamePaintTest, ACompletedPictureGoesIntoTheGalleryAsTheChildSawIt) {
    // The folder and the PNG support must both be in place before completion, since that is when
    // the picture is saved.
    engine::UserFiles::SetFolder(h.tempDir());
    sdl::TexturePng::Install();
    Start();
    canvas->paintEngine->DrawLineBrush({3, 3, 0}, {3, 3, 0}, engine::Color::black(), 5, 1);
    PaintEverything();
    target->OnPaintEnd();
    ASSERT_TRUE(game->isComplete);
    canvas->paintEngine->DrawLineBrush({0, 0, 0}, {0, 0, 0}, engine::Color::black(), 0, 1);  // later strokes
    // The file may appear some frames after completion, so the test polls for up to a second. The
    // extra frames that follow give an unwanted second file the chance to show up.
    ASSERT_TRUE(h.RunUntil([&] { return !GalleryFiles(h.tempDir()).empty(); }, 1));
    h.RunFrames(5);
    const auto files = GalleryFiles(h.tempDir());
    ASSERT_EQ(files.size(), 1u);
    const std::string name = files[0].filename().string();
    // rfind with position 0 can only match at the very start, which makes this a check that the
    // name begins with the letter.
    EXPECT_EQ(name.rfind("b-", 0), 0u) << name;
    EXPECT_EQ(files[0].extension(), ".png");
    EXPECT_FALSE(h.HasLog(engine::LogLevel::Warning, "[PaintGallery]"));

    // Composed as shown: green where painted, the dark outline over it, white paper elsewhere.
    auto coverage = Canvas(W, H);
    // The coverage is black, yet no black is expected in the result: only its alpha decides where
    // the colour picture shows.
    coverage->SetPixel32(5, 5, {0, 0, 0, 255});
    coverage->SetPixel32(0, 0, {0, 0, 0, 255});
    auto picture = PaintGallery::Compose(game->dynamicColorSprite->texture().get(), *coverage,
                                         game->dynamicOutlineSprite->texture().get(), engine::Color::white());
    EXPECT_EQ(picture->GetPixel32(5, 5), (engine::Color32{0, 200, 0, 255}));
    EXPECT_EQ(picture->GetPixel32(6, 5), (engine::Color32{255, 255, 255, 255}));
    // This pixel is both painted and outlined, so it proves that the outline is laid on last.
    EXPECT_EQ(picture->GetPixel32(0, 0), (engine::Color32{20, 20, 20, 255}));
}

TEST_F(GamePaintTest, WithoutAPlaceForTheGalleryTheGameStillCompletes) {
    Start();
    PaintEverything();
    target->OnPaintEnd();
    EXPECT_TRUE(game->isComplete);
    // This test sets no gallery folder. The failed save is only a warning, and neither the status
    // report nor the later completion waits for it.
    EXPECT_TRUE(h.HasLog(engine::LogLevel::Warning, "[PaintGallery]"));
    EXPECT_EQ(statusReports, 1);
    h.RunFor(4);
    EXPECT_EQ(completions, 1);
}

TEST_F(GamePaintTest, LeavingThrowsTheFrameAndEndsTheWayOutAfterItsDelay) {
    Start();
    // The animator needs a few frames to settle in its first state before the throw can be seen as
    // a change.
    h.RunFrames(2);
    EXPECT_EQ(animator->currentState(), "Hold");
    game->StopGame();
    game->TransitionOut({});
    // The cue plays within the call itself, while the animator acts on the trigger only in the
    // next frame.
    EXPECT_EQ(h.CueCount("frame_up"), 1u);
    h.RunFrames(1);
    EXPECT_EQ(animator->currentState(), "Throw");
    // About 1.1 s is still short of the 1.2 s delay; the further 0.15 s takes it past.
    h.RunFor(1.1);
    EXPECT_EQ(outs, 0);
    h.RunFor(0.15);
    EXPECT_EQ(outs, 1);
}

TEST(AnimatorPaintSoundsTest, FrameClipEventsPlayTheFramesCues) {
    testing_support::Harness h;
    GameObject* frame = GameObject::Create("Frame");
    auto* sounds = frame->AddComponent<AnimatorPaintSounds>();
    sounds->soundNameDown = "frame_down";
    sounds->soundNameUp = "frame_up";
    auto* animation = frame->AddComponent<engine::Animation>();
    auto clip = std::make_shared<engine::AnimationClip>("down", 1.0f);
    clip->AddEvent({0.1f, "PlayDownSound"});
    clip->AddEvent({0.5f, "PlayCatchSound"});  // no character manager here: nothing
    clip->AddEvent({0.9f, "PlayUpSound"});
    animation->clip = clip;
    animation->Play();
    // Running 1.2 s passes the end of the 1 s clip, so all three events have had their turn.
    h.RunFor(1.2);
    // Comparing the whole list checks the order too, and shows that the catch event in the middle
    // played nothing.
    EXPECT_EQ(h.Cues(), (std::vector<std::string>{"frame_down", "frame_up"}));
    EXPECT_FALSE(h.HasLog(engine::LogLevel::Warning, "[Animation]"));
}

}  // namespace
