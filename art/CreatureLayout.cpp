#include "art/CreatureLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "art/Canvas.h"
#include "art/DistanceField.h"
#include "art/Letters.h"

namespace art {
namespace {

// The raster the layout is measured on: big enough that a pixel is under half a percent of the
// em, small enough that measuring all 26 letters stays in the milliseconds.
constexpr float PROBE_EM = 240;
// Room around the ink so the closing below can grow the shape without touching the edges.
constexpr float PROBE_MARGIN = 0.22f;
// Notches narrower than twice this (em) are closed before the face is looked for: the top of
// the counter of "n" and "h", the inside of the bend of "c" and "r".
constexpr float CLOSING_RADIUS = 0.1f;

// The creature's proportions: lengths in em unless they say otherwise.
struct CreatureProportions {
    // --- Body ---------------------------------------------------------------------------------
    float footWidth = 0.17f;
    float footHeight = 0.085f;
    /// The feet lift the ink's bottom by this share of their height.
    float bodyLiftOfFootHeight = 0.55f;
    /// The outline: this share of the ink's height, within [outlineMin, outlineMax].
    float outlineOfInkHeight = 0.03f;
    float outlineMin = 0.016f, outlineMax = 0.026f;

    // --- Face ---------------------------------------------------------------------------------
    /// How much (over the ink's height) a higher place is preferred to an equally roomy lower one.
    float faceUpwardBias = 0.03f;
    /// Eye radius: this share of the face's room, within [eyeRadiusMin, eyeRadiusMax].
    float eyeRadiusOfFaceRoom = 0.42f;
    float eyeRadiusMin = 0.08f, eyeRadiusMax = 0.092f;
    /// How far (eye radii) the eyes' centres sit below the top edge of the shape they peek over.
    float eyeSink = 0.55f;
    /// The eyes climb at most this many face rooms above the face (plus their sink).
    float eyeClimbOfFaceRoom = 1.25f;
    /// The eyes' centres stand at least this many eye radii above the face.
    float eyeLowestAboveFace = 0.35f;
    /// Each eye's centre this many eye radii to the side of the face's.
    float eyeSpread = 1.08f;
    /// How far under the middle of its bar the eyes of "f" sit, in eye radii.
    float fEyesUnderBar = 1.2f;
    /// The mouth's width, and its top edge under the eyes' centres, in eye radii.
    float mouthWidthOfEyeRadius = 1.3f;
    float mouthBelowEyes = 1.3f;
    /// The area a clean mouth covers: half its width (in mouth widths) either side, from this far
    /// above its top (eye radii) to this far below it (mouth widths).
    float mouthProbeHalfWidth = 0.6f;
    float mouthProbeAbove = 0.1f;
    float mouthProbeBelow = 0.55f;
    /// A mouth moves down this far at most (eye radii), in steps of mouthDropStep.
    float mouthDropMax = 0.9f;
    float mouthDropStep = 0.005f;

    // --- Limbs --------------------------------------------------------------------------------
    /// The band above the baseline where arms hang: the middle of the x-height.
    float shoulderHeight = 0.27f;
    float armLength = 0.2f, armThickness = 0.07f;
    /// The feet stand under the ink this far above its bottom.
    float feetBand = 0.06f;
    /// Half the distance between the feet: that of the lowest ink's ends less feetInset, within
    /// [feetHalfMin, feetHalfMax].
    float feetInset = 0.05f;
    float feetHalfMin = 0.11f, feetHalfMax = 0.3f;
};
constexpr CreatureProportions PROPORTIONS;

constexpr float FAR = DISTANCE_FAR;

using Mask = std::vector<uint8_t>;

// Squared distance from every pixel to the nearest pixel where `source` is set; FAR where none.
std::vector<float> SquaredDistanceTo(const Mask& source, int w, int h) {
    return SquaredDistanceField(source, w, h);
}

// Pixels reachable from `seed` through set pixels of `mask` (4-connected).
Mask Flood(const Mask& mask, int w, int h, const std::vector<int>& seeds) {
    Mask out(mask.size(), 0);
    std::vector<int> stack;
    for (int s : seeds)
        if (mask[s] && !out[s]) out[s] = 1, stack.push_back(s);
    while (!stack.empty()) {
        int i = stack.back();
        stack.pop_back();
        int x = i % w, y = i / w;
        const int next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
        for (const auto& p : next) {
            if (p[0] < 0 || p[1] < 0 || p[0] >= w || p[1] >= h) continue;
            int j = p[1] * w + p[0];
            if (mask[j] && !out[j]) out[j] = 1, stack.push_back(j);
        }
    }
    return out;
}

// The largest 4-connected piece of the set pixels.
Mask LargestPiece(const Mask& ink, int w, int h) {
    Mask seen(ink.size(), 0), best;
    size_t bestCount = 0;
    for (int i = 0; i < w * h; ++i) {
        if (!ink[i] || seen[i]) continue;
        Mask piece = Flood(ink, w, h, {i});
        size_t count = 0;
        for (size_t j = 0; j < piece.size(); ++j)
            if (piece[j]) seen[j] = 1, ++count;
        if (count > bestCount) bestCount = count, best = std::move(piece);
    }
    return best;
}

// The shape with its counters filled: everything not reachable from the border from outside.
Mask FillHoles(const Mask& shape, int w, int h) {
    Mask outside(shape.size());
    for (size_t i = 0; i < shape.size(); ++i) outside[i] = shape[i] ? 0 : 1;
    std::vector<int> border;
    for (int x = 0; x < w; ++x) border.push_back(x), border.push_back((h - 1) * w + x);
    for (int y = 0; y < h; ++y) border.push_back(y * w), border.push_back(y * w + w - 1);
    Mask reached = Flood(outside, w, h, border);
    Mask solid(shape.size());
    for (size_t i = 0; i < shape.size(); ++i) solid[i] = reached[i] ? 0 : 1;
    return solid;
}

// Morphological closing by a disc of `radius` pixels (grow, then shrink).
Mask Close(const Mask& shape, int w, int h, float radius) {
    std::vector<float> toShape = SquaredDistanceTo(shape, w, h);
    float r2 = radius * radius;
    Mask grown(shape.size()), gaps(shape.size());
    for (size_t i = 0; i < shape.size(); ++i) grown[i] = toShape[i] <= r2 ? 1 : 0;
    for (size_t i = 0; i < shape.size(); ++i) gaps[i] = grown[i] ? 0 : 1;
    std::vector<float> toGap = SquaredDistanceTo(gaps, w, h);
    Mask closed(shape.size());
    for (size_t i = 0; i < shape.size(); ++i) closed[i] = (shape[i] || toGap[i] > r2) ? 1 : 0;
    return closed;
}

// The letter's ink measured on a raster: its largest piece, that piece with its counters filled,
// and the filled piece with its small notches closed.
struct GlyphRaster {
    int w = 0, h = 0;
    /// Glyph space (y down) → raster: add these.
    float offsetX = 0, offsetY = 0;
    Box ink;
    Mask main, solid, closed;

    size_t Index(int x, int y) const { return static_cast<size_t>(y) * w + x; }
    float InkBottom() const { return ink.bottom(); }
    // Raster pixel centre ↔ layout space (em, ground point origin, y up). The ground point lies
    // under the middle of the ink box; the feet lift the ink's bottom by `bodyLift`.
    float ToLayoutX(float rx) const { return (rx - offsetX - ink.centerX()) / PROBE_EM; }
    float ToLayoutY(float ry, float bodyLift) const {
        return (InkBottom() - (ry - offsetY)) / PROBE_EM + bodyLift;
    }
    float ToRasterX(float lx) const { return lx * PROBE_EM + offsetX + ink.centerX(); }
    float ToRasterY(float ly, float bodyLift) const {
        return offsetY + InkBottom() - (ly - bodyLift) * PROBE_EM;
    }
    /// The left and right ends of the solid shape in a row; false for a row without any.
    bool RowExtent(int row, int& left, int& right) const {
        left = w, right = -1;
        if (row < 0 || row >= h) return false;
        for (int x = 0; x < w; ++x)
            if (solid[Index(x, row)]) left = std::min(left, x), right = std::max(right, x);
        return right >= left;
    }
};

std::optional<GlyphRaster> MeasureGlyph(std::string_view letter) {
    const Font font = Font::Letters(PROBE_EM, FontWeight::Bold);
    Path glyph = GlyphPath(letter, font);
    Canvas probe(1, 1);
    probe.AppendPath(glyph);
    GlyphRaster r;
    r.ink = probe.PathExtents();
    if (r.ink.empty()) return std::nullopt;

    const float margin = PROBE_MARGIN * PROBE_EM;
    r.w = static_cast<int>(std::ceil(r.ink.width + 2 * margin));
    r.h = static_cast<int>(std::ceil(r.ink.height + 2 * margin));
    r.offsetX = margin - r.ink.x, r.offsetY = margin - r.ink.y;
    Canvas raster(r.w, r.h);
    raster.Translate(r.offsetX, r.offsetY);
    raster.FillPath(glyph, engine::Color::white());
    engine::TexturePtr pixels = raster.ToTexture();

    Mask inkMask(static_cast<size_t>(r.w) * r.h);
    for (int y = 0; y < r.h; ++y)
        for (int x = 0; x < r.w; ++x) inkMask[r.Index(x, y)] = pixels->GetPixel32(x, y).a >= 128;
    r.main = LargestPiece(inkMask, r.w, r.h);
    if (r.main.empty()) return std::nullopt;
    r.solid = FillHoles(r.main, r.w, r.h);
    r.closed = Close(r.solid, r.w, r.h, CLOSING_RADIUS * PROBE_EM);
    return r;
}

// The ink box, the lift of the feet, the outline and the baseline.
void PlaceBody(const GlyphRaster& r, CreatureLayout& L) {
    const CreatureProportions& P = PROPORTIONS;
    L.footWidth = P.footWidth;
    L.footHeight = P.footHeight;
    L.bodyLift = L.footHeight * P.bodyLiftOfFootHeight;
    L.inkWidth = r.ink.width / PROBE_EM;
    L.inkHeight = r.ink.height / PROBE_EM;
    L.inkLeft = -L.inkWidth * 0.5f;
    L.outline = std::clamp(L.inkHeight * P.outlineOfInkHeight, P.outlineMin, P.outlineMax);
    L.baseline = L.bodyLift + r.InkBottom() / PROBE_EM;
}

// The face at the roomiest place, higher places winning near-ties; the eyes above it, the mouth
// below them.
void PlaceFace(std::string_view letter, const GlyphRaster& r, CreatureLayout& L) {
    const CreatureProportions& P = PROPORTIONS;
    const int w = r.w, h = r.h;
    Mask gaps(r.closed.size());
    for (size_t i = 0; i < r.closed.size(); ++i) gaps[i] = r.closed[i] ? 0 : 1;
    std::vector<float> room = SquaredDistanceTo(gaps, w, h);
    float bestScore = -1;
    int bestIndex = -1;
    for (int y = 0; y < h; ++y) {
        float up = std::clamp((r.offsetY + r.InkBottom() - (y + 0.5f)) / r.ink.height, 0.0f, 1.0f);
        for (int x = 0; x < w; ++x) {
            size_t i = r.Index(x, y);
            if (!r.closed[i]) continue;
            float score = std::sqrt(room[i]) + P.faceUpwardBias * PROBE_EM * up;
            if (score > bestScore) bestScore = score, bestIndex = static_cast<int>(i);
        }
    }
    const float faceX = (bestIndex % w) + 0.5f, faceY = (bestIndex / w) + 0.5f;
    L.face = {r.ToLayoutX(faceX), r.ToLayoutY(faceY, L.bodyLift)};
    L.faceRoom = std::sqrt(room[static_cast<size_t>(bestIndex)]) / PROBE_EM;
    L.eyeRadius = std::clamp(L.faceRoom * P.eyeRadiusOfFaceRoom, P.eyeRadiusMin, P.eyeRadiusMax);

    // The eyes go up to the top of the shape above the face, peeking over its edge, so they
    // never hide what makes the letter itself (the join of "a", the bar and counter of "e").
    int topRow = bestIndex / w;
    const int faceColumn = bestIndex % w;
    while (topRow > 0 && r.closed[r.Index(faceColumn, topRow - 1)]) --topRow;
    // Only as far as the face's own room reaches, though: the eyes of "f" stay by its bar rather
    // than climbing the stem to hide the hook that tells it from "t".
    const float shapeTop = std::min(r.ToLayoutY(topRow + 0.5f, L.bodyLift),
                                    L.face.y + L.faceRoom * P.eyeClimbOfFaceRoom + L.eyeRadius * P.eyeSink);
    float eyeY = std::max(L.face.y + L.eyeRadius * P.eyeLowestAboveFace, shapeTop - L.eyeRadius * P.eyeSink);
    // An "f" keeps its eyes under its bar: over the bar they hide the curl of the hook, and what
    // is left of it (a flat wedge) reads like the top of a "t".
    if (letter == "f") eyeY = L.face.y - L.eyeRadius * P.fEyesUnderBar;
    const float eyeGap = L.eyeRadius * P.eyeSpread;
    L.eyeLeft = {L.face.x - eyeGap, eyeY};
    L.eyeRight = {L.face.x + eyeGap, L.eyeLeft.y};
    L.mouthWidth = L.eyeRadius * P.mouthWidthOfEyeRadius;
    L.mouth = {L.face.x, L.eyeLeft.y - L.eyeRadius * P.mouthBelowEyes};

    // A smile drawn across the line between the letter and its tummy looks scribbled: move it
    // down (a little at most) until it lies wholly on one of them.
    auto mouthIsClean = [&](float top) {
        int inkCount = 0, tummyCount = 0, total = 0;
        const float x0 = r.ToRasterX(L.mouth.x - L.mouthWidth * P.mouthProbeHalfWidth),
                    x1 = r.ToRasterX(L.mouth.x + L.mouthWidth * P.mouthProbeHalfWidth);
        const float y0 = r.ToRasterY(top + L.eyeRadius * P.mouthProbeAbove, L.bodyLift),
                    y1 = r.ToRasterY(top - L.mouthWidth * P.mouthProbeBelow, L.bodyLift);
        for (int y = static_cast<int>(y0); y <= static_cast<int>(y1); ++y) {
            for (int x = static_cast<int>(x0); x <= static_cast<int>(x1); ++x) {
                if (x < 0 || y < 0 || x >= w || y >= h) continue;
                size_t i = r.Index(x, y);
                ++total;
                inkCount += r.main[i] ? 1 : 0;
                tummyCount += (r.solid[i] && !r.main[i]) ? 1 : 0;
            }
        }
        return total > 0 && (inkCount == total || tummyCount == total || inkCount + tummyCount == 0);
    };
    for (float drop = 0; drop <= L.eyeRadius * P.mouthDropMax; drop += P.mouthDropStep) {
        if (mouthIsClean(L.mouth.y - drop)) {
            L.mouth.y -= drop;
            break;
        }
    }
}

// The shoulders at the solid's edges across the middle of the x-height (or of the ink, for a
// shape that does not reach that band); the feet under the lowest ink, spread to its ends but
// never closer than a foot apart.
void PlaceLimbs(const GlyphRaster& r, CreatureLayout& L) {
    const CreatureProportions& P = PROPORTIONS;
    int left = 0, right = 0;
    int shoulderRow = static_cast<int>(std::floor(r.offsetY - P.shoulderHeight * PROBE_EM));
    if (!r.RowExtent(shoulderRow, left, right)) {
        shoulderRow = static_cast<int>(std::floor(r.offsetY + r.ink.centerY()));
        r.RowExtent(shoulderRow, left, right);
    }
    const float shoulderY = r.ToLayoutY(shoulderRow + 0.5f, L.bodyLift);
    const float inset = L.outline * 0.5f;
    L.shoulderLeft = {r.ToLayoutX(left + 0.5f) + inset, shoulderY};
    L.shoulderRight = {r.ToLayoutX(right + 0.5f) - inset, shoulderY};
    L.armLength = P.armLength;
    L.armThickness = P.armThickness;

    int feetLeft = r.w, feetRight = -1;
    const int bottomRow = static_cast<int>(std::floor(r.offsetY + r.InkBottom() - 0.5f));
    for (int y = bottomRow; y >= 0 && y > bottomRow - P.feetBand * PROBE_EM; --y) {
        int l = 0, rr = 0;
        if (r.RowExtent(y, l, rr)) feetLeft = std::min(feetLeft, l), feetRight = std::max(feetRight, rr);
    }
    float feetMid = 0, feetHalf = P.feetHalfMin;
    if (feetRight >= feetLeft) {
        float l = r.ToLayoutX(feetLeft + 0.5f), rr = r.ToLayoutX(feetRight + 0.5f);
        feetMid = (l + rr) * 0.5f;
        feetHalf = std::clamp((rr - l) * 0.5f - P.feetInset, P.feetHalfMin, P.feetHalfMax);
    }
    L.footLeft = {feetMid - feetHalf, L.footHeight};
    L.footRight = {feetMid + feetHalf, L.footHeight};
}

}  // namespace

std::optional<CreatureLayout> ComputeCreatureLayout(std::string_view letter) {
    const std::optional<GlyphRaster> raster = MeasureGlyph(letter);
    if (!raster) return std::nullopt;
    CreatureLayout layout;
    PlaceBody(*raster, layout);
    PlaceFace(letter, *raster, layout);
    PlaceLimbs(*raster, layout);
    return layout;
}

}  // namespace art
