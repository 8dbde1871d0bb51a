#pragma once
// PNG files of SDL surfaces and renderers (screenshots). Failures log a warning naming the
// path and return false.
#include <string>

struct SDL_Surface;
struct SDL_Renderer;

namespace sdl {

/// Writes the surface as a PNG (SDL_image).
bool WritePng(SDL_Surface* surface, const std::string& path);
/// Reads back what the renderer's current target shows now (before present) and writes it.
bool WriteRendererPng(SDL_Renderer* renderer, const std::string& path);

}  // namespace sdl
