#include "ui/marrowind/SingleClick.h"

namespace Marrowind {
void SingleClick::OnInteraction() {}
void SingleClick::EnableInteraction() {}
void SingleClick::DisableInteraction() {}
void SingleClick::ToggleInteraction(bool) {}
void SingleClick::Awake() {}
void SingleClick::OnDestroy() {}
}  // namespace Marrowind
