#pragma once
// Font requests for the canvas's text: a fontconfig family, a size in pixels and a weight.
#include <string>

#include "art/Box.h"

namespace art {

/// The letters a child reads (single-storey a and g).
inline constexpr const char* LETTER_FAMILY = "Andika";
/// Item pictures.
inline constexpr const char* EMOJI_FAMILY = "Noto Color Emoji";

enum class FontWeight { Regular, Bold };

struct Font {
    std::string family = LETTER_FAMILY;
    float size = 32;  ///< pixels (em size), in the canvas's user space
    FontWeight weight = FontWeight::Regular;

    static Font Letters(float size, FontWeight weight = FontWeight::Bold) {
        return {LETTER_FAMILY, size, weight};
    }
    static Font Emoji(float size) { return {EMOJI_FAMILY, size, FontWeight::Regular}; }
};

/// Boxes relative to the text's origin: the left end of its baseline (so ink.y is negative for
/// everything above the baseline).
struct TextExtents {
    Box ink;      ///< what is actually painted
    Box logical;  ///< the line box: advance width, ascent to descent
};

}  // namespace art
