#include "characters/MoveInRelationTo.h"
void MoveInRelationTo::Start() {}
void MoveInRelationTo::Update() {}
