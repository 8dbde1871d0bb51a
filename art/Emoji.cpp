/*
 * Fits a colour picture and its halo into a square by measuring the ink at a reference size and
 * scaling the font from that. The texture function only supplies a canvas and its centre, so both
 * share one sizing rule.
 */
#include "art/Emoji.h"

#include <algorithm>

#include "engine/Log.h"

namespace art {

void DrawEmoji(Canvas& canvas, float cx, float cy, float box, const EmojiStyle& style) {
    float halo = style.halo < 0 ? box * 0.06f : style.halo;
    // Measure once at a reference size, then scale the font so the ink fills what the halo leaves.
    constexpr float REFERENCE = 100;
    TextExtents e = canvas.MeasureText(style.text, Font::Emoji(REFERENCE));
    if (e.ink.empty()) {
        engine::Log::Warning("[Emoji] No picture for text \"" + style.text + "\"");
        return;
    }
    // The halo reaches spread plus blur, 1 + 0.6 halo widths, on each side. A box of 100 with the
    // default halo of 6 leaves 100 − 19.2 = 80.8 pixels for the ink's longer side.
    float room = std::max(box - 2 * halo * 1.6f, 1.0f);
    float fontSize = REFERENCE * room / std::max(e.ink.width, e.ink.height);
    Font font = Font::Emoji(fontSize);
    auto picture = [&](Canvas& c) { c.DrawTextCentered(style.text, font, cx, cy, engine::Color::white()); };
    if (halo <= 0) {
        picture(canvas);
        return;
    }
    canvas.DrawWithShadow(
        {.offsetX = 0, .offsetY = 0, .blur = halo * 0.6f, .spread = halo, .color = style.haloColor}, picture);
}

engine::TexturePtr EmojiTexture(const EmojiStyle& style) {
    int side = std::max(style.size, 1);
    Canvas c(side, side);
    DrawEmoji(c, side * 0.5f, side * 0.5f, static_cast<float>(side), style);
    return c.ToTexture("emoji-" + style.text);
}

}  // namespace art
