#include "core/SceneTransitioner.h"

void SceneTransitioner::Transition() {}
