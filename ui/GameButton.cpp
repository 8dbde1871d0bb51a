#include "ui/GameButton.h"
void GameButton::Show(float /*additionalDelay*/, bool /*isComplete*/, const std::string& /*sound*/,
                      bool /*allGamesComplete*/) {}
void GameButton::Hide(float /*additionalDelay*/) {}
void GameButton::ShowCompleteButton(bool /*allGamesComplete*/) {}
void GameButton::ShowParticles(bool /*allGamesComplete*/) {}
void GameButton::FadeInStar() {}
void GameButton::Reset() {}
void GameButton::Awake() {}
engine::GameObject* GameButton::StarObject() const {
    return {};
}
engine::GameObject* GameButton::GlowObject() const {
    return {};
}
void GameButton::SetStarSprite(const engine::SpriteRef& /*sprite*/) {}
void GameButton::SetStarTouchable(bool /*value*/) {}
