#include "platform/sdl/DrawFrameRenderer.h"

#include <SDL.h>
#include <pixman.h>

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
    for (const Layer& layer : layers_) bytes += layer.pixels.size() * 4;
    bytes += size_t(scaledCachePixels_) * 4 + size_t(scaledW_) * size_t(scaledH_) * 4;
    bytes += (part_.capacity() + readBack_.capacity()) * 4;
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
    // Likewise the buffers parts are sampled and composed in.
    const size_t outPixels = size_t(std::max(outW, 0)) * size_t(std::max(outH, 0));
    if (part_.capacity() > outPixels) std::vector<uint32_t>().swap(part_);
    if (readBack_.capacity() > outPixels) std::vector<uint32_t>().swap(readBack_);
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
    // The pass rect in output pixels, y down; whole pixels that the rect's edges round to.
    auto passClip = [&](const engine::Rect& r) {
        int left = static_cast<int>(std::lround(r.x * scaleX_));
        int right = static_cast<int>(std::lround((r.x + r.width) * scaleX_));
        int top = static_cast<int>(std::lround((frameHeight_ - (r.y + r.height)) * scaleY_));
        int bottom = static_cast<int>(std::lround((frameHeight_ - r.y) * scaleY_));
        return SDL_Rect{left, top, std::max(0, right - left), std::max(0, bottom - top)};
    };
    // Black where no camera clears (a first camera clearing the whole target paints it all).
    const SDL_Rect all{0, 0, outW, outH};
    if (frame.passes.empty() || frame.passes[0].clearFlags != engine::CameraClearFlags::SolidColor ||
        !SDL_RectEquals(&all, std::array{passClip(frame.passes[0].pixelRect)}.data())) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        for (const PixelBox& b : drawn_) {
            SDL_Rect r = ToSdl(b);
            SDL_RenderFillRect(renderer_, &r);
        }
    }

    for (size_t i = 0; i < frame.passes.size(); ++i) {
        const engine::CameraPass& pass = frame.passes[i];
        const engine::Rect& r = pass.pixelRect;
        const SDL_Rect clip = passClip(r);
        if (clip.w == 0 || clip.h == 0) continue;
        const bool solid = pass.clearFlags == engine::CameraClearFlags::SolidColor;
        const size_t first = solid ? PrepareBackground(i, pass, clip, outW, outH) : 0;
        eachArea([&] {
            ApplyClip(&clip);
            if (solid) {
                // Not where opaque pictures of the pass will hide it anyway.
                FindCovers(pass.quads, first, pass.quads.size());
                const SDL_Rect redrawn = ToSdl(frameClip_);
                SDL_Rect area;
                if (SDL_IntersectRect(&clip, &redrawn, &area) && !Covered(area))
                    PaintBackground(i, pass, clip);
            }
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
    // Pixels are read back only while a static layer is drawn, which is seldom: not kept.
    if (!readBack_.empty()) std::vector<uint32_t>().swap(readBack_);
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
    ++stats_.drawCalls;
    if (layer->pixels.empty()) {
        SDL_SetTextureBlendMode(layer->texture, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer_, layer->texture, &clip, &clip);
        return;
    }
    // The part of the layer inside the clip, copied row by row.
    SDL_Rect area = clip;
    if (SDL_RenderIsClipEnabled(renderer_)) {
        SDL_Rect set;
        SDL_RenderGetClipRect(renderer_, &set);
        if (!SDL_IntersectRect(&set, &clip, &area)) return;
    }
    const SDL_Rect all{0, 0, layer->width, layer->height};
    if (!SDL_IntersectRect(&all, &area, &area)) return;
    const uint32_t* from = layer->pixels.data() +
                           static_cast<size_t>(area.y) * static_cast<size_t>(layer->width) +
                           static_cast<size_t>(area.x);
    SDL_RenderFlush(renderer_);
    if (SDL_Surface* direct = DirectSurface();
        direct && direct->w == layer->width && direct->h == layer->height) {
        for (int y = 0; y < area.h; ++y)
            std::memcpy(static_cast<uint8_t*>(direct->pixels) +
                            static_cast<ptrdiff_t>(area.y + y) * direct->pitch +
                            static_cast<ptrdiff_t>(area.x) * 4,
                        from + static_cast<size_t>(y) * static_cast<size_t>(layer->width),
                        static_cast<size_t>(area.w) * 4);
        return;
    }
    SDL_Texture* into = ScaledTexture(area.w, area.h);
    if (!into) return;
    const SDL_Rect part{0, 0, area.w, area.h};
    SDL_UpdateTexture(into, &part, from, layer->width * 4);
    SDL_SetTextureBlendMode(into, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(into, 255, 255, 255);
    SDL_SetTextureAlphaMod(into, 255);
    SDL_RenderCopy(renderer_, into, &part, &area);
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

    bool usable = (layer.texture || !layer.pixels.empty()) && sameSetup && !layer.baked.empty() &&
                  layer.baked.size() <= pass.quads.size() &&
                  std::equal(layer.baked.begin(), layer.baked.end(), pass.quads.begin());
    // A layer that still fits grows only once more quads have kept still for a while, so
    // something that stops and starts does not make the layer be drawn again and again.
    layer.growFrames = usable && stable > layer.baked.size() ? layer.growFrames + 1 : 0;
    if (stable >= MIN_LAYER_QUADS && (!usable || layer.growFrames >= GROW_AFTER_FRAMES)) {
        layer.growFrames = 0;
        // Drawn for a surface composed in place, the layer is kept as pixels.
        const bool inMemory = software_ && DirectSurface() != nullptr;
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
            FindCovers(pass.quads, 0, stable);
            if (!Covered(clip)) clear();
            DrawQuads(pass.quads, 0, pass.pixelRect, stable);
            frameClip_ = redrawing;
            layer.pixels.clear();
            if (inMemory) {
                layer.pixels.resize(static_cast<size_t>(outW) * static_cast<size_t>(outH));
                if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, layer.pixels.data(),
                                         outW * 4) != 0)
                    std::vector<uint32_t>().swap(layer.pixels);
            }
            SDL_SetRenderTarget(renderer_, target);
            if (!layer.pixels.empty()) {
                SDL_DestroyTexture(layer.texture);
                layer.texture = nullptr;
            }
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
    FindCovers(quads, first, end);
    for (size_t i = first; i < end; ++i) {
        const engine::DrawQuad& q = quads[i];
        quadIndex_ = i;
        if (q.maskInteraction != engine::SpriteMaskInteraction::None) {
            AddPicture(masks_.Compose(q, clip));
        } else {
            AddQuad(q);
        }
    }
    Flush();
    covers_.clear();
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
    return OpaqueFromRow(texture) == 0;
}

int DrawFrameRenderer::OpaqueFromRow(const engine::TexturePtr& texture) {
    auto it = opacity_.find(texture.get());
    if (it == opacity_.end() || it->second.texture.expired() || it->second.version != texture->version()) {
        int from = texture->height();
        while (from > 0 && IsOpaque(*texture, engine::PixelRect{0, from - 1, texture->width(), 1})) --from;
        it = opacity_.insert_or_assign(texture.get(), Opacity{texture, texture->version(), from}).first;
    }
    return it->second.opaqueFrom;
}

void DrawFrameRenderer::FindCovers(const std::vector<engine::DrawQuad>& quads, size_t first, size_t end) {
    covers_.clear();
    if (!software_) return;
    end = std::min(end, quads.size());
    for (size_t i = first; i < end; ++i) {
        const engine::DrawQuad& q = quads[i];
        // Only what CopyScaledRect draws as an opaque copy of its rows: every pixel of the cover
        // is then written with the texel's own colour, whatever was beneath.
        if (!q.texture || q.maskInteraction != engine::SpriteMaskInteraction::None || q.color.a < 1.0f ||
            !IsUprightRect(q.vertices))
            continue;
        SDL_FRect dst;
        SDL_Rect src;
        bool flipX = false, flipY = false;
        if (FitRect(q, dst, src, flipX, flipY) != RectFit::Copy || flipY ||
            (dst.w == static_cast<float>(src.w) && dst.h == static_cast<float>(src.h)))
            continue;
        const int from = OpaqueFromRow(q.texture);
        if (from >= src.y + src.h) continue;
        // The picture as CopyScaled places it; its first output row showing a texel row >= from.
        const int px = static_cast<int>(std::lround(dst.x)), py = static_cast<int>(std::lround(dst.y));
        const int pw = std::max(1, static_cast<int>(std::lround(dst.w)));
        const int ph = std::max(1, static_cast<int>(std::lround(dst.h)));
        const double perPixel = static_cast<double>(src.h) / ph;
        auto texel = [&](int row) {
            return src.y + std::clamp(static_cast<int>((row + 0.5) * perPixel), 0, src.h - 1);
        };
        int row = std::clamp(static_cast<int>((from - src.y) / perPixel), 0, ph);
        while (row > 0 && texel(row - 1) >= from) --row;
        while (row < ph && texel(row) < from) ++row;
        if (row >= ph) continue;
        covers_.push_back(Cover{i, px, px + pw, py + row, py + ph});
    }
    // Tiles side by side hide what spans them both: their common rows, below whichever is drawn
    // first.
    for (size_t a = 0, n = covers_.size(); a < n; ++a)
        for (size_t b = a + 1; b < n; ++b) {
            const Cover& l = covers_[a];
            const Cover& r = covers_[b];
            if (l.x1 < r.x0 || r.x1 < l.x0) continue;
            const Cover both{std::min(l.index, r.index), std::min(l.x0, r.x0), std::max(l.x1, r.x1),
                             std::max(l.y0, r.y0), std::min(l.y1, r.y1)};
            if (both.y0 < both.y1) covers_.push_back(both);
        }
}

bool DrawFrameRenderer::Covered(const SDL_Rect& box) const {
    for (const Cover& c : covers_)
        if (c.x0 <= box.x && c.x1 >= box.x + box.w && c.y0 <= box.y && c.y1 >= box.y + box.h) return true;
    return false;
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

/// a × b / 255, rounded to nearest (exact for 8-bit values).
inline uint32_t Mul255(uint32_t a, uint32_t b) {
    const uint32_t t = a * b + 128;
    return (t + (t >> 8)) >> 8;
}

/// Scales rows [y0, y0 + h) and columns [x0, x0 + w) of the picture (`rows`, `columns`: texel per
/// output row and column) out of `t` into premultiplied ARGB8888 pixels at `pixels` (`pitch`
/// bytes a row), each colour channel times `rgbMod`'s (0xRRGGBB, /255). `line` is scratch for one
/// converted texture row.
void Sample(const engine::Texture& t, const std::vector<int>& rows, const std::vector<int>& columns, int x0,
            int y0, int w, int h, uint8_t* pixels, int pitch, std::vector<uint32_t>& line,
            uint32_t rgbMod = 0xFFFFFF) {
    const uint8_t* data = t.data();
    const size_t rowBytes = static_cast<size_t>(t.width()) * 4;
    line.resize(static_cast<size_t>(t.width()));
    const uint32_t modR = rgbMod >> 16 & 0xFF, modG = rgbMod >> 8 & 0xFF, modB = rgbMod & 0xFF;
    const bool tinted = (rgbMod & 0xFFFFFF) != 0xFFFFFF;
    // Only the texels the columns use are converted: a row's span of them first when the picture
    // is enlarged (each is used many times), straight into the pixels when it is shrunk.
    const auto [lo, hi] = std::minmax_element(columns.begin() + x0, columns.begin() + x0 + w);
    const bool shrunk = w < *hi - *lo + 1;
    auto convert = [&](const uint8_t* p) {  // RGBA bytes to premultiplied ARGB8888
        uint32_t r = p[0], g = p[1], b = p[2];
        const uint32_t a = p[3];
        if (tinted) {
            r = Mul255(r, modR);
            g = Mul255(g, modG);
            b = Mul255(b, modB);
        }
        if (a == 0) return uint32_t{0};
        if (a != 255) {
            r = Mul255(r, a);
            g = Mul255(g, a);
            b = Mul255(b, a);
        }
        return a << 24 | r << 16 | g << 8 | b;
    };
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
        const int* col = columns.data() + x0;
        if (shrunk) {
            for (int x = 0; x < w; ++x) out[x] = convert(in + static_cast<size_t>(col[x]) * 4);
            continue;
        }
        for (int c = *lo; c <= *hi; ++c)
            line[static_cast<size_t>(c)] = convert(in + static_cast<size_t>(c) * 4);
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

SDL_Surface* DrawFrameRenderer::DirectSurface() const {
    if (!software_ || SDL_GetRenderTarget(renderer_) != nullptr) return nullptr;
    SDL_Surface* surface = ownSurface_;
    if (!surface) {
        SDL_Window* window = SDL_RenderGetWindow(renderer_);
        // The software renderer draws into the window's surface (the one SDL_GetWindowSurface
        // keeps; the renderer's queued drawing has just made it current).
        if (window) surface = SDL_GetWindowSurface(window);
    }
    if (!surface || SDL_MUSTLOCK(surface) || surface->w != outW_ || surface->h != outH_ || !surface->pixels)
        return nullptr;
    const uint32_t format = surface->format->format;
    if (format != SDL_PIXELFORMAT_RGB888 && format != SDL_PIXELFORMAT_ARGB8888) return nullptr;
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer_, &viewport);
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    if (viewport.x != 0 || viewport.y != 0 || viewport.w != outW_ || viewport.h != outH_ || sx != 1 ||
        sy != 1)
        return nullptr;
    return surface;
}

SDL_Texture* DrawFrameRenderer::ScaledTexture(int w, int h) {
    if (!scaled_ || scaledW_ < w || scaledH_ < h) {
        if (scaled_) SDL_DestroyTexture(scaled_);
        // Grown to the largest part asked for so far (at most the target), never shrunk.
        scaledW_ = std::max(scaledW_, w);
        scaledH_ = std::max(scaledH_, h);
        scaled_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                    scaledW_, scaledH_);
        if (!scaled_) {
            scaledW_ = scaledH_ = 0;
            engine::Log::Error(std::string("[DrawFrameRenderer] Cannot make a texture to scale into: ") +
                               SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(scaled_, SDL_BLENDMODE_NONE);
    }
    return scaled_;
}

void DrawFrameRenderer::Compose(const uint32_t* pixels, int pitch, int fromX, int fromY,
                                const SDL_Rect& visible, bool copy, uint8_t alpha) {
    // Whatever SDL has queued lands first: the target's pixels are then as drawn so far.
    SDL_RenderFlush(renderer_);
    uint32_t* into = nullptr;
    int intoPitch = 0, intoX = 0, intoY = 0;
    SDL_Surface* direct = DirectSurface();
    if (direct) {
        into = static_cast<uint32_t*>(direct->pixels);
        intoPitch = direct->pitch;
        intoX = visible.x;
        intoY = visible.y;
    } else {
        // Another target (a static layer): composed on a copy of its pixels, which then goes back.
        readBack_.resize(static_cast<size_t>(visible.w) * static_cast<size_t>(visible.h));
        intoPitch = visible.w * 4;
        if (!copy && SDL_RenderReadPixels(renderer_, &visible, SDL_PIXELFORMAT_ARGB8888, readBack_.data(),
                                          intoPitch) != 0)
            return;
        into = readBack_.data();
    }
    const int width = direct ? direct->w : visible.w, height = direct ? direct->h : visible.h;
    pixman_image_t* source = pixman_image_create_bits_no_clear(
        PIXMAN_a8r8g8b8, fromX + visible.w, fromY + visible.h, const_cast<uint32_t*>(pixels), pitch);
    pixman_image_t* target =
        pixman_image_create_bits_no_clear(PIXMAN_x8r8g8b8, width, height, into, intoPitch);
    pixman_image_t* mask = nullptr;
    if (!copy && alpha < 255) {
        const pixman_color_t shade{0, 0, 0, static_cast<uint16_t>(alpha * 257)};
        mask = pixman_image_create_solid_fill(&shade);
    }
    if (source && target)
        pixman_image_composite32(copy ? PIXMAN_OP_SRC : PIXMAN_OP_OVER, source, mask, target, fromX, fromY, 0,
                                 0, intoX, intoY, visible.w, visible.h);
    if (mask) pixman_image_unref(mask);
    if (target) pixman_image_unref(target);
    if (source) pixman_image_unref(source);
    if (direct) return;
    SDL_Texture* back = ScaledTexture(visible.w, visible.h);
    if (!back) return;
    const SDL_Rect from{0, 0, visible.w, visible.h};
    SDL_UpdateTexture(back, &from, readBack_.data(), intoPitch);
    SDL_SetTextureBlendMode(back, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(back, 255, 255, 255);
    SDL_SetTextureAlphaMod(back, 255);
    SDL_RenderCopy(renderer_, back, &from, &visible);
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
    // Rows hidden by an opaque picture drawn later need not be drawn.
    for (const Cover& c : covers_)
        if (c.index > quadIndex_ && c.x0 <= visible.x && c.x1 >= visible.x + visible.w &&
            c.y0 < visible.y + visible.h && c.y1 >= visible.y + visible.h)
            visible.h = std::max(0, c.y0 - visible.y);
    if (visible.h <= 0) return;
    // The visible part, in the picture's own pixels.
    SDL_Rect part{visible.x - px, visible.y - py, visible.w, visible.h};
    const bool copy = blendMode == SDL_BLENDMODE_NONE;
    const uint32_t rgbMod = colorMod & 0xFFFFFF;
    const auto alpha = static_cast<uint8_t>(colorMod >> 24);

    // A picture drawn at the same size as in the previous frame is kept scaled, whole, when it is
    // not much bigger than the target: a background gliding by is then a plain composition.
    // Tinted pictures are sampled afresh (the tint is applied as they are sampled).
    const ScaledKey key{
        &t, t.version(), src.x, src.y, src.w, src.h, pw, ph, (flipX ? 1 : 0) | (flipY ? 2 : 0)};
    const int64_t pixelsWhole = int64_t(pw) * ph;
    const int64_t target = int64_t(outW_) * outH_;
    const int64_t room = std::min(target * MAX_SCALED_CACHE_TOTAL, MAX_SCALED_CACHE_PIXELS);
    auto cached = rgbMod == 0xFFFFFF ? scaledCache_.find(key) : scaledCache_.end();
    if (rgbMod == 0xFFFFFF && cached == scaledCache_.end() &&
        pixelsWhole <= target * MAX_SCALED_CACHE_SHARE && scaledSeen_.count(key) &&
        scaledCachePixels_ + pixelsWhole <= room) {
        ScaledPicture whole;
        whole.pixels.resize(static_cast<size_t>(pixelsWhole));
        whole.lastFrame = stats_.frames;
        TexelsUnder(pw, src.w, flipX, src.x, columns_);
        TexelsUnder(ph, src.h, flipY, src.y, rows_);
        Sample(t, rows_, columns_, 0, 0, pw, ph, reinterpret_cast<uint8_t*>(whole.pixels.data()), pw * 4,
               line_);
        cached = scaledCache_.emplace(key, std::move(whole)).first;
        scaledCachePixels_ += pixelsWhole;
        ++stats_.scaledCacheFills;
    }
    if (rgbMod == 0xFFFFFF) scaledSeenNow_.insert(key);
    if (cached != scaledCache_.end()) {
        cached->second.lastFrame = stats_.frames;
        Compose(cached->second.pixels.data(), pw * 4, part.x, part.y, visible, copy, alpha);
        ++stats_.scaledCopies;
        return;
    }

    TexelsUnder(pw, src.w, flipX, src.x, columns_);
    TexelsUnder(ph, src.h, flipY, src.y, rows_);
    SDL_Surface* direct = copy ? (SDL_RenderFlush(renderer_), DirectSurface()) : nullptr;
    if (direct) {
        // An opaque copy is sampled straight into the target.
        auto* at = static_cast<uint8_t*>(direct->pixels) + static_cast<ptrdiff_t>(visible.y) * direct->pitch +
                   static_cast<ptrdiff_t>(visible.x) * 4;
        Sample(t, rows_, columns_, part.x, part.y, part.w, part.h, at, direct->pitch, line_, rgbMod);
    } else if (copy) {
        SDL_Texture* into = ScaledTexture(visible.w, visible.h);
        if (!into) return;
        void* pixels = nullptr;
        int pitch = 0;
        const SDL_Rect from{0, 0, visible.w, visible.h};
        if (SDL_LockTexture(into, &from, &pixels, &pitch) != 0) return;
        Sample(t, rows_, columns_, part.x, part.y, part.w, part.h, static_cast<uint8_t*>(pixels), pitch,
               line_, rgbMod);
        SDL_UnlockTexture(into);
        SDL_SetTextureBlendMode(into, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(into, 255, 255, 255);
        SDL_SetTextureAlphaMod(into, 255);
        SDL_RenderCopy(renderer_, into, &from, &visible);
    } else {
        part_.resize(static_cast<size_t>(visible.w) * static_cast<size_t>(visible.h));
        Sample(t, rows_, columns_, part.x, part.y, part.w, part.h, reinterpret_cast<uint8_t*>(part_.data()),
               visible.w * 4, line_, rgbMod);
        Compose(part_.data(), visible.w * 4, 0, 0, visible, false, alpha);
    }
    ++stats_.scaledCopies;
    stats_.scaledPixels += static_cast<uint64_t>(visible.w) * static_cast<uint64_t>(visible.h);
}

void DrawFrameRenderer::EndScaledFrame() {
    // Pictures not drawn in this frame are no longer kept scaled; what this frame drew at a size
    // is what the next frame may keep.
    for (auto it = scaledCache_.begin(); it != scaledCache_.end();) {
        if (it->second.lastFrame + SCALED_CACHE_FRAMES < stats_.frames) {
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
