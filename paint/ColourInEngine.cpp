#include "paint/ColourInEngine.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "paint/PaintUtilities.h"

namespace Marrowind::Paint {

namespace {

/// A texture stores every channel clamped to 0..1 and rounded to 8 bits.
uint8_t Quantise(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

/// Canvas positions far outside any canvas are held to this, so truncating them to whole pixels
/// stays defined and a line walk stays bounded.
constexpr float POSITION_LIMIT = 1 << 20;

int Pixel(float v) {
    if (!std::isfinite(v)) return 0;
    return static_cast<int>(std::clamp(v, -POSITION_LIMIT, POSITION_LIMIT));
}

/// The part [start, start + size) of a brush span centred on `centre` that lies in [0, limit),
/// with its offset into the brush; empty when none does.
struct Span {
    int start = 0, source = 0, size = 0;
};
Span Clip(int centre, int brushSize, int limit) {
    const int first = centre - brushSize / 2;
    const int from = std::max(first, 0), to = std::min(first + brushSize, limit);
    if (to <= from) return {};
    return {from, from - first, to - from};
}

}  // namespace

ColourInEngine::ColourInEngine(engine::TexturePtr canvas, engine::TexturePtr brush)
    : texture(std::move(canvas)), brush_(std::move(brush)) {}

const ColourInEngine::Blend& ColourInEngine::BlendFor(const engine::Color& color, float opacity) {
    if (blend_.color == color && blend_.opacity == opacity && !blend_.table.empty()) return blend_;
    blend_.color = color;
    blend_.opacity = opacity;
    const float target[3] = {color.r, color.g, color.b};
    blend_.table.resize(256 * 4 * 256);
    for (int a = 0; a < 256; ++a) {
        // The float formula, exactly as a pixel-by-pixel implementation evaluates it.
        const float t = (static_cast<float>(a) / 255.0f) * opacity;
        uint8_t* rows = blend_.table.data() + static_cast<size_t>(a) * 4 * 256;
        for (int c = 0; c < 256; ++c) {
            const float value = static_cast<float>(c) / 255.0f;
            for (int ch = 0; ch < 3; ++ch) rows[ch * 256 + c] = Quantise(value + t * (target[ch] - value));
            rows[3 * 256 + c] = Quantise(value + t);
        }
    }
    // The pixel a stroke of this colour ends at: each channel as the colour stores it, fully
    // covered. It is skipped only if it really is left alone by every brush alpha.
    for (int ch = 0; ch < 3; ++ch) blend_.settled[static_cast<size_t>(ch)] = Quantise(target[ch]);
    blend_.settled[3] = 255;
    blend_.settles = true;
    for (size_t a = 0; a < 256 && blend_.settles; ++a)
        for (size_t ch = 0; ch < 4; ++ch)
            blend_.settles =
                blend_.settles && blend_.table[(a * 4 + ch) * 256 + blend_.settled[ch]] == blend_.settled[ch];
    return blend_;
}

void ColourInEngine::FindBrushSpans() {
    const engine::Texture& b = *brush_;
    if (spansOf_ == &b && spansVersion_ == b.version() &&
        brushSpans_.size() == static_cast<size_t>(b.height()))
        return;
    brushSpans_.assign(static_cast<size_t>(b.height()), {0, 0});
    for (int y = 0; y < b.height(); ++y) {
        const uint8_t* row = b.data() + static_cast<size_t>(y) * static_cast<size_t>(b.width()) * 4 + 3;
        int first = b.width(), last = 0;
        for (int x = 0; x < b.width(); ++x)
            if (row[static_cast<size_t>(x) * 4] != 0) first = std::min(first, x), last = x + 1;
        brushSpans_[static_cast<size_t>(y)] = {first, std::max(first, last)};
    }
    spansOf_ = &b;
    spansVersion_ = b.version();
}

void ColourInEngine::BrushPaint(int x, int y, const engine::Color& color, float opacity) {
    if (!texture || !brush_) return;
    const int tw = texture->width(), th = texture->height(), bw = brush_->width(), bh = brush_->height();
    const Span across = Clip(x, bw, tw), up = Clip(y, bh, th);
    // Only a collider that is not the canvas can put a stamp wholly off it: skipped.
    if (across.size == 0 || up.size == 0) return;
    ++stamps_;
    const Blend& blend = BlendFor(color, std::isfinite(opacity) ? opacity : 0.0f);
    const uint8_t* table = blend.table.data();
    uint8_t* canvas = texture->mutableData();
    const uint8_t* stamp = brush_->data();
    uint32_t settled = 0;
    std::memcpy(&settled, blend.settled.data(), 4);
    const bool settles = blend.settles;
    FindBrushSpans();
    for (int j = 0; j < up.size; ++j) {
        // Rows counted from the bottom; the textures keep their top row first.
        const int brushY = bh - 1 - (up.source + j);
        const size_t canvasRow = static_cast<size_t>(th - 1 - (up.start + j)) * static_cast<size_t>(tw);
        const size_t brushRow = static_cast<size_t>(brushY) * static_cast<size_t>(bw);
        // Only the part of the row where the brush has coverage: alpha 0 changes nothing.
        const auto [first, last] = brushSpans_[static_cast<size_t>(brushY)];
        const int from = std::max(first, across.source), to = std::min(last, across.source + across.size);
        uint8_t* out = canvas + (canvasRow + static_cast<size_t>(across.start + from - across.source)) * 4;
        const uint8_t* in = stamp + (brushRow + static_cast<size_t>(from)) * 4 + 3;
        // The next row up is read next: ask for it while this one is worked on.
        if (j + 1 < up.size)
            for (int k = 0; k < (to - from) * 4; k += 64)
                __builtin_prefetch(out - static_cast<ptrdiff_t>(tw) * 4 + k, 1);
        for (int i = from; i < to; ++i, out += 4, in += 4) {
            const size_t a = *in;
            const uint8_t* rows = table + a * 4 * 256;
            // The pixel read and written whole: byte stores would make every later byte load
            // wait for them (bytes may alias the tables).
            uint32_t word;
            std::memcpy(&word, out, 4);
            if (settles && word == settled) continue;
            uint8_t px[4];
            std::memcpy(px, &word, 4);
            const uint8_t next[4] = {rows[px[0]], rows[256 + px[1]], rows[512 + px[2]], rows[768 + px[3]]};
            std::memcpy(out, next, 4);
        }
    }
    pending_ = pending_.Union({across.start, th - (up.start + up.size), across.size, up.size});
}

void ColourInEngine::DrawLineBrush(engine::Vector3 startPosition, engine::Vector3 endPosition,
                                   const engine::Color& color, int spacing, float opacity) {
    int x0 = Pixel(startPosition.x), y0 = Pixel(startPosition.y);
    const int x1 = Pixel(endPosition.x), y1 = Pixel(endPosition.y);
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = (dx > dy ? dx : -dy) / 2;
    const float minimum = static_cast<float>(spacing);
    for (;;) {
        const engine::Vector2 here{static_cast<float>(x0), static_cast<float>(y0)};
        if (PaintUtilities::GetDistanceBetween(here, lastDrawPoint_) > minimum) {
            BrushPaint(x0, y0, color, opacity);
            lastDrawPoint_ = here;
        }
        if (x0 == x1 && y0 == y1) break;
        const int e2 = err;
        if (e2 > -dx) {
            err -= dy;
            x0 += sx;
        }
        if (e2 < dy) {
            err += dx;
            y0 += sy;
        }
    }
    Upload();
}

void ColourInEngine::Upload() {
    if (texture && !pending_.empty()) texture->MarkDirty(pending_);
    pending_ = {};
}

float ColourInEngine::GetCurrentSection(engine::Vector3 position) const {
    if (!texture) return 0;
    const int x = Pixel(position.x), y = Pixel(position.y);
    return texture->GetPixel(x, texture->height() - 1 - y).a;
}

void ColourInEngine::Destroy() {
    texture.reset();
    brush_.reset();
}

}  // namespace Marrowind::Paint
