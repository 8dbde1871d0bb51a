#include "ui/GameScreen.h"

void GameScreen::OnArrowClickNext() {}
void GameScreen::OnArrowClickPrevious() {}
void GameScreen::OnHomeClick() {}
void GameScreen::OnBackClick() {}
void GameScreen::OnRandomClick() {}
void GameScreen::ShowButtons(bool, bool) {}
void GameScreen::ShowBackButton(bool) {}
void GameScreen::OnActionCharacterReady() {}
void GameScreen::OnAllCharacterLoaded() {}
void GameScreen::CheckArrowButtons() {}
void GameScreen::ShowButton(engine::Button*, float) {}
void GameScreen::HideButton(engine::Button*, float) {}
void GameScreen::OnEnable() {}
void GameScreen::ShowIfHidden(engine::Button*, float) {}
