/*
 * Gives callers the scene's own record by reference, not a copy.
 */
#include "characters/SongModeWrapper.h"

CharactersLinearMode& SongModeWrapper::LinearMode() {
    return charactersLinearMode;
}
