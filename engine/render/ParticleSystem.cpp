/*
 * Moves, colours and emits particles held in one vector. Simulate ages and removes the old ones
 * first, which frees room under maxParticles, then walks dt through the emission cycle and adds
 * new ones through Emit.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Mathf.h"
#include "engine/Random.h"
#include "engine/Transform.h"

namespace engine {

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleSystem::Update() {
    Simulate(Engine::Current().deltaTime());
}

void ParticleSystem::Play() {
    // Keeps a repeated call from restarting the cycle or firing a second burst.
    if (emitting_) return;
    emitting_ = true;
    time_ = 0;
    emitDebt_ = 0;
    Emit(burstCount);
}

void ParticleSystem::Stop(bool clear) {
    emitting_ = false;
    if (clear) particles_.clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
    const Transform* t = transform();
    Particle p;
    p.position = t->position();
    if (shapeRadius > 0) p.position += Vector3(Random::insideUnitCircle() * shapeRadius);
    // Just the angle of the turned direction is used, so its length has no effect on speed.
    Vector3 axis = t->rotation() * Vector3{direction.x, direction.y, 0};
    float base = std::atan2(axis.y, axis.x);
    float spread = coneAngle * Mathf::Deg2Rad;
    float angle = base + (spread > 0 ? Random::Range(-spread, spread) : 0.0f);
    float lo = std::min(startSpeedMin, startSpeedMax), hi = std::max(startSpeedMin, startSpeedMax);
    float speed = lo < hi ? Random::Range(lo, hi) : lo;
    p.velocity = Vector3{std::cos(angle), std::sin(angle), 0} * speed;
    // Keeps the division by lifetime in Simulate away from zero.
    p.lifetime = std::max(startLifetime, 1e-4f);
    p.size = startSize;
    p.startColor = startColor;
    p.color = startColor * colorOverLifetime.Evaluate(0);
    particles_.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
    if (dt < 0) dt = 0;
    // Age the living first, so particles born this step start at age 0.
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime - 1e-6f; });
    for (auto& p : particles_) p.color = p.startColor * colorOverLifetime.Evaluate(p.age / p.lifetime);

    if (!emitting_) return;
    float cycle = std::max(duration, 1e-3f);
    float remaining = dt;
    while (remaining > 0 && emitting_) {
        // Cuts the step at the cycle's end: with duration 5, time 4.9 and dt 0.3, it runs 0.1,
        // fires the next burst, then runs 0.2.
        float step = std::min(remaining, cycle - time_);
        emitDebt_ += emissionRate * step;
        int n = static_cast<int>(std::floor(emitDebt_));
        // The fraction carries over: rate 10 at 0.016 s adds 0.16 a frame, so the seventh frame
        // emits one and keeps 0.12. Births refused by maxParticles are not owed later.
        emitDebt_ -= static_cast<float>(n);
        Emit(n);
        time_ += step;
        remaining -= step;
        if (time_ >= cycle - 1e-6f) {
            if (loop) {
                time_ = 0;
                Emit(burstCount);
            } else {
                emitting_ = false;
            }
        }
    }
}

}  // namespace engine
