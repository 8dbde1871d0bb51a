// The device and display components on small fixtures: the frame-rate target, staying awake,
// collections by frame, the sprite resolution chosen by screen size and its table, the sky
// stretched to the view, shake detection, the frame-rate readout, render queues, the turning
// sky and timed destruction.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "device/AutoFillSprite.h"
#include "device/ChangeAtlasBasedUponScreen.h"
#include "device/ChangeAtlasQuality.h"
#include "device/DetectShaking.h"
#include "device/FPSDisplay.h"
#include "device/GarbageCollectorTrigger.h"
#include "device/MarrowindSetup.h"
#include "device/RotateSkybox.h"
#include "device/SetRenderQueue.h"
#include "device/StayAwake.h"
#include "device/TargetFPS.h"
#include "device/TimedDestroy.h"
#include "engine/Engine.h"
#include "engine/GC.h"
#include "engine/GameObject.h"
#include "engine/MessageReceiver.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/input/InputFeed.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/Harness.h"

using engine::GameObject;
using engine::LogLevel;
using engine::Vector3;
using Marrowind::ChangeAtlasQuality;
using testing_support::Harness;

namespace {

// ---- Frame rate and staying awake ---------------------------------------------------------

TEST(DeviceTest, FrameRateComponentsSetTheEnginesTargetAtCreation) {
    struct Case {
        const char* what;
        bool setup;  // MarrowindSetup, else TargetFPS
        int asked;
        int expected;
    };
    // The engine starts each case at 45, so a value left alone shows.
    const Case cases[] = {
        {"TargetFPS 30", false, 30, 30},
        {"TargetFPS 60", false, 60, 60},
        {"TargetFPS 0 is clamped", false, 0, 1},
        {"TargetFPS absurd is clamped", false, 100000, 240},
        {"setup 90", true, 90, 90},
        {"setup 60 leaves the rate alone", true, 60, 45},
    };
    // A fresh harness for each row, so neither a rate nor a component is carried over from the row
    // before.
    for (const Case& c : cases) {
        Harness h;
        h.engine().SetTargetFrameRate(45);
        h.engine().BeginBuild();  // as a scene is built: fields set before the creation step
        GameObject* go = GameObject::Create("Device");
        // The component's creation step reads targetFPS. Outside a build it would run inside
        // AddComponent, before this assignment, and see the default instead of the row's value.
        if (c.setup)
            go->AddComponent<Marrowind::MarrowindSetup>()->targetFPS = c.asked;
        else
            go->AddComponent<Marrowind::TargetFPS>()->targetFPS = c.asked;
        // Ending the build runs the creation steps held back so far, so the target is checked at
        // once, before a frame has run. The check after the frame shows that the first frame does
        // not change it again.
        h.engine().EndBuild();
        EXPECT_EQ(h.engine().targetFrameRate(), c.expected) << c.what;
        h.RunFrames(1);
        EXPECT_EQ(h.engine().targetFrameRate(), c.expected) << c.what;
    }
}

TEST(DeviceTest, StayAwakeKeepsTheScreenOnOnceTheSceneStarts) {
    Harness h;
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::Screen::SYSTEM_SETTING);
    GameObject::Create("Device")->AddComponent<Marrowind::StayAwake>();
    // Adding the component is not enough: the setting is made when the scene starts, which takes a
    // frame.
    h.RunFrames(1);
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::Screen::NEVER_SLEEP);
}

// ---- Garbage collection -------------------------------------------------------------------

TEST(DeviceTest, CollectsOnEveryFrameThatIsAMultipleOfTheFrameCount) {
    Harness h;
    std::vector<int> frames;
    // The counter already stands at 1 during the first frame, so one is taken off to number the
    // frames from 0, as the expected list does.
    engine::GC::HookId hook = engine::GC::AddHook([&] { frames.push_back(engine::Time::frameCount() - 1); });
    GameObject::Create("GC")->AddComponent<GarbageCollectorTrigger>()->frameCount = 30;
    // Frame 90 is the 91st, so 90 frames would end just before the last expected collection.
    h.RunFrames(91);  // frames 0 … 90
    // The hook writes into a local vector by reference, so it has to be removed before that vector
    // goes out of scope.
    engine::GC::RemoveHook(hook);
    EXPECT_EQ(frames, (std::vector<int>{0, 30, 60, 90}));
}

// ---- Sprite resolution --------------------------------------------------------------------

/// Sprite folders in the resources: each path a small picture of its own width, so a test can
/// tell which picture it got.
class AtlasFolders {
public:
    // Registers one path with two functions: one makes a texture of the given width and a height
    // of 2, the other lists the path as the provider's single entry. The path is kept so that the
    // destructor can take the provider out again.
    void Add(const std::string& path, int width) {
        engine::Resources::RegisterTextureProvider(
            path, [width](const std::string&) { return std::make_shared<engine::Texture>(width, 2); },
            [path] { return std::vector<std::string>{path}; });
        paths_.push_back(path);
    }
    // Both the providers and the sprite table are static and outlive a test. Without this, a later
    // case would find the pictures of an earlier one and miss its fallback or its empty table.
    ~AtlasFolders() {
        for (const auto& p : paths_) engine::Resources::UnregisterTextureProvider(p);
        ChangeAtlasQuality::spritesDict.clear();
    }

private:
    std::vector<std::string> paths_;
};

// Gives the width of the picture stored under a name, or 0 when the table has no such name. The
// pictures registered in these tests have widths above 0, so 0 can stand for "absent".
int WidthOf(const std::string& name) {
    auto it = ChangeAtlasQuality::spritesDict.find(name);
    return it == ChangeAtlasQuality::spritesDict.end() ? 0 : it->second->texture()->width();
}

TEST(DeviceTest, SmallScreensTakeTheLowResolutionFolder) {
    struct Case {
        int width, height;
        bool lowResolution;
    };
    // The longer side decides, whichever way the screen is turned.
    const Case cases[] = {
        {480, 320, false}, {470, 320, true}, {320, 470, true}, {320, 480, false}, {1280, 800, false}};
    for (const Case& c : cases) {
        Harness h;
        AtlasFolders folders;
        folders.Add("@1x/play", 8);
        folders.Add("@2x/play", 16);
        engine::Screen::SetResolution(c.width, c.height);
        GameObject::Create("Device")->AddComponent<Marrowind::ChangeAtlasBasedUponScreen>();
        h.RunFrames(1);
        // On a large screen the expected width is 0, not 16: the component then loads nothing, and
        // the table stays empty.
        EXPECT_EQ(WidthOf("play"), c.lowResolution ? 8 : 0) << c.width << "x" << c.height;
    }
}

TEST(DeviceTest, TwoSpritesWithOneNameKeepTheFirstAndWarnOnce) {
    Harness h;
    AtlasFolders folders;
    folders.Add("@2x/buttons/play", 16);
    folders.Add("@2x/extra/play", 32);
    folders.Add("@2x/home", 20);
    // Three pictures lie in the folder, but the result counts names in the table. The file name
    // alone is the key, so buttons/play and extra/play collide and leave "play" and "home", which
    // makes 2.
    EXPECT_EQ(ChangeAtlasQuality::LoadAndParseAtlas("@2x"), 2u);
    EXPECT_EQ(WidthOf("play"), 16);
    EXPECT_EQ(WidthOf("home"), 20);
    EXPECT_EQ(h.LogCount(LogLevel::Warning, "[ChangeAtlasQuality] Images has the same name as another: play"),
              1u);
    // The shorter text matches any warning of this class, so a count of 1 shows that the collision
    // above was the sole one reported.
    EXPECT_EQ(h.LogCount(LogLevel::Warning, "[ChangeAtlasQuality]"), 1u);

    // Parsing again starts from an empty table.
    folders.Add("@1x/home", 10);
    // The first folder's "play" has to vanish, since @1x has none, and "home" changes from 20 to
    // 10. Without the clearing, "play" would still answer 16 and "home" would count as a
    // duplicate.
    ChangeAtlasQuality::LoadAndParseAtlas("@1x");
    EXPECT_EQ(WidthOf("play"), 0);
    EXPECT_EQ(WidthOf("home"), 10);
}

TEST(DeviceTest, AFolderWithoutSpritesFallsBackToTheOtherWithAWarning) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, int>> pictures;
        std::string asked;
        int width;  // of "play" afterwards
        size_t warnings;
    };
    // Each folder found empty costs one warning. With "no @1x" the asked folder fails and the
    // other supplies width 16, so there is 1; with "neither" both fail, so there are 2 and the
    // table stays empty.
    const Case cases[] = {
        {"both there", {{"@1x/play", 8}, {"@2x/play", 16}}, "@1x", 8, 0},
        {"no @1x", {{"@2x/play", 16}}, "@1x", 16, 1},
        {"no @2x", {{"@1x/play", 8}}, "@2x", 8, 1},
        {"neither", {}, "@1x", 0, 2},
    };
    for (const Case& c : cases) {
        Harness h;
        AtlasFolders folders;
        for (const auto& [path, width] : c.pictures) folders.Add(path, width);
        ChangeAtlasQuality::SetQuality(c.asked);
        EXPECT_EQ(WidthOf("play"), c.width) << c.what;
        EXPECT_EQ(h.LogCount(LogLevel::Warning, "[ChangeAtlasQuality] No sprites"), c.warnings) << c.what;
    }
}

// ---- The sky stretched to the view --------------------------------------------------------

struct SkyFixture {
    // Declared first, so the engine exists before the constructor creates objects in it and is
    // torn down after the other members. The pointers below are owned by the engine's objects, not
    // by the fixture.
    Harness h;
    engine::Camera* camera = nullptr;
    engine::SpriteRenderer* sky = nullptr;
    Marrowind::AutoFillSprite* fill = nullptr;

    // Builds the camera and the sky but runs no frame. The fill flags can therefore be set after
    // AddComponent, and the sky keeps its starting scale until the test runs its first frame.
    SkyFixture(int width, int height, bool fillWidth, bool fillHeight) {
        engine::Screen::SetResolution(width, height);
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        camera = cam->AddComponent<engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 4;  // 8 units tall
        GameObject* go = GameObject::Create("Sky");
        sky = go->AddComponent<engine::SpriteRenderer>();
        sky->sprite.texture = std::make_shared<engine::Texture>(100, 50);  // 1 × 0.5 units
        // Three different numbers, none of them a result expected from stretching, so an axis that
        // was left alone can be told from one that was filled.
        go->transform()->SetLocalScale({2, 3, 7});
        fill = go->AddComponent<Marrowind::AutoFillSprite>();
        fill->fillWidth = fillWidth;
        fill->fillHeight = fillHeight;
    }
    Vector3 scale() const { return sky->transform()->localScale(); }
};

TEST(DeviceTest, AutoFillStretchesTheChosenAxesToTheVisibleWorld) {
    struct Case {
        int width, height;
        bool fillWidth, fillHeight;
        Vector3 scale;
    };
    // The view is 8 units tall and 8 times the aspect ratio wide; dividing by the sprite's 1 × 0.5
    // units gives the scale. At 1280x800 that is 8 × 1.6 / 1 = 12.8 and 8 / 0.5 = 16; at 800x1280
    // the width is 8 × 0.625 = 5. 2560x1600 has the first case's ratio and so the same scale,
    // whatever its pixel count.
    const Case cases[] = {
        {1280, 800, true, true, {12.8f, 16, 7}},  // 12.8 × 8 units visible
        {1280, 800, true, false, {12.8f, 3, 7}}, {1280, 800, false, true, {2, 16, 7}},
        {800, 1280, true, true, {5, 16, 7}},     {2560, 1600, true, false, {12.8f, 3, 7}},
    };
    for (const Case& c : cases) {
        SkyFixture f(c.width, c.height, c.fillWidth, c.fillHeight);
        f.h.RunFrames(1);
        EXPECT_NEAR(f.scale().x, c.scale.x, 1e-4) << c.width << "x" << c.height;
        EXPECT_NEAR(f.scale().y, c.scale.y, 1e-4) << c.width << "x" << c.height;
        // Compared exactly, since depth takes no part in the filling and has to keep the 7 it was
        // given.
        EXPECT_EQ(f.scale().z, c.scale.z);
    }
}

TEST(DeviceTest, AutoFillFollowsAResizedWindowAndWaitsForACamera) {
    SkyFixture f(1280, 800, true, false);
    f.h.RunFrames(1);
    engine::Screen::SetResolution(800, 1280);
    f.h.RunFrames(1);
    EXPECT_NEAR(f.scale().x, 5, 1e-4);

    // Without a main camera nothing is stretched, and nothing breaks.
    f.camera->gameObject()->SetActive(false);
    // Resized while the camera is off: a scale still at 5 shows that the sky was left alone, and
    // 12.8 after the camera returns shows that the missed resize is caught up on the next frame.
    engine::Screen::SetResolution(1280, 800);
    f.h.RunFrames(1);
    EXPECT_NEAR(f.scale().x, 5, 1e-4);
    f.camera->gameObject()->SetActive(true);
    f.h.RunFrames(1);
    EXPECT_NEAR(f.scale().x, 12.8f, 1e-4);
}

// ---- Shaking ------------------------------------------------------------------------------

struct ShakeFixture {
    Harness h;
    Marrowind::DetectShaking* shaking = nullptr;
    std::vector<double> shakes;       // game time of each ShakeEvent
    std::vector<std::string> raised;  // both events, in order

    // The handlers capture this fixture's address, so it must stay where it was built for as long
    // as the component can raise events.
    ShakeFixture() {
        shaking = GameObject::Create("Device")->AddComponent<Marrowind::DetectShaking>();
        shaking->ShakeEvent.Add([this] {
            shakes.push_back(engine::Time::time());
            raised.push_back("event");
        });
        shaking->ShakeAction.Add([this] { raised.push_back("action"); });
    }
};

TEST(DeviceTest, AtRestTheAverageSettlesAtGravityAndNothingShakes) {
    ShakeFixture f;  // the headless device reports plain gravity, as one without a sensor
    f.h.RunFor(10);
    // The headless device reports a pull of length 1, so the running average ends up close to 1.
    EXPECT_NEAR(f.shaking->average, 1.0f, 0.01f);
    EXPECT_TRUE(f.shakes.empty());
}

TEST(DeviceTest, AShakeKeptAboveTheThresholdRaisesAtMostOneShakeASecond) {
    ShakeFixture f;
    f.h.RunFor(2);  // at rest first
    // A steady reading of length 3, held for the whole five seconds, so the average climbs and
    // then stays above the threshold. What limits the shakes is then the pause between them, not
    // the motion.
    engine::InputFeed::SetAcceleration({3, 0, 0});
    f.h.RunFor(5);
    EXPECT_GT(f.shaking->average, f.shaking->threshold);
    // Shakes lie more than a second apart and the first comes after the 2 s mark. Five fit into
    // the 5 s window at best, since a sixth would come more than 5 s after the first; a slow climb
    // of the average may cost one, hence at least 4.
    ASSERT_GE(f.shakes.size(), 4u);
    EXPECT_LE(f.shakes.size(), 5u);
    EXPECT_GT(f.shakes.front(), 2.0);
    for (size_t i = 1; i < f.shakes.size(); ++i) EXPECT_GT(f.shakes[i] - f.shakes[i - 1], 1.0) << i;
    // Each shake adds two entries to the list, first from ShakeEvent and then from ShakeAction.
    EXPECT_EQ(f.raised.size(), 2 * f.shakes.size());
    EXPECT_EQ(f.raised[0], "event");
    EXPECT_EQ(f.raised[1], "action");

    // Back at rest the average falls below the threshold within a second: no more shakes.
    engine::InputFeed::SetAcceleration({0, -1, 0});
    f.h.RunFor(1);
    // Counted only after a second at rest, because the average may still be above the threshold
    // just after the motion stops and could allow one more shake.
    const size_t count = f.shakes.size();
    f.h.RunFor(5);
    EXPECT_EQ(f.shakes.size(), count);
}

TEST(DeviceTest, ABriefJoltBelowTheAverageIsNoShake) {
    ShakeFixture f;
    f.h.RunFor(2);
    // Three frames are 0.05 s. The reading is as strong as in the test before, but too short to
    // lift the average over the threshold, so a check of the raw reading would fail here.
    engine::InputFeed::SetAcceleration({0, -3, 0});  // 3 g for 3 frames
    f.h.RunFrames(3);
    engine::InputFeed::SetAcceleration({0, -1, 0});
    f.h.RunFor(2);
    EXPECT_TRUE(f.shakes.empty()) << f.shaking->average;
}

// ---- The frame-rate readout ---------------------------------------------------------------

TEST(DeviceTest, ReadoutTextRoundsFramesASecondAndMilliseconds) {
    // Both numbers are rounded separately from the seconds: 1/60 s is 16.67 ms and shows as 17,
    // and 0.0042 s gives 238.1 fps and 4.2 ms, shown as 238 and 4. A frame of 2.5 s is 0.4 fps,
    // which rounds down to 0.
    const std::pair<float, const char*> cases[] = {
        {1.0f / 60, "60 fps (17 ms)"}, {0.1f, "10 fps (100 ms)"}, {1.0f / 30, "30 fps (33 ms)"},
        {0.0042f, "238 fps (4 ms)"},   {2.5f, "0 fps (2500 ms)"},
    };
    for (auto [seconds, text] : cases) EXPECT_EQ(FPSDisplay::FormatReadout(seconds), text) << seconds;
}

TEST(DeviceTest, APortraitScreenGetsAReadout38PixelsHighAt5By2OverEverything) {
    Harness h;
    engine::Screen::SetResolution(1080, 1920);
    GameObject* other = GameObject::Create<engine::RectTransform>("GameCanvas");
    // A competing root canvas with a raised sorting order. Without it, the readout would be last
    // in the draw order for want of any other, and the final check would prove nothing.
    other->AddComponent<engine::Canvas>()->sortingOrder = 10;
    auto* display = GameObject::Create("FPS")->AddComponent<FPSDisplay>();
    h.RunFrames(1);

    EXPECT_EQ(display->rect, (engine::Rect{5, 2, 1080, 38}));
    EXPECT_EQ(display->style.fontSize, 38);
    EXPECT_EQ(display->style.alignment, engine::TextAnchor::UpperLeft);
    EXPECT_EQ(display->style.textColor, (engine::Color{0.3f, 0.3f, 0.3f, 0.9f}));
    engine::Text* label = display->label();
    ASSERT_NE(label, nullptr);
    // Screen pixels have their origin bottom-left: the label's top edge is 2 px below the top; its
    // box runs on below the rectangle so that no glyph of the 38 px text is cut off.
    auto corners = label->rectTransform()->GetWorldCorners();  // bl, tl, tr, br
    // The limits start far outside the screen so that the first corner replaces all four. Taking
    // extremes also frees the checks from the order in which the corners arrive.
    float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
    for (const Vector3& p : corners) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        bottom = std::min(bottom, p.y);
        top = std::max(top, p.y);
    }
    EXPECT_FLOAT_EQ(left, 5);
    EXPECT_FLOAT_EQ(top, 1920 - 2);
    // The box is taller than the 38 pixel rectangle by the overflow factor, and the top edge stays
    // fixed at 1918, so the extra height extends downwards.
    EXPECT_FLOAT_EQ(top - bottom, 38 * FPSDisplay::LABEL_OVERFLOW);
    EXPECT_FLOAT_EQ(right - left, 1080);
    EXPECT_EQ(label->fontSize, 38);
    EXPECT_EQ(engine::Canvas::RootCanvasesInDrawOrder().back(), label->canvas()->rootCanvas());
}

TEST(DeviceTest, TheReadoutSmoothsTheFrameTime) {
    Harness h;  // frames of 1/60 s
    auto* display = GameObject::Create("FPS")->AddComponent<FPSDisplay>();
    h.RunFrames(1);
    // The smoothed value starts at 0 and moves a tenth of the remaining way in each frame, so
    // after one frame it is 0.1 × 1/60.
    EXPECT_NEAR(display->deltaTime, 0.1f / 60, 1e-6);
    // After 121 frames in all, the share still missing is 0.9 to the power of 121, about 0.000003,
    // so the value lies well within the tolerance of 1/60 and the text reads as a steady 60 fps.
    h.RunFrames(120);
    EXPECT_NEAR(display->deltaTime, 1.0f / 60, 1e-5);
    EXPECT_EQ(display->label()->text, "60 fps (17 ms)");
}

// ---- Render queues ------------------------------------------------------------------------

TEST(DeviceTest, RenderQueueOverridesApplyOnlyWithAMaterialAndAList) {
    struct Case {
        const char* what;
        bool material;
        std::optional<std::vector<int>> queues;
        int expected;  // the material's queue afterwards
    };
    const int untouched = engine::Material::TRANSPARENT_QUEUE;
    // A missing list and an empty list mean different things: with none the component does
    // nothing, with an empty one it applies its single queue value, set to 1 below. The renderer
    // has one material, so of {2000, 4000} just the 2000 is used.
    const Case cases[] = {
        {"no list", true, std::nullopt, untouched},
        {"an empty list: the queue", true, std::vector<int>{}, 1},
        {"the first entry wins", true, std::vector<int>{2450}, 2450},
        {"entries past the materials are ignored", true, std::vector<int>{2000, 4000}, 2000},
        {"no material", false, std::vector<int>{2000}, untouched},
    };
    for (const Case& c : cases) {
        Harness h;
        GameObject* go = GameObject::Create("Picture");
        auto* renderer = go->AddComponent<engine::SpriteRenderer>();
        auto material = std::make_shared<engine::Material>();
        // In the "no material" row the material is created but not handed to the renderer. Its
        // queue must then keep the default, and the component has to get through the frame without
        // one.
        if (c.material) renderer->material = material;
        auto* set = go->AddComponent<SetRenderQueue>();
        set->queue = 1;
        set->queues = c.queues;
        h.RunFrames(1);
        EXPECT_EQ(material->renderQueue, c.expected) << c.what;
    }
}

TEST(DeviceTest, ALaterRenderQueueDrawsOverAHigherSortingOrder) {
    Harness h;
    GameObject* cam = GameObject::Create("Camera");
    cam->transform()->SetPosition({0, 0, -10});
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->orthographic = true;
    auto sprite = [](const char* name, int order) {
        auto* r = GameObject::Create(name)->AddComponent<engine::SpriteRenderer>();
        r->sprite.texture = std::make_shared<engine::Texture>(10, 10);
        r->sortingOrder = order;
        // Each sprite gets a material of its own. With a shared one, the override meant for the
        // overlay would move the front sprite to the same queue, and the sorting order would
        // decide again.
        r->material = std::make_shared<engine::Material>();
        return r;
    };
    engine::SpriteRenderer* front = sprite("Front", 10);
    engine::SpriteRenderer* overlay = sprite("Overlay", 0);
    auto* set = overlay->gameObject()->AddComponent<SetRenderQueue>();
    set->queue = 3100;
    // Empty rather than unset: without a list the queue of 3100 would not be applied, and the
    // overlay would stay behind.
    set->queues = std::vector<int>{};
    h.RunFrames(1);
    engine::DrawFrame frame = engine::RenderQueue::Build();
    ASSERT_EQ(frame.passes.size(), 1u);
    ASSERT_EQ(frame.passes[0].quads.size(), 2u);
    // Quads are listed in the order they are drawn, so the last one ends up on top. By sorting
    // order alone, 0 against 10, the overlay would come first; its later queue outweighs that.
    EXPECT_EQ(frame.passes[0].quads[0].source, front);
    EXPECT_EQ(frame.passes[0].quads[1].source, overlay);
}

// ---- Turning and timed destruction --------------------------------------------------------

TEST(DeviceTest, TheSkyboxTurnsAboutItsOwnUpAxis) {
    Harness h;
    GameObject* go = GameObject::Create("Skybox");
    go->transform()->SetLocalRotation(engine::Quaternion::Euler(30, 0, 0));  // tilted
    go->AddComponent<RotateSkybox>()->rotationSpeed = 6;
    h.RunFor(1);
    // Multiplying the turn on the right applies it about the object's own, tilted up axis; on the
    // left it would turn about the parent's. The angle is 6 degrees a second for one second. The
    // tilt matters, because without it both orders give the same result.
    const engine::Quaternion expected =
        engine::Quaternion::Euler(30, 0, 0) * engine::Quaternion::Euler(0, 6, 0);
    const engine::Quaternion got = go->transform()->localRotation();
    // Compares where two axes end up instead of the quaternions' components, since a quaternion
    // and its negative describe the same rotation. Two axes are enough, as they settle where the
    // third points.
    for (Vector3 axis : {Vector3{1, 0, 0}, Vector3{0, 0, 1}}) {
        const Vector3 a = got * axis, b = expected * axis;
        EXPECT_NEAR(Vector3::Distance(a, b), 0, 1e-4) << axis.x << axis.z;
    }
}

TEST(DeviceTest, TimedDestroyRemovesItsObjectAfterTheDelayOrWhenAsked) {
    Harness h;
    engine::Ref<GameObject> timed = GameObject::Create("Timed");
    timed.get()->AddComponent<TimedDestroy>()->delay = 3;
    engine::Ref<GameObject> manual = GameObject::Create("Manual");
    // A delay far beyond the length of the test, so the message alone can account for this
    // object's removal.
    manual.get()->AddComponent<TimedDestroy>()->delay = 100;
    h.RunFor(2.9);
    EXPECT_TRUE(timed);
    ASSERT_TRUE(manual);
    // The result counts the receivers that took the message, so 1 shows that the name reached the
    // component. The frame that follows gives the destruction time to take effect before the
    // check.
    EXPECT_EQ(engine::MessageReceiver::Send(manual.get(), "ManualDestroy"), 1);
    h.RunFrames(1);
    EXPECT_FALSE(manual);
    // Together with the 2.9 s and the single frame this makes about 3.12 s, just past the delay of
    // 3. The two checks thus enclose the moment of destruction from both sides.
    h.RunFor(0.2);
    EXPECT_FALSE(timed);
}

}  // namespace
