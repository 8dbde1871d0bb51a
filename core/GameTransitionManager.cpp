#include "core/GameTransitionManager.h"

#include "core/Game.h"
#include "core/GameRoot.h"

void GameTransitionManager::TransitionIn(int, GameRoot*) {}
void GameTransitionManager::TransitionOut(int, GameRoot*) {}
GameTransitionData GameTransitionManager::GetCTransitionData(int) const { return {}; }
void GameTransitionManager::OnDestroy() {}
void GameTransitionManager::OnCameraIn() {}
void GameTransitionManager::OnGameTransitionInComplete() {}
void GameTransitionManager::OnGameTransitionOutComplete() {}
void GameTransitionManager::CheckTransitionInComplete() {}
void GameTransitionManager::UnsubscribeFromGame() {}
