/*
 * Toggles the whole game object, not just this component's enabled flag.
 */
#include "ui/UIScreen.h"

#include "engine/GameObject.h"

void UIScreen::EnableScreen(bool isEnabled) {
    gameObject()->SetActive(isEnabled);
}
