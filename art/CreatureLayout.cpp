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
// How much (em, over the ink's height) a higher place is preferred to an equally roomy lower one.
constexpr float UPWARD_BIAS = 0.03f;
// The band above the baseline where arms hang (em): the middle of the x-height.
constexpr float SHOULDER_HEIGHT = 0.27f;
constexpr float FEET_BAND = 0.06f;
// How far (eye radii) the eyes' centres sit below the top edge of the shape they peek over.
constexpr float EYE_SINK = 0.55f;
/// How far under the middle of its bar the eyes of "f" sit, in eye radii.
constexpr float F_EYES_UNDER_BAR = 1.2f;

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

}  // namespace

std::optional<CreatureLayout> ComputeCreatureLayout(std::string_view letter) {
    const Font font = Font::Letters(PROBE_EM, FontWeight::Bold);
    Path glyph = GlyphPath(letter, font);
    Canvas probe(1, 1);
    probe.AppendPath(glyph);
    Box ink = probe.PathExtents();
    if (ink.empty()) return std::nullopt;

    const float margin = PROBE_MARGIN * PROBE_EM;
    const int w = static_cast<int>(std::ceil(ink.width + 2 * margin));
    const int h = static_cast<int>(std::ceil(ink.height + 2 * margin));
    const float offsetX = margin - ink.x, offsetY = margin - ink.y;  // glyph space → raster
    Canvas raster(w, h);
    raster.Translate(offsetX, offsetY);
    raster.FillPath(glyph, engine::Color::white());
    engine::TexturePtr pixels = raster.ToTexture();

    Mask inkMask(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            inkMask[static_cast<size_t>(y) * w + x] = pixels->GetPixel32(x, y).a >= 128;
    Mask main = LargestPiece(inkMask, w, h);
    if (main.empty()) return std::nullopt;
    Mask solid = FillHoles(main, w, h);
    Mask closed = Close(solid, w, h, CLOSING_RADIUS * PROBE_EM);

    // Raster pixel centre → layout space (em, ground point origin, y up). The ground point lies
    // under the middle of the ink box; the feet lift the ink's bottom by bodyLift.
    CreatureLayout L;
    L.footWidth = 0.17f;
    L.footHeight = 0.085f;
    L.bodyLift = L.footHeight * 0.55f;
    L.inkWidth = ink.width / PROBE_EM;
    L.inkHeight = ink.height / PROBE_EM;
    L.inkLeft = -L.inkWidth * 0.5f;
    L.outline = std::clamp(L.inkHeight * 0.03f, 0.016f, 0.026f);
    const float inkBottom = ink.bottom();  // glyph space, y down
    const float inkCentreX = ink.centerX();
    L.baseline = L.bodyLift + inkBottom / PROBE_EM;
    auto toLayoutX = [&](float rx) { return (rx - offsetX - inkCentreX) / PROBE_EM; };
    auto toLayoutY = [&](float ry) { return (inkBottom - (ry - offsetY)) / PROBE_EM + L.bodyLift; };

    // Face: the roomiest place, higher places winning near-ties.
    std::vector<float> room = SquaredDistanceTo(
        [&] {
            Mask gaps(closed.size());
            for (size_t i = 0; i < closed.size(); ++i) gaps[i] = closed[i] ? 0 : 1;
            return gaps;
        }(),
        w, h);
    float bestScore = -1;
    int bestIndex = -1;
    for (int y = 0; y < h; ++y) {
        float up = std::clamp((offsetY + inkBottom - (y + 0.5f)) / ink.height, 0.0f, 1.0f);
        for (int x = 0; x < w; ++x) {
            size_t i = static_cast<size_t>(y) * w + x;
            if (!closed[i]) continue;
            float score = std::sqrt(room[i]) + UPWARD_BIAS * PROBE_EM * up;
            if (score > bestScore) bestScore = score, bestIndex = static_cast<int>(i);
        }
    }
    const float faceX = (bestIndex % w) + 0.5f, faceY = (bestIndex / w) + 0.5f;
    L.face = {toLayoutX(faceX), toLayoutY(faceY)};
    L.faceRoom = std::sqrt(room[static_cast<size_t>(bestIndex)]) / PROBE_EM;
    L.eyeRadius = std::clamp(L.faceRoom * 0.42f, 0.08f, 0.092f);
    // The eyes go up to the top of the shape above the face, peeking over its edge, so they
    // never hide what makes the letter itself (the join of "a", the bar and counter of "e").
    int topRow = bestIndex / w;
    const int faceColumn = bestIndex % w;
    while (topRow > 0 && closed[static_cast<size_t>(topRow - 1) * w + faceColumn]) --topRow;
    // Only as far as the face's own room reaches, though: the eyes of "f" stay by its bar rather
    // than climbing the stem to hide the hook that tells it from "t".
    const float shapeTop =
        std::min(toLayoutY(topRow + 0.5f), L.face.y + L.faceRoom * 1.25f + L.eyeRadius * EYE_SINK);
    float eyeY = std::max(L.face.y + L.eyeRadius * 0.35f, shapeTop - L.eyeRadius * EYE_SINK);
    // An "f" keeps its eyes under its bar: over the bar they hide the curl of the hook, and what
    // is left of it (a flat wedge) reads like the top of a "t".
    if (letter == "f") eyeY = L.face.y - L.eyeRadius * F_EYES_UNDER_BAR;
    const float eyeGap = L.eyeRadius * 1.08f;
    L.eyeLeft = {L.face.x - eyeGap, eyeY};
    L.eyeRight = {L.face.x + eyeGap, L.eyeLeft.y};
    L.mouthWidth = L.eyeRadius * 1.3f;
    L.mouth = {L.face.x, L.eyeLeft.y - L.eyeRadius * 1.3f};
    // A smile drawn across the line between the letter and its tummy looks scribbled: move it
    // down (a little at most) until it lies wholly on one of them.
    auto rasterX = [&](float lx) { return lx * PROBE_EM + offsetX + inkCentreX; };
    auto rasterY = [&](float ly) { return offsetY + inkBottom - (ly - L.bodyLift) * PROBE_EM; };
    auto mouthIsClean = [&](float top) {
        int inkCount = 0, tummyCount = 0, total = 0;
        const float x0 = rasterX(L.mouth.x - L.mouthWidth * 0.6f),
                    x1 = rasterX(L.mouth.x + L.mouthWidth * 0.6f);
        const float y0 = rasterY(top + L.eyeRadius * 0.1f), y1 = rasterY(top - L.mouthWidth * 0.55f);
        for (int y = static_cast<int>(y0); y <= static_cast<int>(y1); ++y) {
            for (int x = static_cast<int>(x0); x <= static_cast<int>(x1); ++x) {
                if (x < 0 || y < 0 || x >= w || y >= h) continue;
                size_t i = static_cast<size_t>(y) * w + x;
                ++total;
                inkCount += main[i] ? 1 : 0;
                tummyCount += (solid[i] && !main[i]) ? 1 : 0;
            }
        }
        return total > 0 && (inkCount == total || tummyCount == total || inkCount + tummyCount == 0);
    };
    for (float drop = 0; drop <= L.eyeRadius * 0.9f; drop += 0.005f) {
        if (mouthIsClean(L.mouth.y - drop)) {
            L.mouth.y -= drop;
            break;
        }
    }

    // Shoulders: the solid's edges across the middle of the x-height (or of the ink, for a shape
    // that does not reach that band).
    auto rowExtent = [&](int row, int& left, int& right) {
        left = w, right = -1;
        if (row < 0 || row >= h) return false;
        for (int x = 0; x < w; ++x)
            if (solid[static_cast<size_t>(row) * w + x]) left = std::min(left, x), right = std::max(right, x);
        return right >= left;
    };
    int left = 0, right = 0;
    int shoulderRow = static_cast<int>(std::floor(offsetY - SHOULDER_HEIGHT * PROBE_EM));
    if (!rowExtent(shoulderRow, left, right)) {
        shoulderRow = static_cast<int>(std::floor(offsetY + ink.centerY()));
        rowExtent(shoulderRow, left, right);
    }
    const float shoulderY = toLayoutY(shoulderRow + 0.5f);
    const float inset = L.outline * 0.5f;
    L.shoulderLeft = {toLayoutX(left + 0.5f) + inset, shoulderY};
    L.shoulderRight = {toLayoutX(right + 0.5f) - inset, shoulderY};
    L.armLength = 0.2f;
    L.armThickness = 0.07f;

    // Feet: under the lowest ink, spread to its ends but never closer than a foot apart.
    int feetLeft = w, feetRight = -1;
    const int bottomRow = static_cast<int>(std::floor(offsetY + inkBottom - 0.5f));
    for (int y = bottomRow; y >= 0 && y > bottomRow - FEET_BAND * PROBE_EM; --y) {
        int l = 0, r = 0;
        if (rowExtent(y, l, r)) feetLeft = std::min(feetLeft, l), feetRight = std::max(feetRight, r);
    }
    float feetMid = 0, feetHalf = 0.11f;
    if (feetRight >= feetLeft) {
        float l = toLayoutX(feetLeft + 0.5f), r = toLayoutX(feetRight + 0.5f);
        feetMid = (l + r) * 0.5f;
        feetHalf = std::clamp((r - l) * 0.5f - 0.05f, 0.11f, 0.3f);
    }
    L.footLeft = {feetMid - feetHalf, L.footHeight};
    L.footRight = {feetMid + feetHalf, L.footHeight};
    return L;
}

}  // namespace art
