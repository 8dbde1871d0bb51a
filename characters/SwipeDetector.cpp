#include "characters/SwipeDetector.h"
void SwipeDetector::Update() {}
void SwipeDetector::ProcessSwipe() {}
