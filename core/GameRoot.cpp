#include "core/GameRoot.h"

#include "core/Game.h"
#include "core/Manager.h"

int GameRoot::GameId() const { return 0; }
void GameRoot::StartGame() {}
void GameRoot::StopGame() {}
void GameRoot::TransitionIn(const GameTransitionData&) {}
void GameRoot::TransitionOut(const GameTransitionData&) {}
void GameRoot::OnGameReady() {}
void GameRoot::OnGameComplete() {}
void GameRoot::OnGameCompleteStatus() {}
void GameRoot::Awake() {}
void GameRoot::OnDestroy() {}
void GameRoot::LoadSoundGroups(const std::string&) {}
void GameRoot::Unsubscribe() {}
