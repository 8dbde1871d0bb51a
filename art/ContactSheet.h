#pragma once
// Every piece of artwork on one picture, for looking at the look as a whole (and for checking
// that each generator draws something). Not used by the game itself.
#include "engine/Texture.h"

namespace art {

/// About 1600 × 1300 pixels: buttons, letters, pictures, shapes and a world strip.
engine::TexturePtr ContactSheet();

}  // namespace art
