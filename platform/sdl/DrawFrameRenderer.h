#pragma once
// DrawFrameRenderer: draws an engine DrawFrame with an SDL_Renderer — a window's renderer or a
// software renderer on an off-screen surface; the same code serves both, so screenshots look
// exactly like the window.
//
// Every quad is two triangles (SDL_RenderGeometry) whose vertex colour is the quad colour with
// its alpha, blended over what is there (straight alpha). Consecutive quads of one texture go
// in one call. Engine positions (origin bottom-left, y up) are flipped to SDL's top-left origin;
// when the renderer's output differs in size from the frame, the frame is scaled to fit.
//
// Per frame: the whole target is cleared to black; each camera pass clears its pixel rect to its
// background colour (SolidColor; always opaque, the screen has no alpha) and draws its quads
// clipped to that rect; then the overlay quads, unclipped.
//
// Uploaded textures are cached by engine::Texture identity; a texture is uploaded again only
// when its version changed, and its SDL texture is dropped once the engine texture is gone.
// Fully opaque textures drawn with an opaque colour skip blending (much cheaper in software).
// Masked quads are flattened on the CPU first (MaskCompositor).
//
// The renderer must outlive this object; all calls on the thread that owns the renderer.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawFrame.h"
#include "platform/sdl/MaskCompositor.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace sdl {

struct DrawStats {
    /// Textures uploaded (created or refreshed) since construction.
    uint64_t uploads = 0;
    /// SDL_RenderGeometry calls and quads drawn since construction.
    uint64_t drawCalls = 0;
    uint64_t quads = 0;
    uint64_t frames = 0;
};

class DrawFrameRenderer {
public:
    explicit DrawFrameRenderer(SDL_Renderer* renderer);
    ~DrawFrameRenderer();
    DrawFrameRenderer(const DrawFrameRenderer&) = delete;
    DrawFrameRenderer& operator=(const DrawFrameRenderer&) = delete;

    /// Draws the frame into the renderer's current target (does not present).
    void Draw(const engine::DrawFrame& frame);

    const DrawStats& stats() const { return stats_; }
    /// SDL textures currently kept.
    size_t cachedTextureCount() const { return textures_.size(); }
    const MaskCompositor& maskCompositor() const { return masks_; }
    /// Drops every uploaded texture (they are uploaded again when next drawn).
    void ClearCache();

private:
    struct Uploaded {
        std::weak_ptr<engine::Texture> texture;
        SDL_Texture* sdl = nullptr;
        uint64_t version = 0;
        int width = 0, height = 0;
        bool opaque = false;
    };
    struct Batch;

    /// The SDL texture for `texture` at its current version; null when it cannot be made.
    Uploaded* Upload(const engine::TexturePtr& texture);
    void DrawQuads(const std::vector<engine::DrawQuad>& quads, const engine::Rect& clip);
    void AddQuad(const engine::DrawQuad& quad);
    void AddPicture(const MaskedPicture& picture);
    void Flush();
    void DropGoneTextures();

    SDL_Renderer* renderer_;
    std::unordered_map<const engine::Texture*, Uploaded> textures_;
    MaskCompositor masks_;
    DrawStats stats_;

    // The frame being drawn: scale from frame pixels to output pixels, and the frame height.
    float scaleX_ = 1, scaleY_ = 1, frameHeight_ = 0;
    // The batch being collected.
    std::unique_ptr<Batch> batch_;
};

}  // namespace sdl
