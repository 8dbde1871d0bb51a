/*
 * Builds a letter's outline on a tiny scratch canvas, measures its ink, and sizes the real canvas
 * to fit that ink plus a margin. The same path serves for measuring, stroking and filling, so the
 * three can't disagree.
 */
#include "art/Letters.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace art {

Path GlyphPath(std::string_view text, const Font& font, float x, float y) {
    Canvas scratch(1, 1);
    scratch.AppendGlyphPath(text, font, x, y);
    return scratch.CopyPath();
}

engine::TexturePtr LetterTexture(const LetterStyle& style) {
    Font font = Font::Letters(std::max(style.size, 1.0f), style.weight);
    Path glyph = GlyphPath(style.text, font);
    Canvas probe(1, 1);
    probe.AppendPath(glyph);
    Box ink = probe.PathExtents();
    std::string name = "letter-" + style.text;
    if (ink.empty()) {
        engine::Log::Warning("[Letters] No ink for text \"" + style.text + "\"; using a blank texture");
        int side = std::max(1, static_cast<int>(std::lround(font.size)));
        return std::make_shared<engine::Texture>(side, side, name);
    }
    float outline = style.outlineWidth < 0 ? ink.height * 0.03f : style.outlineWidth;
    // The outline is stroked at twice its width and the fill painted over the inner half, so
    // it grows outwards and never thins the letter.
    float margin = outline + std::max(style.padding, 0.0f) + 1;
    int w = static_cast<int>(std::ceil(ink.width + 2 * margin));
    // For ink 100 high with the default style, outline 3 plus padding 4 plus 1 gives a margin of 8
    // and a texture 116 high.
    int h = static_cast<int>(std::ceil(ink.height + 2 * margin));
    Canvas c(w, h);
    // Moves the ink's top-left corner to (margin, margin); ink.y is negative for ink that rises
    // above the baseline.
    c.Translate(margin - ink.x, margin - ink.y);
    engine::Color bottom = style.fillBottom ? *style.fillBottom : Palette::Darken(style.fill, 0.12f);
    engine::Color line = style.outline ? *style.outline : Palette::Darken(style.fill, 0.38f);
    c.AppendPath(glyph);
    // Stroke must leave the path in place, as Fill uses it next; NewPath then clears it.
    if (outline > 0) c.Stroke(line, {.width = outline * 2});
    c.Fill(Gradient::Linear({0, ink.y}, {0, ink.bottom()}, style.fill, bottom));
    c.NewPath();
    return c.ToTexture(name);
}

}  // namespace art
