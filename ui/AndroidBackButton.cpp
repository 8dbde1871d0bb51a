/*
 * Polls the key each frame; holding it down does not raise the event again.
 */
#include "ui/AndroidBackButton.h"

#include "engine/GameObject.h"
#include "engine/input/Input.h"

void AndroidBackButton::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && gameObject()->activeInHierarchy())
        BackEvent.Raise();
}
