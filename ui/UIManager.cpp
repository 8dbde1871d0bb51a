#include "ui/UIManager.h"

#include "ui/UIScreen.h"

void UIManager::ShowLoadingWheel(bool) {}
void UIManager::ShowHideGameScreenButtons(bool, bool) {}
void UIManager::OnTitlePlayClick(Enums::GameState) {}
void UIManager::OnTitleParentsClick() {}
void UIManager::OnParentsCloseClick() {}
void UIManager::OnGameArrowClick(Enums::Direction) {}
void UIManager::OnGameHomeClick() {}
void UIManager::OnHomeEvent() {}
void UIManager::OnMiniStarted() {}
void UIManager::OnMiniClosed() {}
void UIManager::Awake() {}
void UIManager::Start() {}
void UIManager::OnDestroy() { Singleton<UIManager>::OnDestroy(); }
