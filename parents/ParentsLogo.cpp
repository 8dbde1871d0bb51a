/*
 * Shows logoZorbly and hides logoMeet at start, skipping a reference that is not set.
 */
#include "parents/ParentsLogo.h"

#include "engine/GameObject.h"

void ParentsLogo::Start() {
    if (engine::GameObject* go = logoZorbly.get()) go->SetActive(true);
    if (engine::GameObject* go = logoMeet.get()) go->SetActive(false);
}
