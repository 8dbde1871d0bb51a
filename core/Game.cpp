#include "core/Game.h"

void Game::Init(const std::string& letter) { characterLetter = letter; }
void Game::TransitionIn(const GameTransitionData&) {}
void Game::TransitionOut(const GameTransitionData&) {}
void Game::TransitionInComplete() {}
void Game::TransitionOutComplete() {}
void Game::GameReady() {}
void Game::GameComplete() {}
void Game::SaveGameCompleteStatus() {}
void Game::ShowCongratulationsParticles() {}
