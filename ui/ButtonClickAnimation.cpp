#include "ui/ButtonClickAnimation.h"

void ButtonClickAnimation::OnClick() {}
void ButtonClickAnimation::Awake() {}
void ButtonClickAnimation::OnDestroy() {}
