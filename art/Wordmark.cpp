#include "art/Wordmark.h"

#include <algorithm>
#include <cmath>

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
    c.DrawWithShadow(
        {.offsetX = 0,
         .offsetY = font.size * 0.04f,
         .blur = font.size * 0.06f,
         .spread = 0,
         .color = Palette::WithAlpha(Color::Hex(0x1F2A44), 0.3f)},
        [&](Canvas& k) {
            // All white edges first, so a letter's edge never covers its neighbour.
            for (const auto& p : pieces) {
                k.Save();
                place(k, p);
                k.StrokePath(p.path, Color::white(), {.width = (edge + outline) * 2});
                k.Fill(Color::white());
                k.Restore();
            }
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
