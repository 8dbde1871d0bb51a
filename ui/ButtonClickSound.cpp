#include "ui/ButtonClickSound.h"

void ButtonClickSound::OnPointerClick(engine::PointerEventData&) {}
