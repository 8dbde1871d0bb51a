#pragma once
// OffscreenTarget: an SDL software renderer drawing into a surface in memory, so a frame can be
// rendered and saved without any display (screenshots, tests, benchmarks). It draws with the
// same DrawFrameRenderer as the window does.
//
// The surface is opaque RGB (the screen has no alpha), width × height pixels.
#include <memory>
#include <string>

#include "engine/Texture.h"
#include "engine/render/DrawFrame.h"
#include "platform/sdl/DrawFrameRenderer.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace sdl {

class OffscreenTarget {
public:
    /// A size below 1 or above 16384 logs a warning and gives 1×1.
    OffscreenTarget(int width, int height);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    /// False when SDL could not make the surface or renderer (then nothing is drawn).
    bool valid() const { return renderer_ != nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }

    /// Draws the frame (see DrawFrameRenderer).
    void Render(const engine::DrawFrame& frame);
    /// The pixel at x from the left and y from the top row; alpha is always 255. Transparent
    /// black outside the surface.
    engine::Color32 GetPixel(int x, int y) const;
    bool WritePng(const std::string& path) const;
    /// The whole surface as RGBA (alpha 255), width × height × 4 bytes, row 0 at the top.
    void ReadRgba(uint8_t* out) const;

    DrawFrameRenderer& drawer() { return *drawer_; }
    SDL_Surface* surface() const { return surface_; }
    SDL_Renderer* renderer() const { return renderer_; }

private:
    int width_, height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<DrawFrameRenderer> drawer_;
};

}  // namespace sdl
