#include "characters/RandomMovement.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
void RandomMovement::OnEnable() {}
void RandomMovement::OnDisable() {}
void RandomMovement::Start() {}
void RandomMovement::Update() {}
engine::Routine RandomMovement::ChangeDestination() {
    co_return;
}
