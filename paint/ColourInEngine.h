#pragma once
// ColourInEngine: stamps a brush on a canvas texture — the colouring engine of PaintCanvas.
//
// Canvas and brush coordinates are pixels with (0, 0) the bottom-left pixel and y growing
// upwards (the texture's row 0, its top row, is canvas row height − 1).
//
// A stamp centred on pixel (x, y) covers the brush-sized block around it, clipped to the canvas.
// For each covered pixel, with t = the brush pixel's alpha × opacity (colours as 0..1 floats):
//   canvas.rgb += t × (color.rgb − canvas.rgb);   canvas.a += t;
// and the result is stored clamped to 0..1 and rounded to 8 bits. So alpha accumulates coverage
// (saturating when stored) while the colour moves towards the brush colour; the brush colour's
// own alpha plays no part.
//
// Speed: the blend above depends only on the canvas byte, the brush alpha byte, the colour and
// the opacity, so it is tabulated once per colour and opacity (256 × 256 bytes per channel) and a
// stamp is four table look-ups per pixel — exactly the bytes the float formula gives, many times
// faster. Brush pixels of alpha 0 (which change nothing) are skipped, and so are canvas pixels
// that already hold the colour at full coverage, which no stamp of it changes any more (checked
// on the tables, so skipping them changes no byte). DrawLineBrush marks
// only the rectangle its stamps touched as changed, once per line.
#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Color.h"
#include "engine/PixelRect.h"
#include "engine/Texture.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace Marrowind::Paint {

class ColourInEngine {
public:
    /// Where lastDrawPoint starts: far from every pixel, so the first stamp always lands.
    static constexpr float NO_POINT = -999999;

    ColourInEngine(engine::TexturePtr texture, engine::TexturePtr brush);

    /// The canvas texture.
    engine::TexturePtr texture;

    /// Stamps along the straight line from `startPosition` to `endPosition` (canvas pixels, z
    /// ignored, truncated to whole pixels), at every pixel of the line farther than `spacing`
    /// from the last stamp (which carries over from line to line and stroke to stroke), then
    /// marks what the stamps touched as changed (one upload per line).
    void DrawLineBrush(engine::Vector3 startPosition, engine::Vector3 endPosition, const engine::Color& color,
                       int spacing, float opacity);
    /// One stamp centred on pixel (x, y); does not mark the texture changed (the next
    /// DrawLineBrush does, or call Upload). A stamp that misses the canvas is skipped.
    void BrushPaint(int x, int y, const engine::Color& color, float opacity);
    /// Marks what stamps changed since the last upload as changed on the texture.
    void Upload();
    /// The alpha (0..1) of the canvas pixel at the position's x and y truncated; 0 outside.
    float GetCurrentSection(engine::Vector3 position) const;
    /// Drops both textures; later calls do nothing.
    void Destroy();

    /// Pixel position of the last stamp.
    engine::Vector2 lastDrawPoint() const { return lastDrawPoint_; }
    const engine::TexturePtr& brush() const { return brush_; }
    /// Stamps made since construction.
    uint64_t stampCount() const { return stamps_; }

private:
    /// The blend for one colour and opacity: channel ch of a canvas byte c under brush alpha a
    /// becomes table[(a × 4 + ch) × 256 + c]. The four rows of one alpha lie together, and a
    /// soft brush's neighbouring pixels have nearly the same alpha, so a stamp's look-ups stay
    /// in a few cache lines.
    struct Blend {
        engine::Color color{-1, -1, -1, -1};
        float opacity = -1;
        std::vector<uint8_t> table;
        /// A pixel no stamp of this blend changes, whatever the brush alpha (the colour reached,
        /// fully covered), as its four bytes in memory order; valid only when `settles`.
        std::array<uint8_t, 4> settled{};
        bool settles = false;
    };
    const Blend& BlendFor(const engine::Color& color, float opacity);

    /// For each brush row (top row first), the columns [first, last) outside which its alpha is
    /// 0, for the brush at the version they were found on.
    void FindBrushSpans();
    std::vector<std::pair<int, int>> brushSpans_;
    const engine::Texture* spansOf_ = nullptr;
    uint64_t spansVersion_ = 0;

    engine::TexturePtr brush_;
    engine::Vector2 lastDrawPoint_{NO_POINT, NO_POINT};
    /// Texture rows (row 0 at the top) changed since the last upload.
    engine::PixelRect pending_;
    Blend blend_;
    uint64_t stamps_ = 0;
};

}  // namespace Marrowind::Paint
