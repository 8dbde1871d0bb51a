/*
 * Draws frames into a memory surface and reads them back. The constructor builds surface, renderer
 * and drawer in that order, each needing the one before, and the destructor undoes it in reverse.
 * Render must come before the read methods, which look straight at the surface's pixels.
 */
#include "platform/sdl/OffscreenTarget.h"

#include <SDL.h>

#include "engine/Log.h"
#include "platform/sdl/SurfacePng.h"

namespace sdl {

OffscreenTarget::OffscreenTarget(int width, int height) : width_(width), height_(height) {
    if (width < 1 || height < 1 || width > 16384 || height > 16384) {
        engine::Log::Warning("[OffscreenTarget] Refused size " + std::to_string(width) + "x" +
                             std::to_string(height) + "; using 1x1");
        // Both sides fall back together, even if only one was out of range; 16384 itself is
        // accepted.
        width_ = height_ = 1;
    }
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGB888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    // Catches a failed surface too, as the renderer is then never created. With drawer_ left null,
    // Render does nothing.
    if (!renderer_) {
        engine::Log::Error(std::string("[OffscreenTarget] Cannot make a software renderer: ") +
                           SDL_GetError());
        return;
    }
    drawer_ = std::make_unique<DrawFrameRenderer>(renderer_, surface_->format->format);
    drawer_->SetTargetSurface(surface_);
}

OffscreenTarget::~OffscreenTarget() {
    drawer_.reset();  // its textures belong to the renderer
    // The renderer draws into the surface, so it has to go first.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenTarget::Render(const engine::DrawFrame& frame) {
    if (!drawer_) return;
    drawer_->Draw(frame);
    // The software renderer queues its commands; presenting runs them into the surface.
    SDL_RenderPresent(renderer_);
}

void OffscreenTarget::ReadRgba(uint8_t* out) const {
    if (!surface_ || !out) return;
    // RGB888 keeps each pixel as 0x00RRGGBB in a 32-bit word.
    for (int y = 0; y < height_; ++y) {
        // Rows are found by byte offset, because the pitch may be larger than width × 4. The
        // output is packed without such padding.
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface_->pixels) +
                                                            static_cast<size_t>(y) * surface_->pitch);
        uint8_t* dst = out + static_cast<size_t>(y) * width_ * 4;
        for (int x = 0; x < width_; ++x) {
            const uint32_t v = row[x];
            // The pixel 0x00112233 is written as the bytes 0x11, 0x22, 0x33, 255, whatever the
            // machine's byte order.
            dst[4 * x] = static_cast<uint8_t>(v >> 16);
            dst[4 * x + 1] = static_cast<uint8_t>(v >> 8);
            dst[4 * x + 2] = static_cast<uint8_t>(v);
            dst[4 * x + 3] = 255;
        }
    }
}

engine::Color32 OffscreenTarget::GetPixel(int x, int y) const {
    // Valid coordinates end at width - 1 and height - 1.
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    const auto* row =
        static_cast<const uint8_t*>(surface_->pixels) + static_cast<size_t>(y) * surface_->pitch;
    uint32_t value = reinterpret_cast<const uint32_t*>(row)[x];
    uint8_t r = 0, g = 0, b = 0;
    SDL_GetRGB(value, surface_->format, &r, &g, &b);
    return {r, g, b, 255};
}

bool OffscreenTarget::WritePng(const std::string& path) const {
    return sdl::WritePng(surface_, path);
}

}  // namespace sdl
