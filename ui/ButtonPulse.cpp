#include "ui/ButtonPulse.h"

void ButtonPulse::PlayPause(bool) {}
void ButtonPulse::Start() {}
engine::Routine ButtonPulse::StartUp() { co_return; }
engine::Routine ButtonPulse::Pulse() { co_return; }
