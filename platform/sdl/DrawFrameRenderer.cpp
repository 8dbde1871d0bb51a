#include "platform/sdl/DrawFrameRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Log.h"

namespace sdl {

struct DrawFrameRenderer::Batch {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    SDL_Texture* texture = nullptr;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    size_t quads = 0;
};

namespace {

uint8_t Channel(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

SDL_Color ToSdl(const engine::Color& c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

bool IsOpaque(const engine::Texture& t) {
    const uint8_t* p = t.data();
    for (size_t i = 3; i < t.byteSize(); i += 4)
        if (p[i] != 255) return false;
    return true;
}

}  // namespace

DrawFrameRenderer::DrawFrameRenderer(SDL_Renderer* renderer) : renderer_(renderer), batch_(std::make_unique<Batch>()) {}

DrawFrameRenderer::~DrawFrameRenderer() { ClearCache(); }

void DrawFrameRenderer::ClearCache() {
    for (auto& [key, up] : textures_)
        if (up.sdl) SDL_DestroyTexture(up.sdl);
    textures_.clear();
}

DrawFrameRenderer::Uploaded* DrawFrameRenderer::Upload(const engine::TexturePtr& texture) {
    auto it = textures_.find(texture.get());
    if (it != textures_.end() && it->second.texture.expired()) {
        // A texture died and a new one took its address: nothing of the old upload is valid.
        if (it->second.sdl) SDL_DestroyTexture(it->second.sdl);
        textures_.erase(it);
        it = textures_.end();
    }
    if (it == textures_.end()) it = textures_.emplace(texture.get(), Uploaded{texture}).first;
    Uploaded& up = it->second;
    if (up.sdl && up.version == texture->version()) return &up;

    if (!up.sdl || up.width != texture->width() || up.height != texture->height()) {
        if (up.sdl) SDL_DestroyTexture(up.sdl);
        up.sdl = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture->width(),
                                   texture->height());
        if (!up.sdl) {
            engine::Log::Error("[DrawFrameRenderer] Cannot create a " + std::to_string(texture->width()) + "x" +
                               std::to_string(texture->height()) + " texture for '" + texture->name() +
                               "': " + SDL_GetError());
            textures_.erase(it);
            return nullptr;
        }
        up.width = texture->width();
        up.height = texture->height();
        SDL_SetTextureScaleMode(up.sdl, SDL_ScaleModeLinear);
    }
    SDL_UpdateTexture(up.sdl, nullptr, texture->data(), texture->width() * 4);
    up.version = texture->version();
    up.opaque = IsOpaque(*texture);
    ++stats_.uploads;
    return &up;
}

void DrawFrameRenderer::Draw(const engine::DrawFrame& frame) {
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    int frameW = frame.screenWidth > 0 ? frame.screenWidth : outW;
    int frameH = frame.screenHeight > 0 ? frame.screenHeight : outH;
    scaleX_ = frameW > 0 ? static_cast<float>(outW) / static_cast<float>(frameW) : 1;
    scaleY_ = frameH > 0 ? static_cast<float>(outH) / static_cast<float>(frameH) : 1;
    frameHeight_ = static_cast<float>(frameH);

    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);

    for (const engine::CameraPass& pass : frame.passes) {
        const engine::Rect& r = pass.pixelRect;
        // The pass rect in output pixels, y down; whole pixels that the rect's edges round to.
        int left = static_cast<int>(std::lround(r.x * scaleX_));
        int right = static_cast<int>(std::lround((r.x + r.width) * scaleX_));
        int top = static_cast<int>(std::lround((frameHeight_ - (r.y + r.height)) * scaleY_));
        int bottom = static_cast<int>(std::lround((frameHeight_ - r.y) * scaleY_));
        SDL_Rect clip{left, top, std::max(0, right - left), std::max(0, bottom - top)};
        if (clip.w == 0 || clip.h == 0) continue;
        SDL_RenderSetClipRect(renderer_, &clip);
        if (pass.clearFlags == engine::CameraClearFlags::SolidColor) {
            SDL_Color c = ToSdl(pass.backgroundColor);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
            SDL_RenderFillRect(renderer_, &clip);
        }
        DrawQuads(pass.quads, r);
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
    DrawQuads(frame.overlay, engine::Rect{0, 0, static_cast<float>(frameW), static_cast<float>(frameH)});

    masks_.EndFrame();
    DropGoneTextures();
    ++stats_.frames;
}

void DrawFrameRenderer::DrawQuads(const std::vector<engine::DrawQuad>& quads, const engine::Rect& clip) {
    for (const engine::DrawQuad& q : quads) {
        if (q.maskInteraction != engine::SpriteMaskInteraction::None) {
            AddPicture(masks_.Compose(q, clip));
        } else {
            AddQuad(q);
        }
    }
    Flush();
}

void DrawFrameRenderer::AddQuad(const engine::DrawQuad& quad) {
    SDL_Texture* texture = nullptr;
    bool opaque = quad.color.a >= 1.0f;
    if (quad.texture) {
        Uploaded* up = Upload(quad.texture);
        if (!up) return;
        texture = up->sdl;
        opaque = opaque && up->opaque;
    }
    SDL_BlendMode blend = opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (batch_->quads > 0 && (batch_->texture != texture || batch_->blend != blend)) Flush();
    batch_->texture = texture;
    batch_->blend = blend;

    SDL_Color color = ToSdl(quad.color);
    int base = static_cast<int>(batch_->vertices.size());
    for (const engine::DrawVertex& v : quad.vertices) {
        SDL_Vertex sv;
        sv.position = {v.position.x * scaleX_, (frameHeight_ - v.position.y) * scaleY_};
        sv.color = color;
        sv.tex_coord = {v.uv.x, v.uv.y};
        batch_->vertices.push_back(sv);
    }
    for (int i : {0, 1, 2, 0, 2, 3}) batch_->indices.push_back(base + i);
    ++batch_->quads;
}

void DrawFrameRenderer::AddPicture(const MaskedPicture& picture) {
    if (!picture.texture) return;
    engine::DrawQuad q;
    q.texture = picture.texture;
    q.textureVersion = picture.texture->version();
    float x0 = static_cast<float>(picture.x), y0 = static_cast<float>(picture.y);
    float x1 = x0 + static_cast<float>(picture.width), y1 = y0 + static_cast<float>(picture.height);
    q.vertices = {engine::DrawVertex{{x0, y0}, {0, 1}}, engine::DrawVertex{{x1, y0}, {1, 1}},
                  engine::DrawVertex{{x1, y1}, {1, 0}}, engine::DrawVertex{{x0, y1}, {0, 0}}};
    AddQuad(q);
}

void DrawFrameRenderer::Flush() {
    Batch& b = *batch_;
    if (b.quads == 0) return;
    if (b.texture)
        SDL_SetTextureBlendMode(b.texture, b.blend);
    else
        SDL_SetRenderDrawBlendMode(renderer_, b.blend);
    if (SDL_RenderGeometry(renderer_, b.texture, b.vertices.data(), static_cast<int>(b.vertices.size()),
                           b.indices.data(), static_cast<int>(b.indices.size())) != 0) {
        static bool warned = false;
        if (!warned) engine::Log::Warning(std::string("[DrawFrameRenderer] Drawing failed: ") + SDL_GetError());
        warned = true;
    }
    ++stats_.drawCalls;
    stats_.quads += b.quads;
    b.vertices.clear();
    b.indices.clear();
    b.quads = 0;
    b.texture = nullptr;
}

void DrawFrameRenderer::DropGoneTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.texture.expired()) {
            if (it->second.sdl) SDL_DestroyTexture(it->second.sdl);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace sdl
