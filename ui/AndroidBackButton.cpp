#include "ui/AndroidBackButton.h"

void AndroidBackButton::Update() {}
