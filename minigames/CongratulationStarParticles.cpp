/*
 * Plays a timed star burst: each activation queues a start and a stop, and the stop deactivates
 * the object, which leads to OnDisable halting the emitter.
 */
#include "minigames/CongratulationStarParticles.h"

#include "engine/AudioManager.h"
#include "engine/GameObject.h"
#include "engine/render/ParticleSystem.h"

void CongratulationStarParticles::Awake() {
    particlesSystem = GetComponent<engine::ParticleSystem>();
}

void CongratulationStarParticles::OnEnable() {
    Invoke("StartParticles", delay, [this] { StartParticles(); });
    // Both times count from activation: with the defaults 1 and 8 the object switches off after 9
    // seconds.
    Invoke("StopParticles", delay + duration, [this] { StopParticles(); });
}

void CongratulationStarParticles::StartParticles() {
    engine::AudioManager::Instance().Play(soundGameEnd);
    if (engine::ParticleSystem* particles = particlesSystem.get()) particles->Play();
}

void CongratulationStarParticles::StopParticles() {
    gameObject()->SetActive(false);
}

void CongratulationStarParticles::OnDisable() {
    if (engine::ParticleSystem* particles = particlesSystem.get()) particles->Stop();
}

void CongratulationStarParticles::OnDestroy() {
    CancelInvoke();
}
