/*
 * Draws a frame on the CPU into a float pixel buffer whose row 0 is the bottom of the screen, and
 * turns it upside down only when the texture is made. Camera passes run in order, each cut to its
 * own pixelRect, then the overlay is drawn against the whole screen. There is no depth test, so
 * draw order alone decides what covers what. Each quad becomes two triangles; every covered pixel
 * centre gets barycentric weights, which interpolate the texture coordinates for the sampler, and
 * the tinted sample is blended over what the buffer already holds.
 */
#include "content/MainSceneRaster.h"

#include <algorithm>
#include <cmath>

namespace content_test {

namespace {

// Channels run from 0 to 1. Samples carry premultiplied colour; the pixels of Target hold the
// colour as shown.
struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
};

Rgba Sample(const engine::Texture& t, float u, float v) {
    // Bilinear, clamped to the edge; v runs down from the top row, as the texture's rows do.
    const float x = u * t.width() - 0.5f, y = v * t.height() - 0.5f;
    // floor, not a plain cast, because x can be negative: at u = 0, x is -0.5, giving x0 = -1 and
    // fx = 0.5, and both columns clamp to 0, so the edge colour comes out unchanged. A cast would
    // give x0 = 0 and fx = -0.5, which extrapolates.
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = x - x0, fy = y - y0;
    auto texel = [&](int px, int py) {
        px = std::clamp(px, 0, t.width() - 1);
        py = std::clamp(py, 0, t.height() - 1);
        engine::Color32 c = t.GetPixel32(px, py);
        // Premultiplied for filtering, so transparent texels carry no colour into edges.
        const float a = c.a / 255.0f;
        return Rgba{c.r / 255.0f * a, c.g / 255.0f * a, c.b / 255.0f * a, a};
    };
    Rgba s[4] = {texel(x0, y0), texel(x0 + 1, y0), texel(x0, y0 + 1), texel(x0 + 1, y0 + 1)};
    auto mix = [](const Rgba& p, const Rgba& q, float f) {
        return Rgba{p.r + (q.r - p.r) * f, p.g + (q.g - p.g) * f, p.b + (q.b - p.b) * f,
                    p.a + (q.a - p.a) * f};
    };
    return mix(mix(s[0], s[1], fx), mix(s[2], s[3], fx), fy);
}

class Target {
public:
    // Pixels start at zero, so an area that no pass clears or draws on comes out black.
    Target(int w, int h) : w_(w), h_(h), px_(static_cast<size_t>(w) * h) {}

    void Clear(const engine::Rect& area, const engine::Color& c) {
        ForEach(area, [&](Rgba& p) { p = {c.r, c.g, c.b, 1}; });
    }

    // The vertices must run around the outline in order, as both triangles share the diagonal from
    // v[0] to v[2].
    void Draw(const engine::DrawQuad& q, const engine::Rect& clip) {
        const auto& v = q.vertices;
        DrawTriangle(q, v[0], v[1], v[2], clip);
        DrawTriangle(q, v[0], v[2], v[3], clip);
    }

    engine::TexturePtr ToTexture() const {
        auto t = std::make_shared<engine::Texture>(w_, h_, "frame");
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) {
                const Rgba& p = px_[static_cast<size_t>(y) * w_ + x];
                // Screen y grows upwards; texture rows go down.
                t->SetPixel(x, h_ - 1 - y, engine::Color{p.r, p.g, p.b, 1});
            }
        return t;
    }

private:
    template <class F>
    void ForEach(const engine::Rect& area, F&& f) {
        // The end bounds are exclusive: x = 10 with width 5 touches columns 10 to 14. Parts
        // outside the target are cut off, so the index below stays in range.
        const int x0 = std::max(0, static_cast<int>(area.x)), y0 = std::max(0, static_cast<int>(area.y));
        const int x1 = std::min(w_, static_cast<int>(area.x + area.width));
        const int y1 = std::min(h_, static_cast<int>(area.y + area.height));
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) f(px_[static_cast<size_t>(y) * w_ + x]);
    }

    void DrawTriangle(const engine::DrawQuad& q, const engine::DrawVertex& a, const engine::DrawVertex& b,
                      const engine::DrawVertex& c, const engine::Rect& clip) {
        // Twice the signed area. Its sign follows the winding, and dividing the weights by it
        // cancels that sign, so mirrored quads are drawn too.
        const float area = (b.position.x - a.position.x) * (c.position.y - a.position.y) -
                           (c.position.x - a.position.x) * (b.position.y - a.position.y);
        // A collapsed triangle covers nothing and would make the weights divide by zero.
        if (std::fabs(area) < 1e-6f) return;
        const float minX = std::min({a.position.x, b.position.x, c.position.x});
        const float maxX = std::max({a.position.x, b.position.x, c.position.x});
        const float minY = std::min({a.position.y, b.position.y, c.position.y});
        const float maxY = std::max({a.position.y, b.position.y, c.position.y});
        const int x0 = std::max({0, static_cast<int>(std::floor(minX)), static_cast<int>(clip.x)});
        const int y0 = std::max({0, static_cast<int>(std::floor(minY)), static_cast<int>(clip.y)});
        // Unlike in ForEach, the last column and row are inclusive, hence the -1 on the target and
        // clip ends. An empty overlap leaves x1 below x0 and the loop does not run.
        const int x1 =
            std::min({w_ - 1, static_cast<int>(std::ceil(maxX)), static_cast<int>(clip.x + clip.width) - 1});
        const int y1 =
            std::min({h_ - 1, static_cast<int>(std::ceil(maxY)), static_cast<int>(clip.y + clip.height) - 1});
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                const float px = x + 0.5f, py = y + 0.5f;
                // For a(0,0), b(4,0), c(0,4) the area is 16; the pixel centre (0.5, 0.5) gets w0 =
                // 12/16 = 0.75, w1 = 2/16 = 0.125 and w2 = 0.125. A negative weight means the
                // centre lies outside.
                const float w0 =
                    ((b.position.x - px) * (c.position.y - py) - (c.position.x - px) * (b.position.y - py)) /
                    area;
                const float w1 =
                    ((c.position.x - px) * (a.position.y - py) - (a.position.x - px) * (c.position.y - py)) /
                    area;
                const float w2 = 1 - w0 - w1;
                if (w0 < 0 || w1 < 0 || w2 < 0) continue;
                Rgba s{1, 1, 1, 1};
                if (q.texture) {
                    const float u = w0 * a.uv.x + w1 * b.uv.x + w2 * c.uv.x;
                    const float v = w0 * a.uv.y + w1 * b.uv.y + w2 * c.uv.y;
                    s = Sample(*q.texture, u, v);
                } else {
                    s = {1, 1, 1, 1};
                }
                // s is premultiplied; tint and blend over.
                const float alpha = s.a * q.color.a;
                Rgba& d = px_[static_cast<size_t>(y) * w_ + x];
                // The sample's colour already contains s.a, so only the tint's alpha is multiplied
                // in. A white texel at alpha 0.5 with tint alpha 0.5 adds 0.25 and keeps 0.75 of
                // the old colour.
                d.r = s.r * q.color.r * q.color.a + d.r * (1 - alpha);
                d.g = s.g * q.color.g * q.color.a + d.g * (1 - alpha);
                d.b = s.b * q.color.b * q.color.a + d.b * (1 - alpha);
            }
        }
    }

    int w_, h_;
    std::vector<Rgba> px_;
};

}  // namespace

engine::TexturePtr RasteriseFrame(const engine::DrawFrame& frame) {
    Target target(frame.screenWidth, frame.screenHeight);
    const engine::Rect screen{0, 0, static_cast<float>(frame.screenWidth),
                              static_cast<float>(frame.screenHeight)};
    for (const engine::CameraPass& pass : frame.passes) {
        // With other clear flags the pass draws over what earlier passes left.
        if (pass.clearFlags == engine::CameraClearFlags::SolidColor)
            target.Clear(pass.pixelRect, pass.backgroundColor);
        for (const engine::DrawQuad& q : pass.quads) target.Draw(q, pass.pixelRect);
    }
    for (const engine::DrawQuad& q : frame.overlay) target.Draw(q, screen);
    return target.ToTexture();
}

}  // namespace content_test
