// Particle emission, motion and expiry, driven by the engine's frames.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/render/ParticleSystem.h"

using namespace engine;

namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    // The setup runs inside the build bracket, so the settings are in place before the system
    // starts playing. Set after EndBuild, they would come too late for the first burst.
    ParticleSystem* Make(std::function<void(ParticleSystem&)> setup) {
        engine.BeginBuild();
        auto* ps = GameObject::Create("Sparkles")->AddComponent<ParticleSystem>();
        setup(*ps);
        engine.EndBuild();
        return ps;
    }
    void Run(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5f); i < n; ++i) engine.Tick(1.0f / 60);
    }
    // A fixed seed makes the random directions and speeds the same on each run.
    Engine engine{{.seed = 7}};
};

TEST_F(ParticleSystemTest, BurstAppearsAtPlayAndDiesAfterItsLifetime) {
    auto* ps = Make([](ParticleSystem& p) {
        p.burstCount = 12;
        p.emissionRate = 0;
        p.startLifetime = 0.5f;
        p.loop = false;
        p.duration = 0.2f;
    });
    // No tick has run yet, so the burst must come from starting to play and not from a frame.
    EXPECT_EQ(ps->particleCount(), 12);
    EXPECT_TRUE(ps->isEmitting());
    // Past the 0.2 s cycle but within the 0.5 s lifetime, so emission has ended while all twelve
    // still live. The next 0.3 s brings the total to 0.55 and they expire.
    Run(0.25f);
    EXPECT_FALSE(ps->isEmitting());  // the cycle is over, nothing new comes
    EXPECT_EQ(ps->particleCount(), 12);
    Run(0.3f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleSystemTest, RateEmitsPerSecondAndTheCapHolds) {
    auto* ps = Make([](ParticleSystem& p) {
        p.emissionRate = 30;
        p.startLifetime = 10;
    });
    Run(1.0f);
    // With a lifetime of 10 s none expire during the test, so the count is purely what was
    // emitted, give or take one at the frame boundary.
    EXPECT_NEAR(ps->particleCount(), 30, 1);
    // Another second at this rate would bring the count to about 60; the cap holds it at 40.
    ps->maxParticles = 40;
    Run(1.0f);
    EXPECT_EQ(ps->particleCount(), 40);
}

TEST_F(ParticleSystemTest, ParticlesLeaveWithinTheConeAndFallWithGravity) {
    auto* ps = Make([](ParticleSystem& p) {
        // Without automatic play and with no rate, the 50 particles emitted below are the only
        // ones.
        p.playOnAwake = false;
        p.emissionRate = 0;
        p.direction = {1, 0, 0};
        p.coneAngle = 10;
        p.startSpeedMin = 2;
        p.startSpeedMax = 4;
        p.gravity = {0, -10, 0};
        p.startLifetime = 5;
    });
    ps->transform()->SetPosition({3, 0, 0});
    ps->transform()->SetEulerAngles({0, 0, 90});  // the local x axis points up the world
    ps->Emit(50);
    for (const auto& p : ps->particles()) {
        float speed = p.velocity.magnitude();
        EXPECT_GE(speed, 2 - 1e-4f);
        EXPECT_LE(speed, 4 + 1e-4f);
        // With the cone's axis now pointing up, a particle within 10 degrees of it keeps at least
        // cos 10°, about 0.985, of its speed upwards.
        EXPECT_GE(p.velocity.y, speed * std::cos(10 * Mathf::Deg2Rad) - 1e-4f);
        EXPECT_EQ(p.position, (Vector3{3, 0, 0}));
    }
    // The upward speeds are copied before simulating, because the step changes them in place. Half
    // a second at -10 takes 5 from each. None reaches its lifetime of 5 s, so the indices still
    // match.
    std::vector<float> vy;
    for (const auto& p : ps->particles()) vy.push_back(p.velocity.y);
    ps->Simulate(0.5f);
    for (size_t i = 0; i < vy.size(); ++i) EXPECT_NEAR(ps->particles()[i].velocity.y, vy[i] - 5, 1e-4f);
}

TEST_F(ParticleSystemTest, ColourFollowsTheGradientOverLife) {
    auto* ps = Make([](ParticleSystem& p) {
        p.playOnAwake = false;
        p.startLifetime = 2;
        p.startColor = {1, 0.5f, 1, 1};
        p.colorOverLifetime = Gradient({1, 1, 1, 1}, {1, 1, 1, 0});
    });
    ps->Emit(1);
    // A quarter of the 2 s lifetime, so alpha has gone from 1 to 0.75. Green stays at 0.5 because
    // the start colour is multiplied by the gradient, not replaced by it.
    ps->Simulate(0.5f);
    EXPECT_NEAR(ps->particles()[0].color.a, 0.75f, 1e-4f);
    EXPECT_NEAR(ps->particles()[0].color.g, 0.5f, 1e-4f);
}

TEST_F(ParticleSystemTest, StopKeepsLiveParticlesUnlessCleared) {
    auto* ps = Make([](ParticleSystem& p) {
        p.burstCount = 5;
        p.startLifetime = 1;
    });
    ps->Stop();
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_EQ(ps->particleCount(), 5);
    ps->Play();  // a new cycle brings a new burst
    // The five still alive plus a new burst of five, with no time passing in between.
    EXPECT_EQ(ps->particleCount(), 10);
    ps->Stop(true);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, SameSeedSameParticles) {
    auto setup = [](ParticleSystem& p) {
        p.burstCount = 3;
        p.startSpeedMin = 1;
        p.startSpeedMax = 9;
    };
    Random::InitState(99);
    auto* a = Make(setup);
    // Seeded again because each burst draws its random numbers inside Make; otherwise the second
    // system would carry on from where the first left off.
    Random::InitState(99);
    auto* b = Make(setup);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(a->particles()[i].velocity, b->particles()[i].velocity);
}

}  // namespace
