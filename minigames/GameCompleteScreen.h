#pragma once
// GameCompleteScreen: a celebration screen that runs its particles for a while and then asks to
// be closed. Enabling it schedules, by name:
//
//   transInDelay                    the particles start
//   transInDelay + autoCloseDelay   the particles stop and hide, CloseEvent is raised
//
// Each enabling schedules its own pair, so enabling twice before the close raises CloseEvent
// twice. The screen never hides itself: whoever listens to CloseEvent does.
#include "engine/Event.h"
#include "engine/Ref.h"
#include "ui/UIScreen.h"

namespace engine {
class ParticleSystem;
}

class GameCompleteScreen : public UIScreen {
public:
    /// The show time is over.
    engine::Event<> CloseEvent;

    // --- Scene values --------------------------------------------------------------------------
    /// Seconds from enabling to the particles.
    float transInDelay = 0.5f;
    /// Seconds the particles run before the screen asks to close.
    float autoCloseDelay = 3;
    /// The screen's particles.
    engine::Ref<engine::ParticleSystem> particlesSystem;

    /// Shows or hides the screen; showing also runs AnimateIn.
    void EnableScreen(bool value) override;
    void AnimateIn();
    /// Activates the emitter's object and starts it.
    void StartParticles();
    /// Stops and hides the emitter, then raises CloseEvent.
    void AnimateOut();

    void Awake() override;
    void OnDestroy() override;
};
