#include "characters/Body.h"
void Body::Selected(bool /*justCompletedAllGames*/) {}
void Body::Deselected() {}
void Body::Reset() {}
void Body::PlayAnimation(Enums::CharacterAnimations /*animation*/) {}
void Body::StopAnimation() {}
void Body::OnBodyClick(Enums::CharacterAnimations /*animation*/) {}
void Body::OnBodyAnimationComplete(Enums::CharacterAnimations /*animation*/) {}
void Body::OnGameSelectSelected(const std::string& /*letter*/, int /*gameId*/, float /*delay*/) {}
void Body::CreateGameSelectUI() {}
void Body::ShowGameButtons() {}
void Body::HideGameButtons() {}
void Body::Awake() {}
void Body::OnEnable() {}
void Body::OnDisable() {}
void Body::OnDestroy() {}
void Body::EnableCollider(bool /*value*/) {}
