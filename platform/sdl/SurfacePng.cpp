/*
 * Saves pictures as PNG files: a renderer's output is first copied into a temporary surface, which
 * then goes through the same writer as a ready-made one.
 */
#include "platform/sdl/SurfacePng.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/Log.h"

namespace sdl {

bool WritePng(SDL_Surface* surface, const std::string& path) {
    if (!surface) {
        engine::Log::Warning("[SurfacePng] Nothing to write to " + path);
        return false;
    }
    if (IMG_SavePNG(surface, path.c_str()) != 0) {
        engine::Log::Warning("[SurfacePng] Cannot write " + path + ": " + IMG_GetError());
        return false;
    }
    return true;
}

bool WriteRendererPng(SDL_Renderer* renderer, const std::string& path) {
    int w = 0, h = 0;
    if (!renderer || SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
        engine::Log::Warning("[SurfacePng] No picture to write to " + path);
        return false;
    }
    // This format carries no alpha, so whatever alpha the render target holds cannot make the PNG
    // see-through.
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
    if (!shot) {
        engine::Log::Warning(std::string("[SurfacePng] Cannot make a surface: ") + SDL_GetError());
        return false;
    }
    bool ok = false;
    if (SDL_RenderReadPixels(renderer, nullptr, shot->format->format, shot->pixels, shot->pitch) == 0)
        ok = WritePng(shot, path);
    else
        engine::Log::Warning("[SurfacePng] Cannot read the picture for " + path + ": " + SDL_GetError());
    // The surface belongs to this function, so it is freed whether or not the read and the write
    // worked.
    SDL_FreeSurface(shot);
    return ok;
}

}  // namespace sdl
