/*
 * Sets the screen's sleep timeout once, when the component starts.
 */
#include "device/StayAwake.h"

#include "engine/render/Screen.h"

namespace Marrowind {

void StayAwake::Start() {
    engine::Screen::SetSleepTimeout(engine::Screen::NEVER_SLEEP);
}

}  // namespace Marrowind
