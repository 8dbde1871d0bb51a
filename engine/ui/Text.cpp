/*
 * Describes the text as a request in screen pixels, has the installed hook turn it into a texture,
 * and draws that as one quad over the rect. The last request and its texture are kept together, so
 * moving the element or fading its alpha needs no new hook call. Alpha enters at the quad alone.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
struct TextRendererState {
    explicit TextRendererState(Engine&) {}
    TextRenderHook hook;
};
TextRendererState& State() {
    return Engine::Current().Service<TextRendererState>();
}
}  // namespace

void Text::SetRenderHook(TextRenderHook hook) {
    State().hook = std::move(hook);
}
bool Text::HasRenderHook() {
    return static_cast<bool>(State().hook);
}

TextRequest Text::MakeRequest() const {
    TextRequest r;
    r.text = text;
    r.fontFamily = fontFamily;
    r.fontStyle = fontStyle;
    r.color = {color.r, color.g, color.b, 1};
    r.alignment = alignment;
    r.wrap = wrap;
    r.lineSpacing = lineSpacing;
    if (const RectTransform* rt = rectTransform()) {
        Vector3 scale = rt->lossyScale();
        Rect box = rt->rect();
        // A mirrored element has a negative scale, so sizes use its magnitude: 100 units at scale
        // -1.5 make 150 pixels.
        r.width = static_cast<int>(std::lround(std::fabs(box.width * scale.x)));
        r.height = static_cast<int>(std::lround(std::fabs(box.height * scale.y)));
        r.fontSize = static_cast<float>(fontSize) * std::fabs(scale.y);
    }
    return r;
}

TexturePtr Text::RenderedTexture() const {
    TextRequest request = MakeRequest();
    if (request.text.empty() || request.width <= 0 || request.height <= 0) return nullptr;
    // This comes before the hook lookup, so a kept texture is still served after the hook is
    // removed.
    if (rendered_ && request == lastRequest_) return texture_;
    auto& hook = State().hook;
    if (!hook) return nullptr;
    texture_ = hook(request);
    lastRequest_ = std::move(request);
    // Set even when the hook returned null, so a request that failed is not retried until it
    // changes.
    rendered_ = true;
    return texture_;
}

void Text::BuildQuads(std::vector<DrawQuad>& out, float groupAlpha) const {
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    TexturePtr tex = RenderedTexture();
    if (!tex) return;
    Rect r = rt->rect();
    Color tint = transitionTint();
    DrawQuad q;
    q.texture = tex;
    q.textureVersion = tex->version();
    // The glyph colour is already in the texture, so just the tint's rgb is applied here.
    q.color = {tint.r, tint.g, tint.b, color.a * tint.a * groupAlpha};
    q.source = this;
    q.vertices = {Vertex({r.x, r.y}, {0, 1}), Vertex({r.x + r.width, r.y}, {1, 1}),
                  Vertex({r.x + r.width, r.y + r.height}, {1, 0}), Vertex({r.x, r.y + r.height}, {0, 0})};
    out.push_back(q);
}

}  // namespace engine
