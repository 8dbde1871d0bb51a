/*
 * Passes the engine's sleep timeout on to SDL's screen saver switch; the first call always acts,
 * later ones only on a change.
 */
#include "platform/sdl/SdlScreenSleep.h"

#include <SDL.h>

#include "engine/render/Screen.h"

namespace sdl {

void SdlScreenSleep::Apply(int sleepTimeout) {
    const bool awake = sleepTimeout == engine::Screen::NEVER_SLEEP;
    if (applied_ && awake == heldAwake_) return;
    if (awake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
    heldAwake_ = awake;
    applied_ = true;
}

}  // namespace sdl
