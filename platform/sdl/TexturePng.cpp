/*
 * Supplies the engine's PNG writer: each call wraps the texture's own pixels in an SDL surface,
 * saves that, and hands back SDL's or SDL_image's message on failure.
 */
#include "platform/sdl/TexturePng.h"

#include <SDL.h>
#include <SDL_image.h>

namespace sdl {

engine::TextureFile::PngWriter TexturePng::Writer() {
    return [](const engine::Texture& texture, const std::filesystem::path& path, std::string& error) {
        // SDL only reads the pixels through the surface; it does not change them.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
            const_cast<uint8_t*>(texture.data()), texture.width(), texture.height(), 32, texture.width() * 4,
            SDL_PIXELFORMAT_RGBA32);
        if (!surface) {
            error = SDL_GetError();
            return false;
        }
        const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
        if (!ok) error = IMG_GetError();
        // Releases the surface alone; the pixels it was made from stay with the texture.
        SDL_FreeSurface(surface);
        return ok;
    };
}

void TexturePng::Install() {
    engine::TextureFile::SetPngWriter(Writer());
}

}  // namespace sdl
