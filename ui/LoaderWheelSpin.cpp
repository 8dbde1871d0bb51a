#include "ui/LoaderWheelSpin.h"

void LoaderWheelSpin::Awake() {}
void LoaderWheelSpin::Update() {}
