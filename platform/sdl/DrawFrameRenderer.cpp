#include "platform/sdl/DrawFrameRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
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

uint8_t Channel(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

SDL_Color ToSdl(const engine::Color& c) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

SDL_Rect ToSdl(const PixelBox& b) {
    return {b.x, b.y, b.w, b.h};
}
PixelBox ToBox(const SDL_Rect& r) {
    return {r.x, r.y, r.w, r.h};
}

bool Same(float a, float b) {
    return std::fabs(a - b) < 1e-3f;
}

/// The quad is an upright rectangle (possibly mirrored) showing an upright part of its texture:
/// it can be copied as a rectangle, which SDL's software renderer does many times faster than
/// it rasterises triangles.
bool IsUprightRect(const std::array<engine::DrawVertex, 4>& v) {
    return Same(v[0].position.y, v[1].position.y) && Same(v[2].position.y, v[3].position.y) &&
           Same(v[0].position.x, v[3].position.x) && Same(v[1].position.x, v[2].position.x) &&
           Same(v[0].uv.y, v[1].uv.y) && Same(v[2].uv.y, v[3].uv.y) && Same(v[0].uv.x, v[3].uv.x) &&
           Same(v[1].uv.x, v[2].uv.x);
}

/// The quad is a rectangle turned by some angle (possibly mirrored) showing an upright part of
/// its texture: SDL can copy it turned, which its software renderer does far faster than it
/// rasterises the triangles.
bool IsTurnedRect(const std::array<engine::DrawVertex, 4>& v) {
    engine::Vector2 e1 = v[1].position - v[0].position, e2 = v[3].position - v[0].position;
    engine::Vector2 opposite = v[1].position + e2 - v[2].position;
    float l1 = e1.x * e1.x + e1.y * e1.y, l2 = e2.x * e2.x + e2.y * e2.y;
    if (l1 < 1e-6f || l2 < 1e-6f) return false;
    float dot = e1.x * e2.x + e1.y * e2.y;
    return std::fabs(dot) < 1e-3f * std::sqrt(l1 * l2) && std::fabs(opposite.x) < 1e-2f &&
           std::fabs(opposite.y) < 1e-2f && Same(v[0].uv.y, v[1].uv.y) && Same(v[2].uv.y, v[3].uv.y) &&
           Same(v[0].uv.x, v[3].uv.x) && Same(v[1].uv.x, v[2].uv.x);
}

/// Every pixel of `part` is fully opaque.
bool IsOpaque(const engine::Texture& t, const engine::PixelRect& part) {
    const size_t pitch = static_cast<size_t>(t.width()) * 4;
    for (int y = part.y; y < part.bottom(); ++y) {
        const uint8_t* row = t.data() + static_cast<size_t>(y) * pitch + static_cast<size_t>(part.x) * 4;
        for (int i = 3; i < part.width * 4; i += 4)
            if (row[i] != 255) return false;
    }
    return true;
}

}  // namespace

DrawFrameRenderer::DrawFrameRenderer(SDL_Renderer* renderer, uint32_t targetFormat)
    : renderer_(renderer), batch_(std::make_unique<Batch>()) {
    layersSupported_ = SDL_RenderTargetSupported(renderer) == SDL_TRUE;
    SDL_RendererInfo info{};
    // A software renderer's target keeps its pixels between frames; a GPU's back buffer does not.
    software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    partialRedraw_ = software_;
    layerFormat_ =
        targetFormat != 0 && !SDL_ISPIXELFORMAT_INDEXED(targetFormat) && SDL_BYTESPERPIXEL(targetFormat) == 4
            ? targetFormat
            : uint32_t{SDL_PIXELFORMAT_ARGB8888};
}

DrawFrameRenderer::~DrawFrameRenderer() {
    ClearCache();
}

void DrawFrameRenderer::ClearCache() {
    for (auto& [key, up] : textures_)
        if (up.sdl) SDL_DestroyTexture(up.sdl);
    textures_.clear();
    for (Layer& layer : layers_)
        if (layer.texture) SDL_DestroyTexture(layer.texture);
    layers_.clear();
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
        up.version = 0;  // nothing of it is on the SDL side yet
        // ARGB8888 is every SDL renderer's own format, and the one SDL's software blitters have
        // fast blending paths for: converting once here is far cheaper than at every draw.
        up.sdl = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                   texture->width(), texture->height());
        if (!up.sdl) {
            engine::Log::Error("[DrawFrameRenderer] Cannot create a " + std::to_string(texture->width()) +
                               "x" + std::to_string(texture->height()) + " texture for '" + texture->name() +
                               "': " + SDL_GetError());
            textures_.erase(it);
            return nullptr;
        }
        up.width = texture->width();
        up.height = texture->height();
        // Software scales and turns smoothly only at a third of the speed: nearest there.
        SDL_SetTextureScaleMode(up.sdl, software_ ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    }
    // A texture already uploaded at this size sends only what changed since (a brush dab on a
    // big canvas is a few thousand pixels, not the whole picture).
    const bool whole = up.version == 0;
    const engine::PixelRect part = whole ? texture->bounds() : texture->ChangedSince(up.version);
    if (!part.empty()) {
        const int sourcePitch = texture->width() * 4, pitch = part.width * 4;
        scratch_.resize(static_cast<size_t>(pitch) * static_cast<size_t>(part.height));
        const uint8_t* first = texture->data() +
                               static_cast<size_t>(part.y) * static_cast<size_t>(sourcePitch) +
                               static_cast<size_t>(part.x) * 4;
        SDL_ConvertPixels(part.width, part.height, SDL_PIXELFORMAT_RGBA32, first, sourcePitch,
                          SDL_PIXELFORMAT_ARGB8888, scratch_.data(), pitch);
        const SDL_Rect area{part.x, part.y, part.width, part.height};
        SDL_UpdateTexture(up.sdl, whole ? nullptr : &area, scratch_.data(), pitch);
        // Partly changed: it stays opaque only if it was and the new pixels are.
        up.opaque = (whole || up.opaque) && IsOpaque(*texture, part);
        stats_.uploadedBytes += static_cast<uint64_t>(part.area()) * 4;
    }
    up.version = texture->version();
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

    // What to redraw: everything, or only around what changed since the frame on the target.
    frameClip_ = {0, 0, outW, outH};
    if (partialRedraw_ && previousValid_ && previousOutW_ == outW && previousOutH_ == outH) {
        std::optional<PixelBox> dirty = ChangedArea(previous_, frame, outW, outH);
        if (!dirty) {
            ++stats_.frames;
            return;  // the target already shows this frame
        }
        if (static_cast<int64_t>(dirty->w) * dirty->h * 10 < static_cast<int64_t>(outW) * outH * 6) {
            frameClip_ = *dirty;
            ++stats_.partialFrames;
        }
    }

    ApplyClip(nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_Rect all = ToSdl(frameClip_);
    SDL_RenderFillRect(renderer_, &all);

    for (size_t i = 0; i < frame.passes.size(); ++i) {
        const engine::CameraPass& pass = frame.passes[i];
        const engine::Rect& r = pass.pixelRect;
        // The pass rect in output pixels, y down; whole pixels that the rect's edges round to.
        int left = static_cast<int>(std::lround(r.x * scaleX_));
        int right = static_cast<int>(std::lround((r.x + r.width) * scaleX_));
        int top = static_cast<int>(std::lround((frameHeight_ - (r.y + r.height)) * scaleY_));
        int bottom = static_cast<int>(std::lround((frameHeight_ - r.y) * scaleY_));
        SDL_Rect clip{left, top, std::max(0, right - left), std::max(0, bottom - top)};
        if (clip.w == 0 || clip.h == 0) continue;
        ApplyClip(&clip);
        size_t first = 0;
        if (pass.clearFlags == engine::CameraClearFlags::SolidColor)
            first = DrawBackground(i, pass, clip, outW, outH);
        DrawQuads(pass.quads, first, r);
    }
    ApplyClip(nullptr);
    if (layers_.size() > frame.passes.size()) {
        for (size_t i = frame.passes.size(); i < layers_.size(); ++i)
            if (layers_[i].texture) SDL_DestroyTexture(layers_[i].texture);
        layers_.resize(frame.passes.size());
    }
    DrawQuads(frame.overlay, 0, engine::Rect{0, 0, static_cast<float>(frameW), static_cast<float>(frameH)});

    SDL_RenderSetClipRect(renderer_, nullptr);

    // Keep this frame (not the one before) before sweeping, so no texture outlives its last use.
    if (partialRedraw_) {
        previous_ = frame;
        previousValid_ = true;
        previousOutW_ = outW;
        previousOutH_ = outH;
    }
    masks_.EndFrame();
    DropGoneTextures();
    ++stats_.frames;
}

void DrawFrameRenderer::Invalidate() {
    previousValid_ = false;
}

void DrawFrameRenderer::SetPartialRedraw(bool on) {
    partialRedraw_ = on;
    previousValid_ = false;
    if (!on) previous_ = {};
}

void DrawFrameRenderer::SetStaticLayers(bool on) {
    for (Layer& layer : layers_)
        if (layer.texture) SDL_DestroyTexture(layer.texture);
    layers_.clear();
    layersSupported_ = on && SDL_RenderTargetSupported(renderer_) == SDL_TRUE;
}

void DrawFrameRenderer::ApplyClip(const SDL_Rect* rect) {
    SDL_Rect frame = ToSdl(frameClip_), r = frame;
    if (rect && !SDL_IntersectRect(rect, &frame, &r)) r = {frame.x, frame.y, 0, 0};
    // An empty clip rect would mean "no clipping" to SDL: clip to one pixel outside instead.
    if (r.w <= 0 || r.h <= 0) r = {-2, -2, 1, 1};
    SDL_RenderSetClipRect(renderer_, &r);
}

std::optional<PixelBox> DrawFrameRenderer::ChangedArea(const engine::DrawFrame& before,
                                                       const engine::DrawFrame& now, int outW,
                                                       int outH) const {
    const PixelBox whole{0, 0, outW, outH};
    if (before.screenWidth != now.screenWidth || before.screenHeight != now.screenHeight ||
        before.passes.size() != now.passes.size())
        return whole;
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    auto add = [&](const engine::DrawQuad& q) {
        for (const engine::DrawVertex& v : q.vertices) {
            minX = std::min(minX, v.position.x);
            maxX = std::max(maxX, v.position.x);
            minY = std::min(minY, v.position.y);
            maxY = std::max(maxY, v.position.y);
        }
    };
    // Quads are compared by position in their list: a change anywhere marks the old and the new
    // quad at that position (an insertion marks everything after it, which is still right).
    auto diff = [&](const std::vector<engine::DrawQuad>& a, const std::vector<engine::DrawQuad>& b) {
        for (size_t k = 0; k < std::max(a.size(), b.size()); ++k) {
            if (k < a.size() && k < b.size() && a[k] == b[k]) continue;
            if (k < a.size()) add(a[k]);
            if (k < b.size()) add(b[k]);
        }
    };
    for (size_t i = 0; i < now.passes.size(); ++i) {
        const engine::CameraPass& p = before.passes[i];
        const engine::CameraPass& n = now.passes[i];
        if (!(p.pixelRect == n.pixelRect) || p.clearFlags != n.clearFlags ||
            !(p.backgroundColor == n.backgroundColor))
            return whole;
        diff(p.quads, n.quads);
    }
    diff(before.overlay, now.overlay);
    if (minX > maxX) return std::nullopt;
    // To output pixels, y down, rounded outwards with a pixel to spare for edge rounding.
    int left = static_cast<int>(std::floor(minX * scaleX_)) - 1;
    int right = static_cast<int>(std::ceil(maxX * scaleX_)) + 1;
    int top = static_cast<int>(std::floor((frameHeight_ - maxY) * scaleY_)) - 1;
    int bottom = static_cast<int>(std::ceil((frameHeight_ - minY) * scaleY_)) + 1;
    SDL_Rect box{left, top, right - left, bottom - top}, all = ToSdl(whole), out;
    if (!SDL_IntersectRect(&box, &all, &out)) return std::nullopt;  // all of it off-screen
    return ToBox(out);
}

size_t DrawFrameRenderer::DrawBackground(size_t index, const engine::CameraPass& pass, const SDL_Rect& clip,
                                         int outW, int outH) {
    SDL_Color bg = ToSdl(pass.backgroundColor);
    bg.a = 255;  // the screen is opaque
    auto clear = [&] {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
        SDL_RenderFillRect(renderer_, &clip);
    };
    if (!layersSupported_) {
        clear();
        return 0;
    }
    if (layers_.size() <= index) layers_.resize(index + 1);
    Layer& layer = layers_[index];
    const PixelBox box = ToBox(clip);
    const uint32_t background = uint32_t(bg.r) << 16 | uint32_t(bg.g) << 8 | bg.b;
    const bool sameSetup =
        layer.clip == box && layer.background == background && layer.width == outW && layer.height == outH;
    // How many quads from the start are as they were in the previous frame.
    size_t stable = 0;
    if (sameSetup)
        while (stable < pass.quads.size() && stable < layer.previous.size() &&
               pass.quads[stable].maskInteraction == engine::SpriteMaskInteraction::None &&
               pass.quads[stable] == layer.previous[stable])
            ++stable;
    layer.previous = pass.quads;

    bool usable = layer.texture && sameSetup && !layer.baked.empty() &&
                  layer.baked.size() <= pass.quads.size() &&
                  std::equal(layer.baked.begin(), layer.baked.end(), pass.quads.begin());
    // A layer that still fits grows only once more quads have kept still for a while, so
    // something that stops and starts does not make the layer be drawn again and again.
    layer.growFrames = usable && stable > layer.baked.size() ? layer.growFrames + 1 : 0;
    if (stable >= MIN_LAYER_QUADS && (!usable || layer.growFrames >= GROW_AFTER_FRAMES)) {
        layer.growFrames = 0;
        if (!layer.texture || layer.width != outW || layer.height != outH) {
            if (layer.texture) SDL_DestroyTexture(layer.texture);
            layer.texture = SDL_CreateTexture(renderer_, layerFormat_, SDL_TEXTUREACCESS_TARGET, outW, outH);
            layer.width = outW;
            layer.height = outH;
        }
        SDL_Texture* target = SDL_GetRenderTarget(renderer_);
        if (layer.texture && SDL_SetRenderTarget(renderer_, layer.texture) == 0) {
            // The layer is drawn whole, whatever part of the screen this frame redraws.
            const PixelBox redrawing = frameClip_;
            frameClip_ = {0, 0, outW, outH};
            SDL_RenderSetClipRect(renderer_, &clip);
            clear();
            DrawQuads(pass.quads, 0, pass.pixelRect, stable);
            frameClip_ = redrawing;
            SDL_SetRenderTarget(renderer_, target);
            ApplyClip(&clip);
            layer.baked.assign(pass.quads.begin(), pass.quads.begin() + static_cast<std::ptrdiff_t>(stable));
            layer.clip = box;
            layer.background = background;
            usable = true;
            ++stats_.layerBakes;
        } else {
            usable = false;
        }
    }
    if (!usable) {
        layer.clip = box;
        layer.background = background;
        layer.width = outW;
        layer.height = outH;
        layer.baked.clear();
        clear();
        return 0;
    }
    SDL_SetTextureBlendMode(layer.texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, layer.texture, &clip, &clip);
    ++stats_.drawCalls;
    return layer.baked.size();
}

void DrawFrameRenderer::DrawQuads(const std::vector<engine::DrawQuad>& quads, size_t first,
                                  const engine::Rect& clip, size_t end) {
    end = std::min(end, quads.size());
    for (size_t i = first; i < end; ++i) {
        const engine::DrawQuad& q = quads[i];
        if (q.maskInteraction != engine::SpriteMaskInteraction::None) {
            AddPicture(masks_.Compose(q, clip));
        } else {
            AddQuad(q);
        }
    }
    Flush();
}

void DrawFrameRenderer::AddQuad(const engine::DrawQuad& quad) {
    if (!Touches(quad)) return;
    SDL_Texture* texture = nullptr;
    bool opaque = quad.color.a >= 1.0f;
    if (quad.texture) {
        Uploaded* up = Upload(quad.texture);
        if (!up) return;
        texture = up->sdl;
        opaque = opaque && up->opaque;
    }
    SDL_BlendMode blend = opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (IsUprightRect(quad.vertices) && CopyRect(quad, texture, blend)) return;
    if (texture && IsTurnedRect(quad.vertices) && CopyTurnedRect(quad, texture, blend)) return;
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

bool DrawFrameRenderer::Touches(const engine::DrawQuad& quad) const {
    float minX = quad.vertices[0].position.x, maxX = minX, minY = quad.vertices[0].position.y, maxY = minY;
    for (const engine::DrawVertex& v : quad.vertices) {
        minX = std::min(minX, v.position.x);
        maxX = std::max(maxX, v.position.x);
        minY = std::min(minY, v.position.y);
        maxY = std::max(maxY, v.position.y);
    }
    float left = minX * scaleX_, right = maxX * scaleX_;
    float top = (frameHeight_ - maxY) * scaleY_, bottom = (frameHeight_ - minY) * scaleY_;
    return right >= static_cast<float>(frameClip_.x) &&
           left <= static_cast<float>(frameClip_.x + frameClip_.w) &&
           bottom >= static_cast<float>(frameClip_.y) &&
           top <= static_cast<float>(frameClip_.y + frameClip_.h);
}

bool DrawFrameRenderer::CopyRect(const engine::DrawQuad& quad, SDL_Texture* texture, int blendMode) {
    const auto& v = quad.vertices;
    auto sdlY = [&](float y) { return (frameHeight_ - y) * scaleY_; };
    float x0 = v[0].position.x * scaleX_, x1 = v[1].position.x * scaleX_;
    float yBottom = sdlY(v[0].position.y), yTop = sdlY(v[3].position.y);
    SDL_FRect dst{std::min(x0, x1), std::min(yBottom, yTop), std::fabs(x1 - x0), std::fabs(yBottom - yTop)};
    if (dst.w <= 0 || dst.h <= 0) return true;  // nothing to see
    SDL_Color c = ToSdl(quad.color);
    auto blend = static_cast<SDL_BlendMode>(blendMode);
    if (!texture) {
        Flush();
        SDL_SetRenderDrawBlendMode(renderer_, blend);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer_, &dst);
        ++stats_.drawCalls;
        ++stats_.quads;
        return true;
    }
    const engine::Texture& t = *quad.texture;
    float tw = static_cast<float>(t.width()), th = static_cast<float>(t.height());
    int left = static_cast<int>(std::lround(std::min(v[0].uv.x, v[1].uv.x) * tw));
    int right = static_cast<int>(std::lround(std::max(v[0].uv.x, v[1].uv.x) * tw));
    int top = static_cast<int>(std::lround(std::min(v[0].uv.y, v[3].uv.y) * th));
    int bottom = static_cast<int>(std::lround(std::max(v[0].uv.y, v[3].uv.y) * th));
    if (right <= left || bottom <= top) return false;
    SDL_Rect src{left, top, right - left, bottom - top};
    // Within a pixel of its own size, a picture is placed on whole pixels and not scaled at all:
    // a rescale by a fraction of a pixel would drop or double a column (text in particular).
    if (std::fabs(dst.w - static_cast<float>(src.w)) < 1 &&
        std::fabs(dst.h - static_cast<float>(src.h)) < 1) {
        dst.x = std::round(dst.x + (dst.w - static_cast<float>(src.w)) / 2);
        dst.y = std::round(dst.y + (dst.h - static_cast<float>(src.h)) / 2);
        dst.w = static_cast<float>(src.w);
        dst.h = static_cast<float>(src.h);
    }
    bool flipX = (x1 < x0) != (v[1].uv.x < v[0].uv.x);
    bool flipY = (yTop > yBottom) != (v[3].uv.y > v[0].uv.y);

    Flush();
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    if (flipX || flipY) {
        int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
        SDL_RenderCopyExF(renderer_, texture, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    } else {
        SDL_RenderCopyF(renderer_, texture, &src, &dst);
    }
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    ++stats_.drawCalls;
    ++stats_.quads;
    return true;
}

bool DrawFrameRenderer::CopyTurnedRect(const engine::DrawQuad& quad, SDL_Texture* texture, int blendMode) {
    const auto& v = quad.vertices;
    auto out = [&](engine::Vector2 p) {
        return engine::Vector2{p.x * scaleX_, (frameHeight_ - p.y) * scaleY_};
    };
    engine::Vector2 p0 = out(v[0].position), p1 = out(v[1].position), p2 = out(v[2].position),
                    p3 = out(v[3].position);
    // In output pixels (y down): `right` runs along the picture's bottom edge, `down` from its
    // top edge to its bottom edge. Upright and unmirrored, they are (w, 0) and (0, h).
    engine::Vector2 right = p1 - p0, down = p0 - p3;
    float w = std::sqrt(right.x * right.x + right.y * right.y);
    float h = std::sqrt(down.x * down.x + down.y * down.y);
    bool mirrored = right.x * down.y - right.y * down.x < 0;
    double degrees = std::atan2(right.y, right.x) * 180.0 / 3.14159265358979323846;

    const engine::Texture& t = *quad.texture;
    float tw = static_cast<float>(t.width()), th = static_cast<float>(t.height());
    int left = static_cast<int>(std::lround(std::min(v[0].uv.x, v[1].uv.x) * tw));
    int rightTexel = static_cast<int>(std::lround(std::max(v[0].uv.x, v[1].uv.x) * tw));
    int top = static_cast<int>(std::lround(std::min(v[0].uv.y, v[3].uv.y) * th));
    int bottom = static_cast<int>(std::lround(std::max(v[0].uv.y, v[3].uv.y) * th));
    if (rightTexel <= left || bottom <= top || w < 0.5f || h < 0.5f) return false;
    SDL_Rect src{left, top, rightTexel - left, bottom - top};
    bool flipX = v[1].uv.x < v[0].uv.x;
    bool flipY = (v[3].uv.y > v[0].uv.y) != mirrored;
    engine::Vector2 centre = (p0 + p2) * 0.5f;
    SDL_FRect dst{centre.x - w / 2, centre.y - h / 2, w, h};

    SDL_Color c = ToSdl(quad.color);
    Flush();
    SDL_SetTextureBlendMode(texture, static_cast<SDL_BlendMode>(blendMode));
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(renderer_, texture, &src, &dst, degrees, nullptr, static_cast<SDL_RendererFlip>(flip));
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    ++stats_.drawCalls;
    ++stats_.quads;
    return true;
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
        if (!warned)
            engine::Log::Warning(std::string("[DrawFrameRenderer] Drawing failed: ") + SDL_GetError());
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
