#include "art/Wordmark.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "art/DistanceField.h"
#include "art/Letters.h"
#include "engine/Log.h"

namespace art {

using engine::Color;
using Palette::Darken;
using Palette::Lighten;

namespace {

// Byte offsets where each UTF-8 character starts, plus the end.
std::vector<size_t> CharacterStarts(const std::string& s) {
    std::vector<size_t> starts;
    for (size_t i = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) starts.push_back(i);
    }
    starts.push_back(s.size());
    return starts;
}

struct Piece {
    Path path;
    Box ink;
    Color color;
    float angle = 0;
};

/// Closing radius of the sticker, as a share of its edge width.
constexpr float STICKER_CLOSING = 0.6f;

/// Morphological closing of the sticker's opaque pixels by a disc of `radius` pixels: the closed
/// shape becomes opaque white; its soft outer edge stays as it is.
void CloseSticker(engine::Texture& sticker, float radius) {
    const int w = sticker.width(), h = sticker.height();
    std::vector<uint8_t> shape(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) shape[static_cast<size_t>(y) * w + x] = sticker.GetPixel32(x, y).a >= 128;
    const float r2 = radius * radius;
    // Grow by the radius, then shrink back by it.
    const std::vector<float> toShape = SquaredDistanceField(shape, w, h);
    std::vector<uint8_t> outside(shape.size());
    for (size_t i = 0; i < shape.size(); ++i) outside[i] = toShape[i] > r2 ? 1 : 0;
    const std::vector<float> toOutside = SquaredDistanceField(outside, w, h);
    // The closed shape's edge is `radius` from the outside; its opacity ramps up over a pixel
    // and a half inward from there (a soft edge), never below what the sticker had.
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const size_t i = static_cast<size_t>(y) * w + x;
            if (toOutside[i] <= r2) continue;
            const float inward = std::sqrt(toOutside[i]) - radius;
            const auto alpha = static_cast<uint8_t>(std::lround(255 * std::clamp(inward / 1.5f, 0.0f, 1.0f)));
            const engine::Color32 was = sticker.GetPixel32(x, y);
            if (alpha > was.a) sticker.SetPixel32(x, y, {255, 255, 255, alpha});
        }
    }
    // A gap the closing has shut at its mouth but not filled would be a hole: fill every pixel
    // (its soft rim too) that cannot be reached from the border without crossing opaque sticker.
    std::vector<uint8_t> reached(shape.size(), 0);
    std::vector<int> stack;
    auto visit = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= w || y >= h) return;
        const size_t i = static_cast<size_t>(y) * w + x;
        if (reached[i] || sticker.GetPixel32(x, y).a == 255) return;
        reached[i] = 1;
        stack.push_back(static_cast<int>(i));
    };
    for (int x = 0; x < w; ++x) visit(x, 0), visit(x, h - 1);
    for (int y = 0; y < h; ++y) visit(0, y), visit(w - 1, y);
    while (!stack.empty()) {
        const int i = stack.back();
        stack.pop_back();
        const int x = i % w, y = i / w;
        visit(x - 1, y), visit(x + 1, y), visit(x, y - 1), visit(x, y + 1);
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (!reached[static_cast<size_t>(y) * w + x]) sticker.SetPixel32(x, y, {255, 255, 255, 255});
}

}  // namespace

engine::TexturePtr WordmarkTexture(const WordmarkStyle& style) {
    Font font = Font::Letters(std::max(style.size, 1.0f), FontWeight::Bold);
    Canvas probe(1, 1);
    std::vector<size_t> starts = CharacterStarts(style.text);
    std::vector<Piece> pieces;
    for (size_t i = 0; i + 1 < starts.size(); ++i) {
        // Each letter sits where the whole word's layout puts it, so kerning is kept.
        float x = probe.MeasureText(style.text.substr(0, starts[i]), font).logical.width;
        std::string letter = style.text.substr(starts[i], starts[i + 1] - starts[i]);
        float hop = style.bounce * font.size * std::sin(static_cast<float>(i) * 1.9f + 0.6f);
        Piece p;
        p.path = GlyphPath(letter, font, x, hop);
        probe.NewPath();
        probe.AppendPath(p.path);
        p.ink = probe.PathExtents();
        if (p.ink.empty()) continue;
        p.color = style.colors.empty() ? Palette::BUTTON_BLUE : style.colors[i % style.colors.size()];
        p.angle = (i % 2 == 0 ? -1.0f : 1.0f) * style.tilt;
        pieces.push_back(std::move(p));
    }
    if (pieces.empty()) {
        engine::Log::Warning("[Wordmark] No ink for text \"" + style.text + "\"");
        int side = std::max(1, static_cast<int>(font.size));
        return std::make_shared<engine::Texture>(side, side, "wordmark");
    }
    Box all;
    for (const auto& p : pieces) all = all.Union(p.ink);
    float edge = font.size * 0.07f, outline = font.size * 0.035f;
    // Room for the sticker edge, the tilt's swing and the shadow's offset and blur.
    float margin = edge + outline + font.size * 0.17f;
    int w = static_cast<int>(std::ceil(all.width + 2 * margin));
    int h = static_cast<int>(std::ceil(all.height + 2 * margin));
    Canvas c(w, h);
    c.Translate(margin - all.x, margin - all.y);
    auto place = [&](Canvas& k, const Piece& p) {
        k.Translate(p.ink.centerX(), p.ink.centerY());
        k.Rotate(p.angle);
        k.Translate(-p.ink.centerX(), -p.ink.centerY());
    };
    // The white sticker under the letters: every letter's edge, drawn apart from the letters
    // and then closed, so the narrow slivers left between two edges (in a counter, between two
    // letters leaning apart) are white too rather than seams.
    Canvas band(w, h);
    band.Translate(margin - all.x, margin - all.y);
    for (const auto& p : pieces) {
        band.Save();
        place(band, p);
        band.StrokePath(p.path, Color::white(), {.width = (edge + outline) * 2});
        band.Fill(Color::white());
        band.Restore();
    }
    engine::TexturePtr sticker = band.ToTexture("wordmark sticker");
    CloseSticker(*sticker, edge * STICKER_CLOSING);

    c.DrawWithShadow(
        {.offsetX = 0,
         .offsetY = font.size * 0.04f,
         .blur = font.size * 0.06f,
         .spread = 0,
         .color = Palette::WithAlpha(Color::Hex(0x1F2A44), 0.3f)},
        [&](Canvas& k) {
            // All white edges first, so a letter's edge never covers its neighbour.
            k.DrawTexture(*sticker, all.x - margin, all.y - margin);
            for (const auto& p : pieces) {
                k.Save();
                place(k, p);
                k.StrokePath(p.path, Darken(p.color, 0.3f), {.width = outline * 2});
                k.Fill(Gradient::Linear(
                    {0, p.ink.y}, {0, p.ink.bottom()},
                    {{0, Lighten(p.color, 0.3f)}, {0.6f, p.color}, {1, Darken(p.color, 0.08f)}}));
                k.NewPath();
                k.Restore();
            }
        });
    return c.ToTexture("wordmark");
}

}  // namespace art
