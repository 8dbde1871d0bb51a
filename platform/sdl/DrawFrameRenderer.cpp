#include "platform/sdl/DrawFrameRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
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

size_t DrawFrameRenderer::KeptBytes() const {
    size_t bytes = 0;
    for (const auto& [key, up] : textures_) bytes += size_t(up.width) * size_t(up.height) * 4;
    for (const Layer& layer : layers_)
        if (layer.texture) bytes += size_t(layer.width) * size_t(layer.height) * 4;
    bytes += size_t(scaledCachePixels_) * 4 + size_t(scaledW_) * size_t(scaledH_) * 4;
    return bytes;
}

void DrawFrameRenderer::ClearCache() {
    for (auto& [key, up] : textures_)
        if (up.sdl) SDL_DestroyTexture(up.sdl);
    textures_.clear();
    for (Layer& layer : layers_)
        if (layer.texture) SDL_DestroyTexture(layer.texture);
    layers_.clear();
    if (scaled_) SDL_DestroyTexture(scaled_);
    scaled_ = nullptr;
    scaledW_ = scaledH_ = 0;
    for (auto& [key, picture] : scaledCache_) SDL_DestroyTexture(picture.texture);
    scaledCache_.clear();
    scaledCachePixels_ = 0;
    scaledSeen_.clear();
    scaledSeenNow_.clear();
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
    if (scaled_ && (scaledW_ > outW || scaledH_ > outH)) {
        // The target shrank: the texture scaled parts are made in need not stay bigger than it.
        SDL_DestroyTexture(scaled_);
        scaled_ = nullptr;
        scaledW_ = scaledH_ = 0;
    }
    outW_ = outW;
    outH_ = outH;

    // What to redraw: everything, or only around what changed since the frame on the target.
    const PixelBox whole{0, 0, outW, outH};
    drawn_.assign(1, whole);
    if (partialRedraw_ && previousValid_ && previousOutW_ == outW && previousOutH_ == outH) {
        std::vector<PixelBox> dirty = ChangedAreas(previous_, frame, outW, outH);
        if (dirty.empty()) {
            ++stats_.frames;
            drawn_.clear();
            lastDrawn_ = {};
            return;  // the target already shows this frame
        }
        int64_t area = 0;
        for (const PixelBox& b : dirty) area += int64_t(b.w) * b.h;
        if (area * 10 < int64_t(outW) * outH * 6) {
            drawn_ = std::move(dirty);
            ++stats_.partialFrames;
        }
    }
    SDL_Rect bounds = ToSdl(drawn_[0]);
    for (const PixelBox& b : drawn_) {
        SDL_Rect r = ToSdl(b);
        SDL_UnionRect(&bounds, &r, &bounds);
    }
    lastDrawn_ = ToBox(bounds);

    auto eachArea = [&](const std::function<void()>& draw) {
        for (const PixelBox& b : drawn_) {
            frameClip_ = b;
            draw();
        }
        frameClip_ = whole;
    };
    frameClip_ = whole;
    ApplyClip(nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    for (const PixelBox& b : drawn_) {
        SDL_Rect r = ToSdl(b);
        SDL_RenderFillRect(renderer_, &r);
    }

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
        const bool solid = pass.clearFlags == engine::CameraClearFlags::SolidColor;
        const size_t first = solid ? PrepareBackground(i, pass, clip, outW, outH) : 0;
        eachArea([&] {
            ApplyClip(&clip);
            if (solid) PaintBackground(i, pass, clip);
            DrawQuads(pass.quads, first, r);
        });
    }
    ApplyClip(nullptr);
    if (layers_.size() > frame.passes.size()) {
        for (size_t i = frame.passes.size(); i < layers_.size(); ++i)
            if (layers_[i].texture) SDL_DestroyTexture(layers_[i].texture);
        layers_.resize(frame.passes.size());
    }
    eachArea([&] {
        ApplyClip(nullptr);
        DrawQuads(frame.overlay, 0,
                  engine::Rect{0, 0, static_cast<float>(frameW), static_cast<float>(frameH)});
    });

    SDL_RenderSetClipRect(renderer_, nullptr);

    // Keep this frame (not the one before) before sweeping, so no texture outlives its last use.
    if (partialRedraw_) {
        previous_ = frame;
        previousValid_ = true;
        previousOutW_ = outW;
        previousOutH_ = outH;
    }
    masks_.EndFrame();
    EndScaledFrame();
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

std::vector<PixelBox> DrawFrameRenderer::ChangedAreas(const engine::DrawFrame& before,
                                                      const engine::DrawFrame& now, int outW,
                                                      int outH) const {
    const SDL_Rect all{0, 0, outW, outH};
    std::vector<SDL_Rect> boxes;
    if (before.screenWidth != now.screenWidth || before.screenHeight != now.screenHeight ||
        before.passes.size() != now.passes.size())
        return {ToBox(all)};
    auto add = [&](const engine::DrawQuad& q) {
        float minX = q.vertices[0].position.x, maxX = minX, minY = q.vertices[0].position.y, maxY = minY;
        for (const engine::DrawVertex& v : q.vertices) {
            minX = std::min(minX, v.position.x);
            maxX = std::max(maxX, v.position.x);
            minY = std::min(minY, v.position.y);
            maxY = std::max(maxY, v.position.y);
        }
        // To output pixels, y down, rounded outwards with a pixel to spare for edge rounding.
        const int left = static_cast<int>(std::floor(minX * scaleX_)) - 1;
        const int right = static_cast<int>(std::ceil(maxX * scaleX_)) + 1;
        const int top = static_cast<int>(std::floor((frameHeight_ - maxY) * scaleY_)) - 1;
        const int bottom = static_cast<int>(std::ceil((frameHeight_ - minY) * scaleY_)) + 1;
        SDL_Rect box{left, top, right - left, bottom - top}, out;
        if (SDL_IntersectRect(&box, &all, &out)) boxes.push_back(out);  // else all of it is off-screen
    };
    // A quad that stayed where it was and only had pixels of its texture changed (a painted
    // canvas) marks just those pixels: the screen box of the changed texels, when the quad is an
    // upright rectangle over its texture. True when it did that.
    auto addTexels = [&](const engine::DrawQuad& was, const engine::DrawQuad& is) {
        if (!is.texture || was.texture != is.texture || was.textureVersion == is.textureVersion) return false;
        engine::DrawQuad same = was;
        same.textureVersion = is.textureVersion;
        if (!(same == is)) return false;
        const auto& v = is.vertices;  // bottom-left, bottom-right, top-right, top-left
        const bool upright = v[0].position.y == v[1].position.y && v[2].position.y == v[3].position.y &&
                             v[0].position.x == v[3].position.x && v[1].position.x == v[2].position.x &&
                             v[0].uv.y == v[1].uv.y && v[2].uv.y == v[3].uv.y && v[0].uv.x == v[3].uv.x &&
                             v[1].uv.x == v[2].uv.x && v[1].uv.x != v[0].uv.x && v[3].uv.y != v[0].uv.y;
        if (!upright) return false;
        const engine::PixelRect changed = is.texture->ChangedSince(was.textureVersion);
        if (changed.empty()) return true;
        const float tw = static_cast<float>(is.texture->width()),
                    th = static_cast<float>(is.texture->height());
        // Texel edges to screen: linear in u across and in v up the quad.
        auto sx = [&](float texel) {
            return v[0].position.x +
                   (texel / tw - v[0].uv.x) / (v[1].uv.x - v[0].uv.x) * (v[1].position.x - v[0].position.x);
        };
        auto sy = [&](float texel) {
            return v[0].position.y +
                   (texel / th - v[0].uv.y) / (v[3].uv.y - v[0].uv.y) * (v[3].position.y - v[0].position.y);
        };
        const float x0 = sx(static_cast<float>(changed.x)),
                    x1 = sx(static_cast<float>(changed.x + changed.width));
        const float y0 = sy(static_cast<float>(changed.y)),
                    y1 = sy(static_cast<float>(changed.y + changed.height));
        engine::DrawQuad box = is;
        box.vertices[0].position = {std::min(x0, x1), std::min(y0, y1)};
        box.vertices[1].position = {std::max(x0, x1), std::min(y0, y1)};
        box.vertices[2].position = {std::max(x0, x1), std::max(y0, y1)};
        box.vertices[3].position = {std::min(x0, x1), std::max(y0, y1)};
        add(box);
        return true;
    };
    // Quads are compared by position in their list: a change anywhere marks the old and the new
    // quad at that position (an insertion marks everything after it, which is still right).
    auto diff = [&](const std::vector<engine::DrawQuad>& a, const std::vector<engine::DrawQuad>& b) {
        for (size_t k = 0; k < std::max(a.size(), b.size()); ++k) {
            if (k < a.size() && k < b.size() && a[k] == b[k]) continue;
            if (k < a.size() && k < b.size() && addTexels(a[k], b[k])) continue;
            if (k < a.size()) add(a[k]);
            if (k < b.size()) add(b[k]);
        }
    };
    for (size_t i = 0; i < now.passes.size(); ++i) {
        const engine::CameraPass& p = before.passes[i];
        const engine::CameraPass& n = now.passes[i];
        if (!(p.pixelRect == n.pixelRect) || p.clearFlags != n.clearFlags ||
            !(p.backgroundColor == n.backgroundColor))
            return {ToBox(all)};
        diff(p.quads, n.quads);
    }
    diff(before.overlay, now.overlay);

    // Boxes that overlap, or whose union is barely bigger than the two, become one; then the
    // pairs whose union adds least are merged until few are left. The result never overlaps, so
    // nothing is drawn twice over itself.
    auto area = [](const SDL_Rect& r) { return int64_t(r.w) * r.h; };
    auto unite = [](const SDL_Rect& a, const SDL_Rect& b) {
        SDL_Rect u;
        SDL_UnionRect(&a, &b, &u);
        return u;
    };
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < boxes.size() && !merged; ++i)
            for (size_t j = i + 1; j < boxes.size(); ++j) {
                const SDL_Rect u = unite(boxes[i], boxes[j]);
                if (SDL_HasIntersection(&boxes[i], &boxes[j]) ||
                    area(u) * 4 <= (area(boxes[i]) + area(boxes[j])) * 5) {
                    boxes[i] = u;
                    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                    break;
                }
            }
        if (!merged && boxes.size() > MAX_REDRAW_AREAS) {
            size_t bi = 0, bj = 1;
            int64_t best = INT64_MAX;
            for (size_t i = 0; i < boxes.size(); ++i)
                for (size_t j = i + 1; j < boxes.size(); ++j) {
                    const int64_t growth = area(unite(boxes[i], boxes[j])) - area(boxes[i]) - area(boxes[j]);
                    if (growth < best) {
                        best = growth;
                        bi = i;
                        bj = j;
                    }
                }
            boxes[bi] = unite(boxes[bi], boxes[bj]);
            boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(bj));
            merged = true;
        }
    }
    std::vector<PixelBox> out;
    out.reserve(boxes.size());
    for (const SDL_Rect& r : boxes) out.push_back(ToBox(r));
    return out;
}

void DrawFrameRenderer::ClearPass(const engine::CameraPass& pass, const SDL_Rect& clip) {
    SDL_Color bg = ToSdl(pass.backgroundColor);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);  // the screen is opaque
    SDL_RenderFillRect(renderer_, &clip);
}

void DrawFrameRenderer::PaintBackground(size_t index, const engine::CameraPass& pass, const SDL_Rect& clip) {
    const Layer* layer = index < layers_.size() ? &layers_[index] : nullptr;
    if (!layer || !layer->usable) {
        ClearPass(pass, clip);
        return;
    }
    SDL_SetTextureBlendMode(layer->texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, layer->texture, &clip, &clip);
    ++stats_.drawCalls;
}

size_t DrawFrameRenderer::PrepareBackground(size_t index, const engine::CameraPass& pass,
                                            const SDL_Rect& clip, int outW, int outH) {
    SDL_Color bg = ToSdl(pass.backgroundColor);
    auto clear = [&] { ClearPass(pass, clip); };
    if (!layersSupported_) return 0;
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
    layer.usable = usable;
    if (!usable) {
        layer.clip = box;
        layer.background = background;
        layer.width = outW;
        layer.height = outH;
        layer.baked.clear();
        return 0;
    }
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
    // Software: an upright picture drawn scaled is sampled from the texture's own pixels, and
    // SDL needs no copy of it.
    if (software_ && quad.texture && IsUprightRect(quad.vertices) && CopyScaledRect(quad)) return;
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

DrawFrameRenderer::RectFit DrawFrameRenderer::FitRect(const engine::DrawQuad& quad, SDL_FRect& dst,
                                                      SDL_Rect& src, bool& flipX, bool& flipY) const {
    const auto& v = quad.vertices;
    auto sdlY = [&](float y) { return (frameHeight_ - y) * scaleY_; };
    float x0 = v[0].position.x * scaleX_, x1 = v[1].position.x * scaleX_;
    float yBottom = sdlY(v[0].position.y), yTop = sdlY(v[3].position.y);
    dst = {std::min(x0, x1), std::min(yBottom, yTop), std::fabs(x1 - x0), std::fabs(yBottom - yTop)};
    if (dst.w <= 0 || dst.h <= 0) return RectFit::Nothing;
    if (!quad.texture) return RectFit::Copy;
    const engine::Texture& t = *quad.texture;
    float tw = static_cast<float>(t.width()), th = static_cast<float>(t.height());
    int left = static_cast<int>(std::lround(std::min(v[0].uv.x, v[1].uv.x) * tw));
    int right = static_cast<int>(std::lround(std::max(v[0].uv.x, v[1].uv.x) * tw));
    int top = static_cast<int>(std::lround(std::min(v[0].uv.y, v[3].uv.y) * th));
    int bottom = static_cast<int>(std::lround(std::max(v[0].uv.y, v[3].uv.y) * th));
    if (right <= left || bottom <= top) return RectFit::Triangles;
    src = {left, top, right - left, bottom - top};
    // Within a pixel of its own size, a picture is placed on whole pixels and not scaled at all:
    // a rescale by a fraction of a pixel would drop or double a column (text in particular).
    if (std::fabs(dst.w - static_cast<float>(src.w)) < 1 &&
        std::fabs(dst.h - static_cast<float>(src.h)) < 1) {
        dst.x = std::round(dst.x + (dst.w - static_cast<float>(src.w)) / 2);
        dst.y = std::round(dst.y + (dst.h - static_cast<float>(src.h)) / 2);
        dst.w = static_cast<float>(src.w);
        dst.h = static_cast<float>(src.h);
    }
    flipX = (x1 < x0) != (v[1].uv.x < v[0].uv.x);
    flipY = (yTop > yBottom) != (v[3].uv.y > v[0].uv.y);
    return RectFit::Copy;
}

bool DrawFrameRenderer::CopyScaledRect(const engine::DrawQuad& quad) {
    SDL_FRect dst;
    SDL_Rect src;
    bool flipX = false, flipY = false;
    RectFit fit = FitRect(quad, dst, src, flipX, flipY);
    if (fit == RectFit::Nothing) return true;
    if (fit == RectFit::Triangles ||
        (dst.w == static_cast<float>(src.w) && dst.h == static_cast<float>(src.h)))
        return false;
    const engine::Texture& t = *quad.texture;
    const SDL_Color c = ToSdl(quad.color);
    const bool opaque = quad.color.a >= 1.0f && OpaqueNow(quad.texture);
    Flush();
    CopyScaled(t, src, dst, flipX, flipY,
               uint32_t{c.a} << 24 | uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | uint32_t{c.b},
               opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    ++stats_.drawCalls;
    ++stats_.quads;
    return true;
}

bool DrawFrameRenderer::OpaqueNow(const engine::TexturePtr& texture) {
    auto it = opacity_.find(texture.get());
    if (it == opacity_.end() || it->second.texture.expired() || it->second.version != texture->version())
        it = opacity_
                 .insert_or_assign(texture.get(), Opacity{texture, texture->version(),
                                                          IsOpaque(*texture, texture->bounds())})
                 .first;
    return it->second.opaque;
}

bool DrawFrameRenderer::CopyRect(const engine::DrawQuad& quad, SDL_Texture* texture, int blendMode) {
    SDL_FRect dst;
    SDL_Rect src;
    bool flipX = false, flipY = false;
    RectFit fit = FitRect(quad, dst, src, flipX, flipY);
    if (fit == RectFit::Nothing) return true;  // nothing to see
    if (fit == RectFit::Triangles) return false;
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

namespace {

/// For each of `count` output pixels of a picture `count` wide showing `texels` texels: the
/// texel under the pixel's centre (mirrored with `flip`), plus `first`.
void TexelsUnder(int count, int texels, bool flip, int first, std::vector<int>& out) {
    out.resize(static_cast<size_t>(count));
    const double perPixel = static_cast<double>(texels) / count;
    for (int i = 0; i < count; ++i) {
        int t = std::clamp(static_cast<int>((i + 0.5) * perPixel), 0, texels - 1);
        out[static_cast<size_t>(i)] = first + (flip ? texels - 1 - t : t);
    }
}

/// Scales rows [y0, y0 + h) and columns [x0, x0 + w) of the picture (`rows`, `columns`: texel per
/// output row and column) out of `t` into ARGB8888 pixels at `pixels` (`pitch` bytes a row).
/// `line` is scratch for one converted texture row.
void Sample(const engine::Texture& t, const std::vector<int>& rows, const std::vector<int>& columns, int x0,
            int y0, int w, int h, uint8_t* pixels, int pitch, std::vector<uint32_t>& line) {
    const uint8_t* data = t.data();
    const size_t rowBytes = static_cast<size_t>(t.width()) * 4;
    line.resize(static_cast<size_t>(t.width()));
    // Only the texels the columns use are converted.
    const auto [lo, hi] = std::minmax_element(columns.begin() + x0, columns.begin() + x0 + w);
    int previousRow = -1;
    for (int y = 0; y < h; ++y) {
        auto* out = reinterpret_cast<uint32_t*>(pixels + static_cast<ptrdiff_t>(y) * pitch);
        const int row = rows[static_cast<size_t>(y0 + y)];
        if (row == previousRow) {
            // Enlarged pictures repeat rows: copy the one just made.
            std::memcpy(out, pixels + static_cast<ptrdiff_t>(y - 1) * pitch, static_cast<size_t>(w) * 4);
            continue;
        }
        previousRow = row;
        const uint8_t* in = data + static_cast<size_t>(row) * rowBytes;
        for (int c = *lo; c <= *hi; ++c) {
            const uint8_t* p = in + static_cast<size_t>(c) * 4;  // RGBA bytes to ARGB8888
            line[static_cast<size_t>(c)] =
                uint32_t{p[3]} << 24 | uint32_t{p[0]} << 16 | uint32_t{p[1]} << 8 | uint32_t{p[2]};
        }
        const int* col = columns.data() + x0;
        for (int x = 0; x < w; ++x) out[x] = line[static_cast<size_t>(col[x])];
    }
}

}  // namespace

bool DrawFrameRenderer::ScaledKey::operator==(const ScaledKey& o) const {
    return texture == o.texture && version == o.version && srcX == o.srcX && srcY == o.srcY &&
           srcW == o.srcW && srcH == o.srcH && w == o.w && h == o.h && flips == o.flips;
}

size_t DrawFrameRenderer::ScaledKeyHash::operator()(const ScaledKey& k) const {
    size_t h = std::hash<const void*>()(k.texture);
    for (int64_t v : {int64_t(k.version), int64_t(k.srcX), int64_t(k.srcY), int64_t(k.srcW), int64_t(k.srcH),
                      int64_t(k.w), int64_t(k.h), int64_t(k.flips)})
        h = h * 1000003u ^ std::hash<int64_t>()(v);
    return h;
}

void DrawFrameRenderer::CopyScaled(const engine::Texture& t, const SDL_Rect& src, const SDL_FRect& dst,
                                   bool flipX, bool flipY, uint32_t colorMod, int blendMode) {
    // The picture on whole output pixels: its place and size are dst's, rounded. Every pixel of it
    // shows the texel under its centre, so any part of it drawn alone matches the whole.
    const int px = static_cast<int>(std::lround(dst.x)), py = static_cast<int>(std::lround(dst.y));
    const int pw = std::max(1, static_cast<int>(std::lround(dst.w)));
    const int ph = std::max(1, static_cast<int>(std::lround(dst.h)));
    SDL_Rect clip{0, 0, outW_, outH_};
    if (SDL_RenderIsClipEnabled(renderer_)) {
        SDL_Rect set;
        SDL_RenderGetClipRect(renderer_, &set);
        if (!SDL_IntersectRect(&set, &clip, &clip)) return;
    }
    const SDL_Rect picture{px, py, pw, ph};
    SDL_Rect visible;
    if (!SDL_IntersectRect(&picture, &clip, &visible)) return;
    // The visible part, in the picture's own pixels.
    SDL_Rect part{visible.x - px, visible.y - py, visible.w, visible.h};

    auto applyModes = [&](SDL_Texture* texture) {
        SDL_SetTextureBlendMode(texture, static_cast<SDL_BlendMode>(blendMode));
        SDL_SetTextureColorMod(texture, static_cast<uint8_t>(colorMod >> 16),
                               static_cast<uint8_t>(colorMod >> 8), static_cast<uint8_t>(colorMod));
        SDL_SetTextureAlphaMod(texture, static_cast<uint8_t>(colorMod >> 24));
    };

    // A picture drawn at the same size as in the previous frame is kept scaled, whole, when it is
    // not much bigger than the target: a background gliding by is then a plain copy.
    const ScaledKey key{
        &t, t.version(), src.x, src.y, src.w, src.h, pw, ph, (flipX ? 1 : 0) | (flipY ? 2 : 0)};
    const int64_t pixelsWhole = int64_t(pw) * ph;
    const int64_t target = int64_t(outW_) * outH_;
    const int64_t room = std::min(target * MAX_SCALED_CACHE_TOTAL, MAX_SCALED_CACHE_PIXELS);
    auto cached = scaledCache_.find(key);
    if (cached == scaledCache_.end() && pixelsWhole <= target * MAX_SCALED_CACHE_SHARE &&
        scaledSeen_.count(key) && scaledCachePixels_ + pixelsWhole <= room) {
        SDL_Texture* whole =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, pw, ph);
        void* pixels = nullptr;
        int pitch = 0;
        if (whole && SDL_LockTexture(whole, nullptr, &pixels, &pitch) != 0) {
            SDL_DestroyTexture(whole);
            whole = nullptr;
        }
        if (whole) {
            // Sampled straight into the texture: no second copy of a big picture, even briefly.
            TexelsUnder(pw, src.w, flipX, src.x, columns_);
            TexelsUnder(ph, src.h, flipY, src.y, rows_);
            Sample(t, rows_, columns_, 0, 0, pw, ph, static_cast<uint8_t*>(pixels), pitch, line_);
            SDL_UnlockTexture(whole);
            cached = scaledCache_.emplace(key, ScaledPicture{whole, stats_.frames}).first;
            scaledCachePixels_ += pixelsWhole;
            ++stats_.scaledCacheFills;
        }
    }
    scaledSeenNow_.insert(key);
    if (cached != scaledCache_.end()) {
        cached->second.lastFrame = stats_.frames;
        applyModes(cached->second.texture);
        SDL_RenderCopy(renderer_, cached->second.texture, &part, &visible);
        ++stats_.scaledCopies;
        return;
    }

    if (!scaled_ || scaledW_ < visible.w || scaledH_ < visible.h) {
        if (scaled_) SDL_DestroyTexture(scaled_);
        // Grown to the largest part asked for so far (at most the target), never shrunk.
        scaledW_ = std::max(scaledW_, visible.w);
        scaledH_ = std::max(scaledH_, visible.h);
        scaled_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                    scaledW_, scaledH_);
        if (!scaled_) {
            scaledW_ = scaledH_ = 0;
            engine::Log::Error(std::string("[DrawFrameRenderer] Cannot make a texture to scale into: ") +
                               SDL_GetError());
            return;
        }
    }
    TexelsUnder(pw, src.w, flipX, src.x, columns_);
    TexelsUnder(ph, src.h, flipY, src.y, rows_);
    void* pixels = nullptr;
    int pitch = 0;
    SDL_Rect into{0, 0, visible.w, visible.h};
    if (SDL_LockTexture(scaled_, &into, &pixels, &pitch) != 0) return;
    Sample(t, rows_, columns_, part.x, part.y, part.w, part.h, static_cast<uint8_t*>(pixels), pitch, line_);
    SDL_UnlockTexture(scaled_);
    applyModes(scaled_);
    SDL_RenderCopy(renderer_, scaled_, &into, &visible);
    ++stats_.scaledCopies;
    stats_.scaledPixels += static_cast<uint64_t>(visible.w) * static_cast<uint64_t>(visible.h);
}

void DrawFrameRenderer::EndScaledFrame() {
    // Pictures not drawn in this frame are no longer kept scaled; what this frame drew at a size
    // is what the next frame may keep.
    for (auto it = scaledCache_.begin(); it != scaledCache_.end();) {
        if (it->second.lastFrame + SCALED_CACHE_FRAMES < stats_.frames) {
            SDL_DestroyTexture(it->second.texture);
            scaledCachePixels_ -= int64_t(it->first.w) * it->first.h;
            it = scaledCache_.erase(it);
        } else {
            ++it;
        }
    }
    scaledSeen_.swap(scaledSeenNow_);
    scaledSeenNow_.clear();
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
    std::erase_if(opacity_, [](const auto& entry) { return entry.second.texture.expired(); });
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
