// The two celebrations: the star burst of a won mini-game and the game-complete screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "minigames/CongratulationStarParticles.h"
#include "minigames/GameCompleteScreen.h"
#include "support/Harness.h"

using engine::GameObject;
using engine::ParticleSystem;
using testing_support::Harness;

namespace {

// --- Star burst ---------------------------------------------------------------------------------

class CongratulationStarParticlesTest : public ::testing::Test {
protected:
    // The object goes inactive before EndBuild, so the sequence waits until a test activates it
    // and every time below counts from that activation.
    void SetUp() override {
        engine::Engine::Current().BeginBuild();
        go = GameObject::Create("CongratsParticles");
        particles = go->AddComponent<ParticleSystem>();
        // With playOnAwake off, the particles counted in the tests come from the star component
        // starting the system, not from the activation itself.
        particles->playOnAwake = false;
        particles->loop = false;
        particles->burstCount = 10;
        stars = go->AddComponent<CongratulationStarParticles>();
        stars->soundGameEnd = "game_end";
        go->SetActive(false);
        engine::Engine::Current().EndBuild();
    }

    Harness h;
    GameObject* go = nullptr;
    ParticleSystem* particles = nullptr;
    CongratulationStarParticles* stars = nullptr;
};

TEST_F(CongratulationStarParticlesTest, BurstsAfterItsDelayAndSwitchesItselfOffLater) {
    go->SetActive(true);
    EXPECT_EQ(stars->particlesSystem.get(), particles) << "found on its own object";
    struct Step {
        double at;  // seconds after activation
        bool cuePlayed, emitted, active;
    };
    // The samples sit 0.05 s either side of the two changes: cue and burst together at about 1 s,
    // switch-off at about 9 s.
    const Step steps[] = {
        {0.0, false, false, true}, {0.95, false, false, true}, {1.05, true, true, true},
        {8.95, true, true, true},  {9.05, true, true, false},
    };
    double now = 0;
    for (const Step& s : steps) {
        // RunFor takes a duration while the steps hold absolute times, so going from 0.95 to 1.05
        // runs only 0.10 s.
        h.RunFor(s.at - now);
        now = s.at;
        SCOPED_TRACE(s.at);
        EXPECT_EQ(h.CueCount("game_end"), s.cuePlayed ? 1u : 0u);
        EXPECT_EQ(go->activeSelf(), s.active);
        if (s.active)
            EXPECT_EQ(particles->particleCount() > 0, s.emitted);
        else
            EXPECT_FALSE(particles->isEmitting()) << "the emitter stops with its object";
    }
}

// The first run must pass the switch-off at about 9 s before the object can be activated again.
// The cue count adds up over both runs, hence 2, and a delay that was not restarted would leave it
// at 1.
TEST_F(CongratulationStarParticlesTest, EachActivationRunsTheWholeSequenceAgain) {
    go->SetActive(true);
    h.RunFor(9.1);
    ASSERT_FALSE(go->activeSelf());
    go->SetActive(true);
    h.RunFor(1.1);
    EXPECT_EQ(h.CueCount("game_end"), 2u);
    EXPECT_TRUE(particles->isPlaying());
}

TEST_F(CongratulationStarParticlesTest, DestroyedBeforeTheBurstItNeverPlaysTheCue) {
    go->SetActive(true);
    h.RunFor(0.5);
    engine::Object::Destroy(go);
    // Ten seconds outlast both the burst and the switch-off, so a delay that survived its object
    // would show up here. From here on only the harness is asked, as go is gone.
    h.RunFor(10);
    EXPECT_EQ(h.CueCount("game_end"), 0u);
}

// --- Game-complete screen ----------------------------------------------------------------------

class GameCompleteScreenTest : public ::testing::Test {
protected:
    /// A hidden screen with its particles below it (inactive), built like a scene.
    void Build(bool withParticles = true) {
        engine::Engine::Current().BeginBuild();
        screenGo = GameObject::Create("GameCompleteScreen");
        screen = screenGo->AddComponent<GameCompleteScreen>();
        if (withParticles) {
            GameObject* particlesGo = GameObject::Create("Particles", screenGo->transform());
            particles = particlesGo->AddComponent<ParticleSystem>();
            particles->playOnAwake = false;
            particlesGo->SetActive(false);
            screen->particlesSystem = particles;
        }
        // The listener only notes the time and leaves the screen alone, which lets a test see that
        // the screen stays active after asking to close.
        screen->CloseEvent.Add([this] { closeTimes.push_back(h.Now()); });
        engine::Engine::Current().EndBuild();
    }

    Harness h;
    GameObject* screenGo = nullptr;
    GameCompleteScreen* screen = nullptr;
    ParticleSystem* particles = nullptr;
    std::vector<double> closeTimes;
};

// The checks fall at 0.45, 0.55, 3.45 and 3.55 s after EnableScreen, one pair around the start of
// the particles at 0.5 s and one around the close at 3.5 s.
TEST_F(GameCompleteScreenTest, ShowsParticlesAfterHalfASecondAndAsksToCloseAtThreeAndAHalf) {
    Build();
    screen->EnableScreen(true);
    EXPECT_TRUE(screenGo->activeSelf());
    h.RunFor(0.45);
    EXPECT_FALSE(particles->gameObject()->activeSelf());
    h.RunFor(0.1);
    EXPECT_TRUE(particles->gameObject()->activeSelf());
    EXPECT_TRUE(particles->isPlaying());
    h.RunFor(2.9);
    EXPECT_TRUE(closeTimes.empty());
    h.RunFor(0.1);
    ASSERT_EQ(closeTimes.size(), 1u);
    EXPECT_NEAR(closeTimes[0], 3.5, 0.02);
    EXPECT_FALSE(particles->isPlaying());
    EXPECT_FALSE(particles->gameObject()->activeSelf());
    EXPECT_TRUE(screenGo->activeSelf()) << "hiding the screen is for whoever listens";
}

// Each call runs its own countdown and the second neither cancels nor restarts the first: calls at
// 0 and 1 s close at about 3.5 and 4.5 s, both within the 6 s run.
TEST_F(GameCompleteScreenTest, EnablingTwiceBeforeTheCloseClosesTwice) {
    Build();
    screen->EnableScreen(true);
    h.RunFor(1.0);
    screen->EnableScreen(true);
    h.RunFor(5);
    ASSERT_EQ(closeTimes.size(), 2u);
    EXPECT_NEAR(closeTimes[1] - closeTimes[0], 1.0, 0.02);
}

TEST_F(GameCompleteScreenTest, HidingShowsNothingAndDestroyingCancelsTheClose) {
    Build();
    screen->EnableScreen(false);
    EXPECT_FALSE(screenGo->activeSelf());
    // Four seconds is longer than the 3.5 s countdown, so an empty list means that hiding started
    // none.
    h.RunFor(4);
    EXPECT_TRUE(closeTimes.empty());

    screen->EnableScreen(true);
    h.RunFor(1);
    // The screen goes 1 s into its countdown, and the next 4 s pass the moment at which the close
    // would have come.
    engine::Object::Destroy(screenGo);
    h.RunFor(4);
    EXPECT_TRUE(closeTimes.empty());
}

TEST_F(GameCompleteScreenTest, WithoutParticlesItLogsAndStillCloses) {
    Build(false);
    // The error is already there once the build ends, before the screen is ever enabled.
    EXPECT_TRUE(
        h.HasLog(engine::LogLevel::Error, "[GameCompleteScreen] Particle system has not been added."));
    screen->EnableScreen(true);
    h.RunFor(4);
    EXPECT_EQ(closeTimes.size(), 1u);
}

}  // namespace
