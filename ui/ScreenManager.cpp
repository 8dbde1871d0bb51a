/*
 * Holds at most one current screen and follows its lifetime through a token, so a destroyed screen
 * reads as null. Pop-ups are switched directly and never stored.
 */
#include "ui/ScreenManager.h"

#include "engine/Object.h"

IScreen* ScreenManager::Slot::get() const {
    // Without a token, liveness is unknown and the pointer is returned as it is.
    if (token && !token->alive) return nullptr;
    return screen;
}

void ScreenManager::Slot::Set(IScreen* s) {
    screen = s;
    auto* object = dynamic_cast<engine::Object*>(s);
    token = object ? object->lifeToken() : nullptr;
}

void ScreenManager::ShowScreen(IScreen* screen) {
    // Set before the old screen is disabled, so its disabling code can read newScreen().
    newScreen_.Set(screen);
    if (IScreen* current = currentScreen_.get()) current->EnableScreen(false);
    currentScreen_ = newScreen_;
    if (IScreen* shown = currentScreen_.get()) shown->EnableScreen(true);
    newScreen_.Set(nullptr);
}

void ScreenManager::CloseScreen(IScreen* screen) {
    IScreen* current = currentScreen_.get();
    // The null test matters when nothing is current: null would equal null and be dereferenced
    // below.
    if (!screen || screen != current) return;
    current->EnableScreen(false);
    currentScreen_.Set(nullptr);
}

void ScreenManager::ShowPopup(IScreen* popup) {
    if (popup) popup->EnableScreen(true);
}

void ScreenManager::ClosePopup(IScreen* popup) {
    if (popup) popup->EnableScreen(false);
}
