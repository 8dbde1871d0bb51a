#include "ui/ScreenManager.h"

void ScreenManager::ShowScreen(IScreen*) {}
void ScreenManager::CloseScreen(IScreen*) {}
void ScreenManager::ShowPopup(IScreen*) {}
void ScreenManager::ClosePopup(IScreen*) {}
IScreen* ScreenManager::Slot::get() const { return screen; }
void ScreenManager::Slot::Set(IScreen* s) { screen = s; }
