// The whole-scene loading overlay and the transitioner that uses it.
#include <gtest/gtest.h>

#include <memory>

#include "core/LoadingScreen.h"
#include "core/SceneTransitioner.h"
#include "engine/AsyncOperation.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/render/Animation.h"
#include "engine/render/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/Harness.h"

using testing_support::Harness;

namespace {

// Scene activation is seen only on frame boundaries, so the timing checks use this length as their
// tolerance.
constexpr double FRAME = 1.0 / 60;
const char* const NEXT_SCENE = "LoadingScreenTest_Next";

// The constructor registers a next scene whose build callback notes the clock in builtAt, then
// assembles one overlay by hand. Tests advance time through the harness and compare builtAt with
// the moment the overlay was shown; a negative builtAt means that the scene has not been activated
// yet. The destructor unregisters the scene because its callback captures this fixture.
class LoadingScreenTest : public ::testing::Test {
protected:
    LoadingScreenTest() {
        engine::SceneManager::RegisterScene(NEXT_SCENE, {.build = [this] {
                                                builtAt = h.Now();
                                                engine::GameObject::Create("NextSceneObject");
                                            }});
        overlay = Build();
    }
    ~LoadingScreenTest() override { engine::SceneManager::UnregisterScene(NEXT_SCENE); }

    /// An overlay like the scene's: background, a bar with its fill, a percentage, an animator.
    LoadingScreen* Build() {
        // The fields are assigned between BeginBuild and EndBuild so that the overlay's creation
        // step finds them filled in. For example, barFillLocalScale must come out as the (1, 2, 3)
        // given to the fill below.
        engine::Engine::Current().BeginBuild();
        engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>("LoadingScreen");
        auto* screen = go->AddComponent<LoadingScreen>();
        screen->backgroundImage = go->AddComponent<engine::Image>();
        engine::GameObject* bar = engine::GameObject::Create<engine::RectTransform>("Bar", go->transform());
        engine::GameObject* fill =
            engine::GameObject::Create<engine::RectTransform>("Fill", bar->transform());
        // Three different values make it visible if progress changes any axis besides x.
        fill->transform()->SetLocalScale({1, 2, 3});
        screen->barFillRectTransform = static_cast<engine::RectTransform*>(fill->transform());
        engine::GameObject* text =
            engine::GameObject::Create<engine::RectTransform>("Percent", go->transform());
        screen->percentLoadedText = text->AddComponent<engine::Text>();
        go->AddComponent<engine::Animation>();
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->parameters = {{"Show"}, {"Hide"}};
        controller->states = {{"Hidden", "hidden", ""}, {"Shown", "shown", ""}, {"Leaving", "leaving", ""}};
        // The Show trigger leads to Shown and Hide to Leaving; the quick-load test recognises the
        // fade-out by the state Leaving.
        controller->transitions = {{"", "Shown", {{engine::AnimatorConditionMode::If, "Show"}}},
                                   {"", "Leaving", {{engine::AnimatorConditionMode::If, "Hide"}}}};
        go->AddComponent<engine::Animator>()->SetController(controller);
        engine::Engine::Current().EndBuild();
        return screen;
    }
    engine::Vector3 FillScale() const { return overlay->barFillRectTransform.get()->localScale(); }
    const std::string& PercentText() const { return overlay->percentLoadedText.get()->text; }

    Harness h;
    LoadingScreen* overlay = nullptr;
    double builtAt = -1;
};

TEST_F(LoadingScreenTest, CreationMakesTheOneHiddenSurvivingOverlay) {
    EXPECT_EQ(LoadingScreen::Instance.get(), overlay);
    EXPECT_FALSE(overlay->gameObject()->activeSelf());
    EXPECT_EQ(overlay->backgroundImage.get()->GetAlpha(), 0);
    // The overlay sits in the scene that is never unloaded, because it has to outlast the scene it
    // covers.
    EXPECT_EQ(overlay->gameObject()->sceneHandle(), h.engine().dontDestroyScene());
    EXPECT_EQ(overlay->barFillLocalScale, (engine::Vector3{1, 2, 3}));
    EXPECT_TRUE(overlay->animator);
}

TEST_F(LoadingScreenTest, ASecondOverlayRemovesItselfAndTheFirstStays) {
    // A Ref turns false once its object is destroyed, where a raw pointer would dangle. The frame
    // that follows gives the duplicate's removal time to take effect.
    engine::Ref<LoadingScreen> second = Build();
    h.RunFrames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(LoadingScreen::Instance.get(), overlay);
}

TEST_F(LoadingScreenTest, ProgressScalesTheFillAndRoundsThePercentUp) {
    struct Case {
        float progress;
        const char* text;
    };
    // The percentage is rounded up: 0.901 is 90.1 and shows 91%, and 0.0001 shows 1%. The plain
    // cases matter too: 0.3f is slightly above 0.3, so a bare ceiling of 100 times its value would
    // give 31%.
    for (const Case& c : {Case{0, "0%"}, Case{0.3f, "30%"}, Case{0.6f, "60%"}, Case{0.9f, "90%"},
                          Case{0.901f, "91%"}, Case{0.0001f, "1%"}, Case{1, "100%"}}) {
        overlay->SetProgress(c.progress);
        EXPECT_EQ(PercentText(), c.text) << c.progress;
        EXPECT_EQ(FillScale(), (engine::Vector3{c.progress, 2, 3})) << c.progress;
    }
}

TEST_F(LoadingScreenTest, AQuickLoadStillKeepsTheOverlayUpForOneSecond) {
    engine::GameObject::Create("Old");  // in the scene being replaced
    auto load = engine::SceneManager::LoadSceneAsync(NEXT_SCENE);
    const double shownAt = h.Now();
    overlay->Show(load);
    EXPECT_TRUE(overlay->gameObject()->activeSelf());
    EXPECT_EQ(overlay->backgroundImage.get()->GetAlpha(), 1);
    // Show switches activation off on the operation it is given, which is what lets a finished
    // load wait for the minimum time.
    EXPECT_FALSE(load->allowSceneActivation());

    h.RunFor(0.2);
    // While activation is held back, progress stops at 0.9, and so the text stays at 90% until the
    // scene is let in.
    EXPECT_FLOAT_EQ(load->progress(), 0.9f) << "prepared within 0.2 s";
    EXPECT_EQ(PercentText(), "90%");
    // This brings the total to 0.9 s, still short of the one second the overlay must stay up.
    h.RunFor(0.7);
    EXPECT_LT(builtAt, 0) << "held back until the overlay has shown for a second";

    ASSERT_TRUE(h.RunUntil([&] { return load->isDone(); }, 1.0));
    // The scene may be built at most one frame before the minimum time and two frames after it,
    // which allows for frame rounding and the activation step.
    EXPECT_GE(builtAt - shownAt, LoadingScreen::MIN_TIME_TO_SHOW - FRAME);
    EXPECT_LE(builtAt - shownAt, LoadingScreen::MIN_TIME_TO_SHOW + 2 * FRAME);
    // These frames let the overlay notice the finished load and the animator act on the Hide
    // trigger.
    h.RunFrames(2);
    EXPECT_TRUE(overlay->didTriggerFadeOutAnimation);
    EXPECT_TRUE(overlay->animator.get()->IsInState("Leaving"));
    EXPECT_EQ(PercentText(), "100%");
    EXPECT_TRUE(overlay) << "the overlay survives the scene change";
    EXPECT_EQ(engine::GameObject::Find("Old"), nullptr);
}

TEST_F(LoadingScreenTest, HideTakesTheOverlayDownAtOnce) {
    overlay->Show(engine::SceneManager::LoadSceneAsync(NEXT_SCENE, engine::LoadSceneMode::Additive));
    // The load is still pending here, so Hide has to drop the operation and the loading flag as
    // well as deactivate the object.
    overlay->Hide();
    EXPECT_FALSE(overlay->gameObject()->activeSelf());
    EXPECT_FALSE(overlay->isLoading);
    EXPECT_EQ(overlay->currentLoadingOperation, nullptr);
    EXPECT_EQ(overlay->backgroundImage.get()->GetAlpha(), 0);
}

TEST_F(LoadingScreenTest, HiddenBarAndTextStayHidden) {
    // The fixture's overlay must go first, or the one built below would be the duplicate and
    // remove itself. The overlay pointer is stale from here on and must not be used.
    engine::Object::DestroyImmediate(overlay->gameObject());
    engine::Engine::Current().BeginBuild();
    engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>("LoadingScreen");
    auto* screen = go->AddComponent<LoadingScreen>();
    engine::GameObject* bar = engine::GameObject::Create<engine::RectTransform>("Bar", go->transform());
    engine::GameObject* fill = engine::GameObject::Create<engine::RectTransform>("Fill", bar->transform());
    screen->barFillRectTransform = static_cast<engine::RectTransform*>(fill->transform());
    engine::GameObject* text = engine::GameObject::Create<engine::RectTransform>("Percent", go->transform());
    screen->percentLoadedText = text->AddComponent<engine::Text>();
    // Both flags are set before EndBuild, since the objects are expected to be inactive as soon as
    // the build ends.
    screen->hideProgressBar = true;
    screen->hidePercentageText = true;
    engine::Engine::Current().EndBuild();
    EXPECT_FALSE(bar->activeSelf());
    EXPECT_FALSE(text->activeSelf());
}

TEST_F(LoadingScreenTest, TransitionerReplacesTheScenesBehindTheOverlay) {
    SceneTransitioner* transitioner = engine::GameObject::Create("Button")->AddComponent<SceneTransitioner>();
    transitioner->sceneToTransitionTo = NEXT_SCENE;
    // The transitioner is handed no overlay and has to find the existing one by itself.
    transitioner->Transition();
    EXPECT_TRUE(overlay->isLoading);
    ASSERT_TRUE(h.RunUntil([&] { return builtAt >= 0; }, 2.0));
    EXPECT_GE(h.Now(), LoadingScreen::MIN_TIME_TO_SHOW);
    // A count of one shows that the old scene was replaced and not merely joined by the new one.
    EXPECT_EQ(engine::SceneManager::sceneCount(), 1);
    EXPECT_TRUE(engine::SceneManager::GetSceneByName(NEXT_SCENE).IsValid());
}

}  // namespace
