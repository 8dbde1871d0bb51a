#pragma once
// GameButton: one of a character's game buttons (one per mini-game), with its star (lit when that
// game of the letter is finished), the glow behind a lit star and the sparkles shown when all the
// letter's games are finished. The star catches touches only while the button is shown.
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/render/SpriteRef.h"

namespace engine {
class Image;
class ParticleSystem;
}  // namespace engine

class GameButton : public engine::Component {
public:
    /// The button has finished popping out.
    engine::Event<GameButton*> animationOutCompleteEvent;

    // --- Scene values --------------------------------------------------------------------------
    engine::Ref<engine::Image> star;
    engine::Ref<engine::Image> glow;
    /// The star unlit and lit.
    engine::SpriteRef offImage;
    engine::SpriteRef onImage;
    /// Sparkles when all the letter's games are finished.
    engine::Ref<engine::ParticleSystem> particlesAllGamesComplete;
    /// Seconds of the pop in.
    float showDuration = 0.3f;
    /// Seconds: the button's own delay before the pop in.
    float showDelay = 0;
    /// Seconds of the pop out.
    float hideDuration = 0.2f;

    // --- State ---------------------------------------------------------------------------------
    /// The completion animation has been played on this button.
    bool hasComplete = false;

    float HideDuration() const { return hideDuration; }

    /// Pops the star in after showDelay + additionalDelay; `sound` plays 0.05 s after the pop starts.
    void Show(float additionalDelay, bool isComplete, const std::string& sound, bool allGamesComplete);
    /// Pops the star out after additionalDelay; raises animationOutCompleteEvent when done.
    void Hide(float additionalDelay);
    /// Lights the star of a game that was just finished (a quick flip the first time).
    void ShowCompleteButton(bool allGamesComplete);
    /// Starts the sparkles, only when allGamesComplete.
    void ShowParticles(bool allGamesComplete);
    /// Fades the glow in over 1 s.
    void FadeInStar();
    /// Unlit star, glow hidden at alpha 0.
    void Reset();

    void Awake() override;

private:
    engine::GameObject* StarObject() const;
    engine::GameObject* GlowObject() const;
    void SetStarSprite(const engine::SpriteRef& sprite);
    void SetStarTouchable(bool value);
};
