/*
 * Rasterises one quad on the CPU by asking, for every pixel centre in its clipped bounding box,
 * which texture coordinate lies there and whether the masks let it through. A request first goes
 * through the cache, and only a new or changed quad reaches the pixel loop. That loop uses the
 * same two-triangle point test for the quad and for its masks. Cache slots depend on the order of
 * requests within a frame, so the end-of-frame call has to follow the last request to restart the
 * numbering.
 */
#include "platform/sdl/MaskCompositor.h"

#include <algorithm>
#include <cmath>

namespace sdl {

namespace {

using engine::DrawVertex;
using engine::Vector2;

/// One triangle of a quad, ready for point queries: the point's texture coordinate when it lies
/// inside, by barycentric interpolation (the way the renderer maps the texture over it).
struct Triangle {
    Vector2 a, ab, ac;
    Vector2 uvA, uvAB, uvAC;
    float inverseDen = 0;
    bool degenerate = true;

    Triangle(const DrawVertex& p0, const DrawVertex& p1, const DrawVertex& p2) {
        a = p0.position;
        ab = p1.position - p0.position;
        ac = p2.position - p0.position;
        uvA = p0.uv;
        uvAB = p1.uv - p0.uv;
        uvAC = p2.uv - p0.uv;
        float den = ab.x * ac.y - ac.x * ab.y;
        // Corners on one line enclose no area; dividing by a den near zero would give meaningless
        // weights, so such a triangle contains no point.
        degenerate = std::fabs(den) < 1e-9f;
        if (!degenerate) inverseDen = 1.0f / den;
    }

    bool Sample(Vector2 p, Vector2& uv) const {
        if (degenerate) return false;
        Vector2 ap = p - a;
        // s and t are the weights along ab and ac. Dividing by the signed den makes the test work
        // for either winding.
        float s = (ap.x * ac.y - ac.x * ap.y) * inverseDen;
        float t = (ab.x * ap.y - ap.x * ab.y) * inverseDen;
        // The small tolerance keeps points on the diagonal shared by both triangles from being
        // missed by each through rounding.
        constexpr float EPS = 1e-5f;
        if (s < -EPS || t < -EPS || s + t > 1 + EPS) return false;
        uv = uvA + uvAB * s + uvAC * t;
        return true;
    }
};

struct QuadShape {
    Triangle first, second;
    explicit QuadShape(const std::array<DrawVertex, 4>& v)
        : first(v[0], v[1], v[2]), second(v[0], v[2], v[3]) {}
    bool Sample(Vector2 p, Vector2& uv) const { return first.Sample(p, uv) || second.Sample(p, uv); }
};

engine::Color32 Texel(const engine::Texture& t, Vector2 uv) {
    // The clamp covers the far edge: with width 4, uv.x = 1.0 gives 4, which becomes column 3.
    int x = std::clamp(static_cast<int>(std::floor(uv.x * static_cast<float>(t.width()))), 0, t.width() - 1);
    int y =
        std::clamp(static_cast<int>(std::floor(uv.y * static_cast<float>(t.height()))), 0, t.height() - 1);
    const uint8_t* p =
        t.data() + (static_cast<size_t>(y) * static_cast<size_t>(t.width()) + static_cast<size_t>(x)) * 4;
    return {p[0], p[1], p[2], p[3]};
}

uint8_t Multiply(uint8_t texel, float factor) {
    // Clamped before the cast so that large factors saturate instead of wrapping: 200 × 1.5 = 300
    // becomes 255.
    return static_cast<uint8_t>(std::lround(std::clamp(texel * factor, 0.0f, 255.0f)));
}

}  // namespace

const MaskedPicture& MaskCompositor::Compose(const engine::DrawQuad& quad, const engine::Rect& clip) {
    // The count starts at 0 for a source not yet seen this frame, so several quads of one source
    // get separate entries instead of overwriting each other.
    int nth = seenThisFrame_[quad.source]++;
    Entry& entry = cache_[{quad.source, nth}];
    entry.used = true;
    if (!entry.composed || !(entry.quad == quad) || !(entry.clip == clip)) {
        entry.quad = quad;
        entry.clip = clip;
        ComposeInto(entry);
        entry.composed = true;
    }
    return entry.picture;
}

void MaskCompositor::EndFrame() {
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (!it->second.used) {
            it = cache_.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
    // Without this the next frame would number its quads onwards from here and miss the entries
    // just kept.
    seenThisFrame_.clear();
}

void MaskCompositor::ComposeInto(Entry& entry) {
    ++composeCount_;
    const engine::DrawQuad& quad = entry.quad;
    MaskedPicture& out = entry.picture;

    float minX = quad.vertices[0].position.x, maxX = minX;
    float minY = quad.vertices[0].position.y, maxY = minY;
    for (const DrawVertex& v : quad.vertices) {
        minX = std::min(minX, v.position.x);
        maxX = std::max(maxX, v.position.x);
        minY = std::min(minY, v.position.y);
        maxY = std::max(maxY, v.position.y);
    }
    // Rounded outwards so that partly covered pixels are included: 10.2 to 12.5 gives 10 to 13,
    // three pixels wide.
    int x0 = static_cast<int>(std::floor(std::max(minX, entry.clip.x)));
    int y0 = static_cast<int>(std::floor(std::max(minY, entry.clip.y)));
    int x1 = static_cast<int>(std::ceil(std::min(maxX, entry.clip.x + entry.clip.width)));
    int y1 = static_cast<int>(std::ceil(std::min(maxY, entry.clip.y + entry.clip.height)));
    if (x1 <= x0 || y1 <= y0) {
        out = {};
        return;
    }
    int w = x1 - x0, h = y1 - y0;
    if (!out.texture || out.texture->width() != w || out.texture->height() != h)
        out.texture = std::make_shared<engine::Texture>(w, h, "masked");
    out.x = x0;
    out.y = y0;
    out.width = w;
    out.height = h;

    QuadShape shape(quad.vertices);
    std::vector<QuadShape> maskShapes;
    maskShapes.reserve(quad.masks.size());
    for (const engine::DrawMask& m : quad.masks) maskShapes.emplace_back(m.vertices);
    const bool wantInside = quad.maskInteraction == engine::SpriteMaskInteraction::VisibleInsideMask;
    const bool anyMaskTest = quad.maskInteraction != engine::SpriteMaskInteraction::None;

    uint8_t* pixels = out.texture->mutableData();
    for (int row = 0; row < h; ++row) {
        // Row 0 is the top of the picture while y points up: with y0 = 10 and h = 4, row 0 samples
        // y = 13.5 and row 3 samples 10.5.
        float py = static_cast<float>(y0 + (h - 1 - row)) + 0.5f;
        for (int col = 0; col < w; ++col) {
            uint8_t* dst =
                pixels + (static_cast<size_t>(row) * static_cast<size_t>(w) + static_cast<size_t>(col)) * 4;
            // Cleared first because the texture may be reused from an earlier composition; every
            // `continue` below leaves the pixel transparent.
            dst[0] = dst[1] = dst[2] = dst[3] = 0;
            Vector2 p{static_cast<float>(x0 + col) + 0.5f, py};
            Vector2 uv;
            if (!shape.Sample(p, uv)) continue;
            if (anyMaskTest) {
                bool inside = false;
                for (size_t i = 0; i < quad.masks.size() && !inside; ++i) {
                    const engine::DrawMask& m = quad.masks[i];
                    Vector2 muv;
                    // A mask without a texture, or one that misses this point, counts as not
                    // inside, so VisibleOutsideMask keeps the pixel.
                    if (!m.texture || !maskShapes[i].Sample(p, muv)) continue;
                    inside = Texel(*m.texture, muv).a / 255.0f > m.alphaCutoff;
                }
                if (inside != wantInside) continue;
            }
            engine::Color32 t = quad.texture ? Texel(*quad.texture, uv) : engine::Color32{255, 255, 255, 255};
            dst[0] = Multiply(t.r, quad.color.r);
            dst[1] = Multiply(t.g, quad.color.g);
            dst[2] = Multiply(t.b, quad.color.b);
            // Colour is not multiplied by alpha, so the picture stays in straight alpha.
            dst[3] = Multiply(t.a, quad.color.a);
        }
    }
    out.texture->MarkDirty();
}

}  // namespace sdl
