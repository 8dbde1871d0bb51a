#pragma once
// The letter characters' colours: 26 hues spread evenly around the colour wheel, each letter a
// large co-prime step (11 of 26 slots, about 152°) from the one before, so neighbours in the row
// never share a hue family. Colours are picked in OKLCH, where equal lightness and chroma look
// equally bright, so no letter shouts louder than another: saturated, not neon.
#include <string_view>

#include "engine/Color.h"

class CharacterPalette {
public:
    static constexpr int COUNT = 26;
    /// Hue slots (of 360° / COUNT) between one letter and the next; co-prime with COUNT, so every
    /// slot is used once.
    static constexpr int HUE_STEP = 11;
    /// Hue of the first letter, degrees (OKLCH): a warm red.
    static constexpr float FIRST_HUE = 25;

    /// OKLCH hue of the character at `index` (0 = "a"), degrees in [0, 360). Indices outside
    /// 0..25 wrap.
    static float HueDegrees(int index);
    /// The character's body colour (sRGB, opaque).
    static engine::Color ColorOf(int index);
    /// By letter ("a" … "z"); anything else logs a warning and gives a soft grey.
    static engine::Color ColorOf(std::string_view letter);

    /// OKLCH (lightness 0..1, chroma, hue degrees) to sRGB, with chroma lowered until the colour
    /// fits the sRGB gamut.
    static engine::Color FromOklch(float lightness, float chroma, float hueDegrees);
};
