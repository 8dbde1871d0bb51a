#pragma once
// TexturePng: the PNG encoder behind engine::TextureFile, on SDL_image. Safe on any thread.
#include "engine/TextureFile.h"

namespace sdl {

class TexturePng {
public:
    /// Encodes straight-alpha RGBA as it is (no premultiplying, so no colour is lost).
    static engine::TextureFile::PngWriter Writer();
    /// Makes Writer() the current engine's encoder.
    static void Install();
};

}  // namespace sdl
