#include "characters/BodyAnimation.h"
float BodyAnimation::Play(Enums::CharacterAnimations /*animation*/, Enums::GameState /*state*/) {
    return {};
}
void BodyAnimation::Stop() {}
void BodyAnimation::DisableProps() {}
float BodyAnimation::GetAnimationDuration(Enums::CharacterAnimations /*animation*/) const {
    return {};
}
void BodyAnimation::AnimationComplete() {}
std::string BodyAnimation::ClipName(const engine::GameObject& /*player*/,
                                    Enums::CharacterAnimations /*animation*/) {
    return {};
}
void BodyAnimation::Awake() {}
void BodyAnimation::OnDestroy() {}
float BodyAnimation::PlayClip(engine::Animation& /*player*/, Enums::CharacterAnimations /*animation*/) {
    return {};
}
