#pragma once
// DrawFrameRenderer: draws an engine DrawFrame with an SDL_Renderer — a window's renderer or a
// software renderer on an off-screen surface; the same code serves both, so screenshots look
// exactly like the window.
//
// Every quad is two triangles (SDL_RenderGeometry) whose vertex colour is the quad colour with
// its alpha, blended over what is there (straight alpha). Consecutive quads of one texture go
// in one call. Rectangular quads (upright or turned, maybe mirrored) are copied as rectangles
// instead: the same picture at a fraction of the cost in software (where pictures are sampled
// nearest; GPUs sample smoothly). Engine positions (origin bottom-left, y up) are flipped to
// SDL's top-left origin; when the renderer's output differs in size from the frame, the frame
// is scaled to fit.
//
// Per frame: the target is cleared to black; each camera pass clears its pixel rect to its
// background colour (SolidColor; always opaque, the screen has no alpha) and draws its quads
// clipped to that rect; then the overlay quads, unclipped. Masked quads are flattened on the
// CPU first (MaskCompositor).
//
// Caches, none of which changes the picture:
//  - Textures are uploaded once per engine::Texture and again only when its version changed,
//    then only the rectangle that changed (engine::Texture::ChangedSince); an SDL texture is
//    dropped once its engine texture is gone. Fully opaque textures drawn
//    with an opaque colour skip blending.
//  - Static layers: the quads a pass starts with that stayed the same for two frames (the sky,
//    the hills, whatever does not move) are drawn once into a texture with the pass's clear
//    colour; later frames copy that texture and draw only the rest.
//  - Partial redraw, on software targets: only a rectangle around what changed since the
//    previous Draw is drawn again, and nothing when nothing changed.
//
// The renderer must outlive this object; all calls on the thread that owns the renderer.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawFrame.h"
#include "platform/sdl/MaskCompositor.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;

namespace sdl {

struct DrawStats {
    /// Textures uploaded (created or refreshed) since construction.
    uint64_t uploads = 0;
    /// Pixel bytes sent to the renderer by those uploads (4 per pixel): a refresh sends only the
    /// part of the texture that changed.
    uint64_t uploadedBytes = 0;
    /// SDL_RenderGeometry calls and quads drawn since construction.
    uint64_t drawCalls = 0;
    uint64_t quads = 0;
    uint64_t frames = 0;
    /// Times a pass's static layer was drawn anew.
    uint64_t layerBakes = 0;
    /// Frames redrawn only in part.
    uint64_t partialFrames = 0;
};

/// A rectangle of output pixels, origin top-left, y down (laid out as SDL_Rect).
struct PixelBox {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const PixelBox&) const = default;
};

class DrawFrameRenderer {
public:
    /// `targetFormat`: the SDL pixel format of what the renderer draws into (the window's or the
    /// surface's); static layers are kept in it so copying them is a plain copy. 0: unknown.
    explicit DrawFrameRenderer(SDL_Renderer* renderer, uint32_t targetFormat = 0);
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
    /// The next Draw redraws everything: the target lost its pixels (a resized window).
    void Invalidate();
    /// Partial redraw (on by default for software renderers): Draw redraws only a rectangle
    /// around the quads that changed since the previous Draw, when that is under 60 % of the
    /// target, and nothing when no quad changed. Needs a target that keeps its pixels.
    void SetPartialRedraw(bool on);
    bool partialRedraw() const { return partialRedraw_; }
    /// Static layers (on by default where the renderer can draw into textures).
    void SetStaticLayers(bool on);

private:
    struct Uploaded {
        std::weak_ptr<engine::Texture> texture;
        SDL_Texture* sdl = nullptr;
        uint64_t version = 0;
        int width = 0, height = 0;
        bool opaque = false;
    };
    struct Batch;
    /// A pass's background: its clear colour and the quads at the start of the pass that stayed
    /// the same, drawn once into a texture of the output's size.
    struct Layer {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        PixelBox clip;
        uint32_t background = 0;
        std::vector<engine::DrawQuad> baked;     // what the texture shows
        std::vector<engine::DrawQuad> previous;  // the pass's quads in the previous frame
        int growFrames = 0;                      // frames more quads than `baked` kept still
    };
    /// A layer pays off from this many quads.
    static constexpr size_t MIN_LAYER_QUADS = 2;
    /// Frames more quads must keep still before a fitting layer is drawn again to take them in.
    static constexpr int GROW_AFTER_FRAMES = 30;

    /// The SDL texture for `texture` at its current version; null when it cannot be made.
    Uploaded* Upload(const engine::TexturePtr& texture);
    /// Clears the pass and draws its static layer; returns how many of its quads that covered.
    size_t DrawBackground(size_t index, const engine::CameraPass& pass, const SDL_Rect& clip, int outW,
                          int outH);
    /// Draws quads[first, end).
    void DrawQuads(const std::vector<engine::DrawQuad>& quads, size_t first, const engine::Rect& clip,
                   size_t end = SIZE_MAX);
    void AddQuad(const engine::DrawQuad& quad);
    /// The clip for drawing: `rect` (null: everything) within the frame's redraw area.
    void ApplyClip(const SDL_Rect* rect);
    /// The output rectangle around what differs between two frames; nullopt when nothing does.
    std::optional<PixelBox> ChangedArea(const engine::DrawFrame& before, const engine::DrawFrame& now,
                                        int outW, int outH) const;
    /// The quad reaches into the frame's redraw area.
    bool Touches(const engine::DrawQuad& quad) const;
    /// Draws an upright quad as a rectangle copy (or fill); false when it must go as triangles.
    bool CopyRect(const engine::DrawQuad& quad, SDL_Texture* texture, int blendMode);
    /// Draws a turned rectangular quad as a turned copy; false when it must go as triangles.
    bool CopyTurnedRect(const engine::DrawQuad& quad, SDL_Texture* texture, int blendMode);
    void AddPicture(const MaskedPicture& picture);
    void Flush();
    void DropGoneTextures();

    SDL_Renderer* renderer_;
    std::unordered_map<const engine::Texture*, Uploaded> textures_;
    std::vector<Layer> layers_;  // by pass index
    bool layersSupported_ = false;
    bool software_ = false;
    uint32_t layerFormat_ = 0;
    MaskCompositor masks_;
    DrawStats stats_;

    // The frame being drawn: scale from frame pixels to output pixels, and the frame height.
    float scaleX_ = 1, scaleY_ = 1, frameHeight_ = 0;
    // The batch being collected.
    std::unique_ptr<Batch> batch_;
    std::vector<uint8_t> scratch_;  // pixels converted for upload

    // Partial redraw: the frame the target shows, and the area being redrawn now.
    bool partialRedraw_ = false;
    engine::DrawFrame previous_;
    bool previousValid_ = false;
    int previousOutW_ = 0, previousOutH_ = 0;
    PixelBox frameClip_;
};

}  // namespace sdl
