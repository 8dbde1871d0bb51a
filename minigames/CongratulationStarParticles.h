#pragma once
// CongratulationStarParticles: the star burst of a won mini-game. The game activates its object
// (Game::ShowCongratulationsParticles); every activation runs the whole sequence again:
//
//   0 s                  active, nothing visible yet
//   delay                the game-end cue and the burst
//   delay + duration     the object switches itself off (the emitter stops)
//
// Destroying the object before the burst cancels it: no cue, no stars.
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class ParticleSystem;
}

class CongratulationStarParticles : public engine::Component {
public:
    // --- Scene values --------------------------------------------------------------------------
    /// Seconds from activation to the burst.
    float delay = 1;
    /// Seconds from the burst to switching off.
    float duration = 8;
    /// Cue played with the burst.
    std::string soundGameEnd;

    /// The emitter on the same object; found at creation.
    engine::Ref<engine::ParticleSystem> particlesSystem;

    /// Plays the game-end cue and starts the emitter.
    void StartParticles();
    /// Deactivates this object.
    void StopParticles();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};
