#pragma once
// ParticleSystem: simple sprite particles for sparkles, confetti and bubbles.
//
// Play() starts emitting for `duration` seconds (again and again when `loop`), emitting
// burstCount particles at the start of each cycle and emissionRate per second during it. Each
// particle leaves the object's position (within shapeRadius) in a direction within ±coneAngle
// degrees of `direction` (turned with the object, in its XY plane), at a speed in
// [startSpeedMin, startSpeedMax] world units per second, falls with `gravity` (world units/s²),
// fades through colorOverLifetime × startColor, and dies after startLifetime seconds. Particles
// live in world space: moving the object later does not drag them along. Simulated in Update
// with the engine's Random and scaled game time.
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Vector3.h"
#include "engine/render/Gradient.h"
#include "engine/render/SpriteRef.h"

namespace engine {

class ParticleSystem final : public Component {
public:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0;       // seconds since birth
        float lifetime = 1;  // seconds
        float size = 1;      // world units
        Color color;         // current colour (start colour × gradient at its age)
        Color startColor;
    };

    // --- Settings ---------------------------------------------------------------------------
    /// Seconds of one emission cycle.
    float duration = 5;
    bool loop = true;
    /// Starts playing when the object becomes active.
    bool playOnAwake = true;
    float startLifetime = 5;
    float startSpeedMin = 5, startSpeedMax = 5;
    /// World units across.
    float startSize = 1;
    Color startColor = Color::white();
    /// Multiplies startColor over each particle's life (0 = birth, 1 = death).
    Gradient colorOverLifetime;
    /// Particles per second while emitting.
    float emissionRate = 10;
    /// Particles at the start of each cycle.
    int burstCount = 0;
    int maxParticles = 1000;
    /// Local emission direction (only x, y are used), and the spread either side of it, degrees.
    Vector3 direction{0, 1, 0};
    float coneAngle = 25;
    /// Births fall within a circle of this radius (world units) around the object.
    float shapeRadius = 0;
    /// World units per second².
    Vector3 gravity{0, 0, 0};
    /// What each particle shows; without a texture a particle is a square of its colour.
    SpriteRef sprite;
    int sortingOrder = 0;
    int sortingLayerID = 0;

    // --- Control ----------------------------------------------------------------------------
    /// Starts a new cycle (with its burst) unless already emitting.
    void Play();
    /// Stops emitting; live particles finish their lives unless `clear`.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    /// Emits `count` particles at once (capped by maxParticles).
    void Emit(int count);

    bool isPlaying() const { return emitting_; }
    bool isEmitting() const { return emitting_; }
    /// Emitting, or particles still alive.
    bool IsRunning() const { return emitting_ || !particles_.empty(); }
    bool isStopped() const { return !IsRunning(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    /// Seconds into the current cycle.
    float time() const { return time_; }

    /// Advances the simulation by `dt` seconds (Update does this with the frame's delta time).
    void Simulate(float dt);

    void OnEnable() override;
    void Update() override;

private:
    void EmitOne();

    std::vector<Particle> particles_;
    bool emitting_ = false;
    float time_ = 0;
    float emitDebt_ = 0;  // fractional particles owed by emissionRate
};

}  // namespace engine
