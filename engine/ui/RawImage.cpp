/*
 * Draws a chosen part of a texture as one quad over the whole rect, and can size the rect to that
 * part.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void RawImage::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !texture) return;
    // Only the shown part counts: a texture 256 pixels wide with uvRect.width 0.5 gives a width of
    // 128.
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, texture->width() * uvRect.width);
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, texture->height() * uvRect.height);
}

void RawImage::BuildQuads(std::vector<DrawQuad>& out, float groupAlpha) const {
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect r = rt->rect();
    // uvRect counts v up from the bottom; the quad's uv counts down from the top row.
    float u0 = uvRect.x, u1 = uvRect.x + uvRect.width;
    // Flipping swaps the ends: y 0 with height 0.25, the bottom quarter, becomes vBottom 1 and
    // vTop 0.75.
    float vBottom = 1 - uvRect.y, vTop = 1 - (uvRect.y + uvRect.height);
    DrawQuad q;
    q.texture = texture;
    q.textureVersion = texture ? texture->version() : 0;
    q.color = DrawColor(groupAlpha);
    q.source = this;
    q.vertices = {Vertex({r.x, r.y}, {u0, vBottom}), Vertex({r.x + r.width, r.y}, {u1, vBottom}),
                  Vertex({r.x + r.width, r.y + r.height}, {u1, vTop}),
                  Vertex({r.x, r.y + r.height}, {u0, vTop})};
    out.push_back(q);
}

}  // namespace engine
