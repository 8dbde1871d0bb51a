#include "core/Manager.h"

#include "core/SaveGameData.h"

Manager::Manager() = default;
Manager::~Manager() = default;
std::string Manager::CurrentLetter() const { return selectedLetter_; }
void Manager::MiniGameSelected(const std::string&, int, float) {}
void Manager::MiniGameReady(GameRoot*) {}
void Manager::MiniGameSaveCompleteStatus(GameRoot*) {}
void Manager::MiniGameComplete() {}
void Manager::OnMiniGameScreenClosed(bool) {}
void Manager::OnGameScreenHomeClick() {}
void Manager::OnGameModeSelected(bool) {}
void Manager::OnSongModeComplete(float) {}
void Manager::BackToMenu(float) {}
void Manager::AutoMoveToNextCharacter() {}
void Manager::GameBack() {}
void Manager::ShowSignpost(bool) {}
void Manager::TellUIManagerToShowHome() {}
void Manager::OnMiniGameTransitionInComplete() {}
void Manager::OnMiniGameTransitionOutComplete() {}
engine::Routine Manager::LoadGame(std::string) { co_return; }
void Manager::Awake() {}
void Manager::Start() {}
void Manager::OnDestroy() { Singleton<Manager>::OnDestroy(); }
std::string Manager::GameLabel() const { return {}; }
