/*
 * Times a celebration: enabling the screen queues the start of the particles and their end, and
 * the end tells listeners to close.
 */
#include "minigames/GameCompleteScreen.h"

#include "core/Debug.h"
#include "engine/GameObject.h"
#include "engine/render/ParticleSystem.h"

void GameCompleteScreen::Awake() {
    if (!particlesSystem) Debug::LogError("[GameCompleteScreen] Particle system has not been added.");
}

void GameCompleteScreen::EnableScreen(bool value) {
    UIScreen::EnableScreen(value);
    if (value) AnimateIn();
}

void GameCompleteScreen::AnimateIn() {
    Invoke("StartParticles", transInDelay, [this] { StartParticles(); });
    // With the defaults this fires 3.5 seconds after enabling.
    Invoke("AnimateOut", transInDelay + autoCloseDelay, [this] { AnimateOut(); });
}

void GameCompleteScreen::StartParticles() {
    engine::ParticleSystem* particles = particlesSystem.get();
    if (!particles) return;
    // An earlier AnimateOut leaves this object inactive, so it is switched on before Play.
    particles->gameObject()->SetActive(true);
    particles->Play();
}

void GameCompleteScreen::AnimateOut() {
    if (engine::ParticleSystem* particles = particlesSystem.get()) {
        particles->Stop();
        particles->gameObject()->SetActive(false);
    }
    // Raised even when there is no emitter, so listeners still get the close request.
    CloseEvent.Raise();
}

void GameCompleteScreen::OnDestroy() {
    CancelInvoke();
}
