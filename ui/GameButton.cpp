/*
 * Drives the star, glow and sparkles with tweens and delayed calls chained through completion
 * callbacks: a lit star's pop in ends by fading in the glow, and the completion flip ends with
 * glow and sparkles together. Awake leaves the star unlit and untouchable until Show; Hide pops it
 * out and reports through the event. Callbacks hold a Ref to the button and check it, since the
 * button may be gone by the time they run.
 */
#include "ui/GameButton.h"

#include "engine/AudioManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"

using engine::EaseType;
using engine::Tween;
using engine::Vector3;

engine::GameObject* GameButton::StarObject() const {
    const engine::Image* image = star.get();
    return image ? image->gameObject() : nullptr;
}

engine::GameObject* GameButton::GlowObject() const {
    const engine::Image* image = glow.get();
    return image ? image->gameObject() : nullptr;
}

void GameButton::SetStarSprite(const engine::SpriteRef& sprite) {
    if (engine::Image* image = star.get()) image->sprite = sprite;
}

void GameButton::SetStarTouchable(bool value) {
    if (engine::Image* image = star.get()) image->raycastTarget = value;
}

void GameButton::Awake() {
    Reset();
    if (engine::ParticleSystem* sparkles = particlesAllGamesComplete.get()) {
        sparkles->Stop();
        sparkles->gameObject()->SetActive(false);
    }
    SetStarTouchable(false);
}

void GameButton::Reset() {
    SetStarSprite(offImage);
    if (engine::GameObject* glowGo = GlowObject()) {
        // A fade still running would light the glow again behind a reset star.
        Tween::Cancel(glowGo);
        // Alpha goes back to 0 so that the next FadeInStar fades from dark.
        if (engine::Image* image = glow.get()) image->SetAlpha(0);
        glowGo->SetActive(false);
    }
}

void GameButton::Show(float additionalDelay, bool isComplete, const std::string& sound,
                      bool allGamesComplete) {
    // With showDelay 0, additionalDelay 0.2 and showDuration 0.3, t is 0.2: the star starts at 0.2
    // s, the sound at 0.25 s and any sparkles at (0.2 + 0.3) * 0.3 = 0.15 s.
    const float t = showDelay + additionalDelay;
    // An unfinished game keeps the sprite the star already has; Reset is what puts the unlit one
    // back.
    if (isComplete) SetStarSprite(onImage);
    SetStarTouchable(true);

    engine::Ref<GameButton> self(this);
    if (engine::GameObject* starGo = StarObject()) {
        starGo->transform()->SetLocalScale(Vector3::zero());
        Tween::Scale(starGo, Vector3::one(), showDuration)
            .SetDelay(t)
            .SetEase(EaseType::EaseOutElastic)
            .SetOnComplete([self, isComplete] {
                if (GameButton* button = self.get(); button && isComplete) button->FadeInStar();
            });
    }
    Tween::DelayedCall(gameObject(), (t + showDuration) * 0.3f, [self, allGamesComplete] {
        if (GameButton* button = self.get()) button->ShowParticles(allGamesComplete);
    });
    // Captures a copy of `sound`, since the caller's string may be gone when the call runs.
    Tween::DelayedCall(gameObject(), t + 0.05f, [sound] { engine::AudioManager::Instance().Play(sound); });

    // Awake deactivates the sparkles and ShowParticles activates them, so this replays them on a
    // button that has already shown them.
    if (engine::ParticleSystem* sparkles = particlesAllGamesComplete.get();
        sparkles && sparkles->gameObject()->activeSelf())
        sparkles->Play();
}

void GameButton::Hide(float additionalDelay) {
    SetStarTouchable(false);
    engine::Ref<GameButton> self(this);
    if (engine::GameObject* starGo = StarObject()) {
        // A pop in still waiting or running would scale the star up against this pop out.
        Tween::Cancel(starGo);
        Tween::Scale(starGo, Vector3{0, 0, 1}, hideDuration)
            .SetDelay(additionalDelay)
            .SetEase(EaseType::EaseInQuad)
            .SetOnComplete([self] {
                // Raised from the star's tween, so a button without a star raises nothing.
                if (GameButton* button = self.get()) button->animationOutCompleteEvent.Raise(button);
            });
    }
    if (engine::GameObject* glowGo = GlowObject()) {
        engine::Ref<engine::GameObject> glowRef(glowGo);
        // The glow fades at once, without waiting for additionalDelay, and is deactivated only
        // after the fade.
        Tween::Alpha(glowGo, 0, 0.2f).SetEase(EaseType::EaseOutQuad).SetOnComplete([glowRef] {
            if (engine::GameObject* go = glowRef.get()) go->SetActive(false);
        });
    }
    if (engine::ParticleSystem* sparkles = particlesAllGamesComplete.get();
        sparkles && sparkles->gameObject()->activeSelf())
        sparkles->Stop();
}

void GameButton::ShowCompleteButton(bool allGamesComplete) {
    // Later calls set the lit state directly, with no flip.
    if (hasComplete) {
        SetStarSprite(onImage);
        if (engine::GameObject* glowGo = GlowObject()) {
            glowGo->SetActive(true);
            if (engine::Image* image = glow.get()) image->SetAlpha(1);
        }
        ShowParticles(allGamesComplete);
        return;
    }
    hasComplete = true;
    engine::GameObject* starGo = StarObject();
    if (!starGo) return;
    engine::Ref<GameButton> self(this);
    // The sprite is swapped while the star is shrunk to nothing, which hides the change: 0.2 s
    // shrinking, 0.3 s growing, then glow and sparkles after about 0.5 s.
    Tween::Scale(starGo, Vector3{0, 0, 1}, 0.2f)
        .SetEase(EaseType::EaseOutSine)
        .SetOnComplete([self, allGamesComplete] {
            GameButton* button = self.get();
            if (!button) return;
            button->SetStarSprite(button->onImage);
            engine::GameObject* go = button->StarObject();
            if (!go) return;
            Tween::Scale(go, Vector3::one(), 0.3f)
                .SetEase(EaseType::EaseOutBack)
                .SetOnComplete([self, allGamesComplete] {
                    if (GameButton* b = self.get()) {
                        b->FadeInStar();
                        b->ShowParticles(allGamesComplete);
                    }
                });
        });
}

void GameButton::ShowParticles(bool allGamesComplete) {
    if (!allGamesComplete) return;
    if (engine::ParticleSystem* sparkles = particlesAllGamesComplete.get()) {
        sparkles->gameObject()->SetActive(true);
        sparkles->Play();
    }
}

void GameButton::FadeInStar() {
    engine::GameObject* glowGo = GlowObject();
    if (!glowGo) return;
    glowGo->SetActive(true);
    Tween::Alpha(glowGo, 1, 1).SetEase(EaseType::EaseOutSine);
}
