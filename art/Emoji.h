#pragma once
// Item pictures from Noto Color Emoji, drawn large with a soft white halo so they stand out on
// any background.
#include <string>

#include "art/Canvas.h"

namespace art {

struct EmojiStyle {
    std::string text;  ///< one emoji (a grapheme; ZWJ sequences are fine)
    int size = 160;    ///< side of the square texture, pixels
    float halo = -1;   ///< halo width, pixels; negative: 6 % of size; 0: none
    engine::Color haloColor = {1, 1, 1, 0.95f};
};

/// Draws the picture with its ink centred on (cx, cy), fitted into a square of `box` pixels
/// (halo included).
void DrawEmoji(Canvas& canvas, float cx, float cy, float box, const EmojiStyle& style);
/// The picture fitted and centred in a size × size texture. Text with no ink logs a warning and
/// gives a transparent texture.
engine::TexturePtr EmojiTexture(const EmojiStyle& style);

}  // namespace art
