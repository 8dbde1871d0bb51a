#include "core/Game.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/render/Camera.h"

namespace {
/// Seconds between the end of the slide in and its completion report.
constexpr float TRANSITION_IN_MARGIN = 0.1f;
/// Seconds between the end of the slide out and its completion report.
constexpr float TRANSITION_OUT_MARGIN = 0.2f;
}  // namespace

void Game::Init(const std::string& letter) {
    characterLetter = letter;
}

void Game::TransitionIn(const GameTransitionData& transitionData) {
    if (engine::Camera* camera = gameCamera.get()) {
        engine::GameObject* cameraGo = camera->gameObject();
        const engine::Vector3 p = cameraGo->transform()->position();
        cameraGo->transform()->SetPosition({p.x, p.y + transitionData.GameStartOffsetY, p.z});
        engine::Tween::Move(cameraGo, {p.x, 0, p.z}, transitionData.DurationUp)
            .SetDelay(transitionData.DelayUp)
            .SetEase(transitionUp);
    }
    // Unbound, so cancelling the camera's tweens never swallows the report; the handle keeps a
    // report from reaching a game that has gone in the meantime.
    engine::Ref<Game> self = this;
    engine::Tween::DelayedCall(transitionData.DelayUp + transitionData.DurationUp + TRANSITION_IN_MARGIN,
                               [self] {
                                   if (Game* game = self.get()) game->TransitionInComplete();
                               });
}

void Game::TransitionOut(const GameTransitionData& transitionData) {
    if (engine::Camera* camera = gameCamera.get()) {
        engine::GameObject* cameraGo = camera->gameObject();
        const engine::Vector3 p = cameraGo->transform()->position();
        engine::Tween::Move(cameraGo, {p.x, transitionData.GameStartOffsetY, p.z},
                            transitionData.DurationDown)
            .SetDelay(transitionData.DelayDown)
            .SetEase(transitionDown);
    }
    engine::Ref<Game> self = this;
    engine::Tween::DelayedCall(transitionData.DelayDown + transitionData.DurationDown + TRANSITION_OUT_MARGIN,
                               [self] {
                                   if (Game* game = self.get()) game->TransitionOutComplete();
                               });
}

void Game::TransitionInComplete() {
    TransitionInCompleteEvent.Raise();
}
void Game::TransitionOutComplete() {
    TransitionOutCompleteEvent.Raise();
}
void Game::GameReady() {
    GameReadyEvent.Raise();
}
void Game::GameComplete() {
    GameCompleteEvent.Raise();
}
void Game::SaveGameCompleteStatus() {
    GameCompleteStatusEvent.Raise();
}

void Game::ShowCongratulationsParticles() {
    if (engine::Component* particles = congratsParticles.get()) particles->gameObject()->SetActive(true);
}
