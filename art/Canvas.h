#pragma once
// A drawing surface of a fixed pixel size: vector paths, gradients, outlines, soft shadows,
// text and glyph outlines (Pango), and conversion to an engine texture.
//
// Coordinates are pixels, origin at the top-left, y down; Translate/Rotate/Scale change the
// user space that paths, gradients and text are given in. Canvases are independent of each
// other, so separate threads may draw on separate canvases (e.g. a worker preparing textures).
//
// Path model: Append* calls add to the current path; Fill and Stroke paint it and KEEP it (so
// one outline can be stroked and then filled); NewPath starts over. FillPath and StrokePath
// replace the current path with the given one first.
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "art/Box.h"
#include "art/Font.h"
#include "art/Paint.h"
#include "art/Path.h"
#include "engine/Texture.h"

namespace art {

enum class LineJoin { Miter, Round, Bevel };
enum class LineCap { Butt, Round, Square };
enum class FillRule { Winding, EvenOdd };
/// How new paint combines with what is there: Normal paints over; Erase punches out by the
/// new paint's coverage; Add brightens (glows, sparkles).
enum class BlendMode { Normal, Erase, Add };

struct StrokeStyle {
    float width = 1;  ///< pixels in user space
    LineJoin join = LineJoin::Round;
    LineCap cap = LineCap::Round;
};

/// A blurred, tinted copy of what is drawn, painted beneath it. Distances are device pixels
/// (they ignore the current transform).
struct Shadow {
    float offsetX = 0, offsetY = 4;
    float blur = 8;    ///< softness: how far the shadow fades out, pixels
    float spread = 0;  ///< grows the shape before blurring (halos, sticker outlines), pixels
    engine::Color color = {0, 0, 0, 0.3f};
};

class Canvas {
public:
    /// Transparent to start with. A size below 1 or above 16384 logs a warning and gives 1×1.
    Canvas(int width, int height);
    ~Canvas();
    Canvas(Canvas&&) noexcept;
    Canvas& operator=(Canvas&&) noexcept;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int width() const;
    int height() const;
    /// Replaces every pixel (ignores transform and clip).
    void Clear(const engine::Color& color = engine::Color::clear());

    // --- Paths -----------------------------------------------------------------------------
    void NewPath();
    void AppendPath(const Path& path);
    void AppendCircle(float cx, float cy, float radius);
    void AppendEllipse(float cx, float cy, float rx, float ry);
    void AppendRoundedRect(float x, float y, float width, float height, float radius);
    void AppendPolygon(std::span<const engine::Vector2> points, float cornerRadius = 0);
    /// The outlines of `text` laid out with `font`, its baseline starting at (x, y). Emoji and
    /// other bitmap glyphs have no outline and add nothing.
    void AppendGlyphPath(std::string_view text, const Font& font, float x, float y);
    /// The current path in user space, curves as cubics; moves that start nothing are dropped.
    Path CopyPath() const;
    /// What filling the current path would cover, in user space; empty when nothing.
    Box PathExtents() const;

    void Fill(const Paint& paint, FillRule rule = FillRule::Winding);
    void Stroke(const Paint& paint, const StrokeStyle& style);
    void FillPath(const Path& path, const Paint& paint, FillRule rule = FillRule::Winding);
    void StrokePath(const Path& path, const Paint& paint, const StrokeStyle& style);
    void FillCircle(float cx, float cy, float radius, const Paint& paint);
    /// Paints the whole clip area.
    void FillAll(const Paint& paint);
    /// Narrows the clip to the current path (until the matching Restore) and clears the path.
    void Clip();

    // --- State -----------------------------------------------------------------------------
    /// Save/Restore keep transform, clip and blend mode; they must pair up (a stray Restore
    /// logs a warning and is ignored).
    void Save();
    void Restore();
    void Translate(float dx, float dy);
    /// Radians, clockwise on screen.
    void Rotate(float radians);
    void Scale(float sx, float sy);
    void SetBlendMode(BlendMode mode);
    /// Everything drawn until EndLayer is composited at once with `opacity` (a translucent
    /// group without overlaps showing through). Layers nest and pair with EndLayer.
    void BeginLayer();
    void EndLayer(float opacity = 1);
    /// Runs `draw` on a transparent layer that has this canvas's transform, then paints the
    /// layer's shadow and the layer here. `draw` must draw on the canvas it is given.
    void DrawWithShadow(const Shadow& shadow, const std::function<void(Canvas&)>& draw);

    // --- Text ------------------------------------------------------------------------------
    /// Extents relative to the baseline origin, in user space. Invalid UTF-8 measures empty.
    TextExtents MeasureText(std::string_view text, const Font& font) const;
    /// Draws `text` with its baseline starting at (x, y). Colour glyphs (emoji) keep their own
    /// colours; use a layer to fade them.
    void DrawText(std::string_view text, const Font& font, float x, float y, const Paint& paint);
    /// Draws `text` with its ink box centred on (cx, cy).
    void DrawTextCentered(std::string_view text, const Font& font, float cx, float cy, const Paint& paint);

    // --- Pictures --------------------------------------------------------------------------
    /// Paints a straight-alpha texture into the box (x, y, width, height) of user space.
    void DrawTexture(const engine::Texture& texture, float x, float y, float width, float height,
                     float opacity = 1);
    void DrawTexture(const engine::Texture& texture, float x, float y, float opacity = 1);

    // --- Output ----------------------------------------------------------------------------
    /// Bounds of the pixels whose alpha is above `threshold` (0..255), in device pixels.
    Box InkBounds(int threshold = 0) const;
    /// A copy as straight-alpha RGBA, row 0 at the top.
    engine::TexturePtr ToTexture(std::string name = {}) const;
    /// The part `crop` (device pixels, clamped to the canvas) as a texture.
    engine::TexturePtr ToTexture(std::string name, const Box& crop) const;
    /// Writes a PNG; false (with a warning) when the file cannot be written.
    bool WritePng(const std::string& path) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace art
