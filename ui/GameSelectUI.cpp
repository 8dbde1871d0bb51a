#include "ui/GameSelectUI.h"
void GameSelectUI::Init(const std::string& /*letter*/) {}
void GameSelectUI::Show() {}
void GameSelectUI::Hide(int /*gameId*/) {}
void GameSelectUI::OnButtonClicked(int /*gameId*/) {}
void GameSelectUI::CheckGamesCompleteStatus() {}
void GameSelectUI::ShowGameComplete() {}
void GameSelectUI::OnDestroy() {}
void GameSelectUI::OnButtonOutComplete(GameButton* /*button*/) {}
