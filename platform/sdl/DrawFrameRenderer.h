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
// Scaled copies on software targets are sampled and blended here, not by SDL. SDL's own scaled
// copy of a picture reaching past the target's edge builds the whole enlarged picture first (a
// full sky or hill band per frame), and its clipping rounds the source to whole texels, so a
// picture redrawn in parts would not meet itself. Here the picture is placed on whole pixels (dst
// rounded) and each pixel takes the texel under its centre, whatever the clip; only the pixels
// inside the clip are made, premultiplied, and composed over the target with pixman (SIMD: whole
// runs of opaque or clear pixels are copied or skipped). On the window's or an off-screen
// surface the pixels are composed in place; into a static layer's texture, the area is read
// back, composed and written again, so both give the very same pixels. A picture drawn at the
// same size two frames running, and not much bigger than the target, is kept scaled whole (the
// hills and clouds while the camera glides), within MAX_SCALED_CACHE_TOTAL targets' worth of
// pixels, until SCALED_CACHE_FRAMES frames pass without it.
//
// The renderer must outlive this object; all calls on the thread that owns the renderer.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/render/DrawFrame.h"
#include "platform/sdl/MaskCompositor.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Rect;
struct SDL_FRect;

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
    /// Scaled copies sampled by this renderer (software targets), and the output pixels made.
    uint64_t scaledCopies = 0;
    uint64_t scaledPixels = 0;
    /// Pictures scaled whole to be kept.
    uint64_t scaledCacheFills = 0;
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
    /// Bytes of pixels this renderer keeps: uploaded textures, static layers, pictures kept
    /// scaled and the buffers scaled copies are made and composed in.
    size_t KeptBytes() const;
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
    /// What the last Draw changed on the target, in output pixels: the rectangles, and the box
    /// around them; empty (w = 0) when nothing.
    const std::vector<PixelBox>& lastDrawnAreas() const { return drawn_; }
    PixelBox lastDrawnArea() const { return lastDrawn_; }
    /// Static layers (on by default where the renderer can draw into textures).
    void SetStaticLayers(bool on);
    /// Software renderers on a surface of their own (not a window's): the surface drawn into, so
    /// scaled copies are composed in place. A window's surface is found by itself.
    void SetTargetSurface(SDL_Surface* surface) { ownSurface_ = surface; }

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
        bool usable = false;                     // this frame draws from it
        // On a surface composed in place: the layer's pixels (ARGB), read back once drawn, and
        // copied from here (its texture goes until it is drawn again).
        std::vector<uint32_t> pixels;
    };
    /// A layer pays off from this many quads.
    static constexpr size_t MIN_LAYER_QUADS = 2;
    /// Frames more quads must keep still before a fitting layer is drawn again to take them in.
    static constexpr int GROW_AFTER_FRAMES = 30;

    /// The SDL texture for `texture` at its current version; null when it cannot be made.
    Uploaded* Upload(const engine::TexturePtr& texture);
    /// Brings the pass's static layer up to date (drawing it anew when that pays); returns how
    /// many of the pass's quads it covers (0: there is none to use).
    size_t PrepareBackground(size_t index, const engine::CameraPass& pass, const SDL_Rect& clip, int outW,
                             int outH);
    /// Within the clip: the pass's static layer, or its clear colour when it has none.
    void PaintBackground(size_t index, const engine::CameraPass& pass, const SDL_Rect& clip);
    void ClearPass(const engine::CameraPass& pass, const SDL_Rect& clip);
    /// Draws quads[first, end).
    void DrawQuads(const std::vector<engine::DrawQuad>& quads, size_t first, const engine::Rect& clip,
                   size_t end = SIZE_MAX);
    void AddQuad(const engine::DrawQuad& quad);
    /// The clip for drawing: `rect` (null: everything) within the frame's redraw area.
    void ApplyClip(const SDL_Rect* rect);
    /// Output rectangles around what differs between two frames (a few, apart from each other);
    /// empty when nothing does.
    std::vector<PixelBox> ChangedAreas(const engine::DrawFrame& before, const engine::DrawFrame& now,
                                       int outW, int outH) const;
    /// Rectangles of changes are merged down to at most this many.
    static constexpr size_t MAX_REDRAW_AREAS = 8;
    /// The quad reaches into the frame's redraw area.
    bool Touches(const engine::DrawQuad& quad) const;
    enum class RectFit { Nothing, Triangles, Copy };
    /// Where an upright quad lands (output pixels) and which texels it shows: Nothing to see, a
    /// texture part that must go as Triangles, or a rectangle to Copy.
    RectFit FitRect(const engine::DrawQuad& quad, SDL_FRect& dst, SDL_Rect& src, bool& flipX,
                    bool& flipY) const;
    /// Software: draws an upright textured quad through CopyScaled when it is drawn scaled; false
    /// when it is not (it goes as an SDL copy or as triangles).
    bool CopyScaledRect(const engine::DrawQuad& quad);
    /// Every texel opaque, for the texture's current version (kept per version).
    bool OpaqueNow(const engine::TexturePtr& texture);
    /// The first texel row from which every row down to the bottom is opaque (the height when
    /// none is), for the texture's current version.
    int OpaqueFromRow(const engine::TexturePtr& texture);
    /// Software: notes where quads[first, end) hide everything beneath them (see Cover).
    void FindCovers(const std::vector<engine::DrawQuad>& quads, size_t first, size_t end);
    /// A cover found by FindCovers contains `box` (output pixels).
    bool Covered(const SDL_Rect& box) const;
    /// Draws an upright quad as a rectangle copy (or fill); false when it must go as triangles.
    bool CopyRect(const engine::DrawQuad& quad, SDL_Texture* texture, int blendMode);
    /// Draws a turned rectangular quad as a turned copy; false when it must go as triangles.
    bool CopyTurnedRect(const engine::DrawQuad& quad, SDL_Texture* texture, int blendMode);
    /// Software targets: copies texels `src` of `texture` scaled to `dst` (output pixels), only
    /// where `dst` meets the clip; flips mirror the source. See the file comment.
    void CopyScaled(const engine::Texture& texture, const SDL_Rect& src, const SDL_FRect& dst, bool flipX,
                    bool flipY, uint32_t colorMod, int blendMode);
    /// The surface scaled copies may be composed into in place: the window's or the off-screen
    /// one, while it is the render target and laid out as 32-bit XRGB; null otherwise.
    SDL_Surface* DirectSurface() const;
    /// Composes `pixels` (premultiplied ARGB, `pitch` bytes a row; the top-left of what is shown
    /// at `from`) over `visible` of the target (a plain copy when `copy`), with alpha `alpha`.
    void Compose(const uint32_t* pixels, int pitch, int fromX, int fromY, const SDL_Rect& visible, bool copy,
                 uint8_t alpha);
    /// The streaming texture parts are made in, at least w × h; null when it cannot be made.
    SDL_Texture* ScaledTexture(int w, int h);
    /// Drops the scaled pictures that went unused.
    void EndScaledFrame();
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
    // CopyScaled: the texture the visible part is sampled into, and its size; texel per output
    // column and row; one texture row converted.
    SDL_Texture* scaled_ = nullptr;
    int scaledW_ = 0, scaledH_ = 0;
    std::vector<int> columns_, rows_;
    std::vector<uint32_t> line_;
    // Pictures kept scaled whole, by what they show at which size.
    struct ScaledKey {
        const engine::Texture* texture;
        uint64_t version;
        int srcX, srcY, srcW, srcH, w, h, flips;
        bool operator==(const ScaledKey& other) const;
    };
    struct ScaledKeyHash {
        size_t operator()(const ScaledKey& key) const;
    };
    struct ScaledPicture {
        std::vector<uint32_t> pixels;  // premultiplied ARGB, w × h
        uint64_t lastFrame = 0;
    };
    /// A picture is kept scaled when it is at most this many targets big ...
    static constexpr int64_t MAX_SCALED_CACHE_SHARE = 2;
    /// ... and all kept ones together at most this many.
    static constexpr int64_t MAX_SCALED_CACHE_TOTAL = 4;
    /// ... and never more than this many pixels (64 MB), whatever the target's size.
    static constexpr int64_t MAX_SCALED_CACHE_PIXELS = 16 * 1024 * 1024;
    static constexpr uint64_t SCALED_CACHE_FRAMES = 2;
    std::unordered_map<ScaledKey, ScaledPicture, ScaledKeyHash> scaledCache_;
    struct Opacity {
        std::weak_ptr<engine::Texture> texture;
        uint64_t version = 0;
        int opaqueFrom = 0;  // see OpaqueFromRow
    };
    /// Where an opaque picture drawn as a scaled copy hides what is beneath it: output pixels
    /// [x0, x1) × [y0, y1), and the quad's place in the list being drawn. Pictures drawn before it
    /// are not drawn there (a meadow's solid lower part hides the hills and the sky behind it).
    struct Cover {
        size_t index = 0;
        int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    };
    std::vector<Cover> covers_;
    size_t quadIndex_ = 0;  // the place of the quad being drawn, in the list of covers_
    std::unordered_map<const engine::Texture*, Opacity> opacity_;
    int64_t scaledCachePixels_ = 0;
    // What was drawn scaled in the previous frame and in this one.
    std::unordered_set<ScaledKey, ScaledKeyHash> scaledSeen_, scaledSeenNow_;
    int outW_ = 0, outH_ = 0;  // the target's size, while Draw runs
    SDL_Surface* ownSurface_ = nullptr;
    // Parts sampled before they are composed, and the target's pixels read back to compose on.
    std::vector<uint32_t> part_, readBack_;

    // Partial redraw: the frame the target shows, and the area being redrawn now.
    bool partialRedraw_ = false;
    engine::DrawFrame previous_;
    bool previousValid_ = false;
    int previousOutW_ = 0, previousOutH_ = 0;
    PixelBox frameClip_;
    PixelBox lastDrawn_;
    std::vector<PixelBox> drawn_;
};

}  // namespace sdl
