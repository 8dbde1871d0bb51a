/*
 * Draws a sprite, whole or partly filled, and hit-tests it down to the alpha of a texel. Drawing
 * and the alpha test share DrawnRect for the covered area and UvAt for texture coordinates, so a
 * touch samples the same spot that is drawn there. BuildQuads emits one quad for a simple, full or
 * linear fill and a fan of triangles for a radial one. The fill settings play no part in hit
 * testing.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {
// Texture coordinates of a local point, mapping `r` onto the sprite's uv corners.
Vector2 UvAt(const std::array<Vector2, 4>& uv, const Rect& r, Vector2 p) {
    // A rect with no width or height maps to the first corner's coordinate instead of dividing by
    // zero.
    float fx = r.width != 0 ? (p.x - r.x) / r.width : 0;
    float fy = r.height != 0 ? (p.y - r.y) / r.height : 0;
    return {Mathf::LerpUnclamped(uv[0].x, uv[1].x, fx), Mathf::LerpUnclamped(uv[0].y, uv[3].y, fy)};
}
}  // namespace

Rect Image::DrawnRect() const {
    const RectTransform* rt = rectTransform();
    if (!rt) return {};
    Rect r = rt->rect();
    if (!preserveAspect || !sprite.valid()) return r;
    Rect px = sprite.pixelRect();
    // An empty sprite or rect has no usable aspect ratio, so the rect is returned unfitted.
    if (px.width <= 0 || px.height <= 0 || r.width <= 0 || r.height <= 0) return r;
    float spriteAspect = px.width / px.height;
    Vector2 pivot = rt->pivot();
    if (r.width / r.height > spriteAspect) {
        // The spare width is shared out by the pivot: a square sprite in a 200×100 rect with pivot
        // 0.5 gets width 100, and x moves from -100 to -50.
        float w = r.height * spriteAspect;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    } else {
        float h = r.width / spriteAspect;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    }
    return r;
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !sprite.valid()) return;
    Rect px = sprite.pixelRect();
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, px.width);
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, px.height);
}

bool Image::Raycast(Vector2 screenPoint) const {
    if (!Graphic::Raycast(screenPoint)) return false;
    // Without a threshold or a sprite the whole rect takes the touch, including the margins
    // preserveAspect leaves empty; past this line those margins miss.
    if (alphaHitTestMinimumThreshold <= 0 || !sprite.valid()) return true;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), screenPoint, local))
        return false;
    Rect r = DrawnRect();
    if (local.x < r.x || local.y < r.y || local.x > r.x + r.width || local.y > r.y + r.height) return false;
    Vector2 uv = UvAt(sprite.uvCorners(), r, local);
    // The far edge needs the clamp: uv 1 on a texture 64 texels wide floors to 64, one past the
    // last column, 63.
    int x = std::clamp(static_cast<int>(std::floor(uv.x * sprite.texture->width())), 0,
                       sprite.texture->width() - 1);
    int y = std::clamp(static_cast<int>(std::floor(uv.y * sprite.texture->height())), 0,
                       sprite.texture->height() - 1);
    return sprite.texture->GetPixel32(x, y).a / 255.0f >= alphaHitTestMinimumThreshold;
}

void Image::BuildQuads(std::vector<DrawQuad>& out, float groupAlpha) const {
    if (!rectTransform()) return;
    Rect r = DrawnRect();
    auto uv = sprite.uvCorners();
    DrawQuad q;
    q.texture = sprite.texture;
    q.textureVersion = sprite.texture ? sprite.texture->version() : 0;
    q.color = DrawColor(groupAlpha);
    q.source = this;
    // Coordinates come from the point's place in the full drawn rect, so a partial fill crops the
    // picture rather than squeezing it.
    auto vertex = [&](Vector2 p) { return Vertex(p, UvAt(uv, r, p)); };
    auto emitRect = [&](Rect a) {
        q.vertices = {vertex({a.x, a.y}), vertex({a.x + a.width, a.y}),
                      vertex({a.x + a.width, a.y + a.height}), vertex({a.x, a.y + a.height})};
        out.push_back(q);
    };

    float amount = Mathf::Clamp01(fillAmount);
    // A complete fill takes the plain quad too, which spares the radial code a full turn.
    if (type == Type::Simple || amount >= 1) {
        emitRect(r);
        return;
    }
    if (amount <= 0) return;
    switch (fillMethod) {
        case FillMethod::Horizontal: {
            Rect a = r;
            a.width = r.width * amount;
            // Filling from the right keeps the right edge fixed: at 0.25 of a width of 100, the
            // strip starts at r.x + 75.
            if (fillOrigin == 1) a.x = r.x + r.width - a.width;
            emitRect(a);
            return;
        }
        case FillMethod::Vertical: {
            Rect a = r;
            a.height = r.height * amount;
            if (fillOrigin == 1) a.y = r.y + r.height - a.height;
            emitRect(a);
            return;
        }
        case FillMethod::Radial360:
            break;
    }
    // Radial: triangles from the centre to the border, split at the rect's corners so every piece
    // is a true triangle of the rect.
    const float TAU = 2 * Mathf::PI;
    Vector2 c = r.center();
    float hw = r.width * 0.5f, hh = r.height * 0.5f;
    static constexpr float START[4] = {-Mathf::PI / 2, 0, Mathf::PI / 2, Mathf::PI};
    float a0 = START[std::clamp(fillOrigin, 0, 3)];
    // Angles grow counter-clockwise with y up, so a clockwise sweep subtracts from the start
    // angle.
    float sign = fillClockwise ? -1.0f : 1.0f;
    float sweep = amount * TAU;
    auto border = [&](float s) {
        float th = a0 + sign * s;
        float dx = std::cos(th), dy = std::sin(th);
        // The ray from the centre stops at the nearer side. With half sizes 50 and 25 at 45°, tx
        // is about 70.7 and ty about 35.4, giving the point (25, 25) from the centre. An axis the
        // ray hardly moves along counts as infinitely far, leaving the other to decide.
        float tx = std::fabs(dx) > 1e-7f ? hw / std::fabs(dx) : std::numeric_limits<float>::infinity();
        float ty = std::fabs(dy) > 1e-7f ? hh / std::fabs(dy) : std::numeric_limits<float>::infinity();
        float t = std::min(tx, ty);
        return Vector2{c.x + dx * t, c.y + dy * t};
    };
    std::vector<float> cuts{0};
    for (Vector2 corner : {Vector2{hw, hh}, Vector2{-hw, hh}, Vector2{-hw, -hh}, Vector2{hw, -hh}}) {
        // Each corner becomes its distance along the sweep, 0 to TAU, and is kept only strictly
        // inside it, so no sliver arises at either end. A square filled to 0.5 clockwise from the
        // bottom keeps π/4 and 3π/4, which makes three triangles.
        float s = Mathf::Repeat((std::atan2(corner.y, corner.x) - a0) * sign, TAU);
        if (s > 1e-6f && s < sweep - 1e-6f) cuts.push_back(s);
    }
    std::sort(cuts.begin(), cuts.end());
    cuts.push_back(sweep);
    for (size_t i = 0; i + 1 < cuts.size(); ++i) {
        Vector2 p0 = border(cuts[i]), p1 = border(cuts[i + 1]);
        // A quad has four vertices, so the last is repeated to leave a single triangle.
        q.vertices = {vertex(c), vertex(p0), vertex(p1), vertex(p1)};
        out.push_back(q);
    }
}

}  // namespace engine
