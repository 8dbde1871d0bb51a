#pragma once
// Letters as a child sees them: Andika glyphs filled with a colour (a gentle vertical gradient)
// inside a darker outline, trimmed to their ink. GlyphPath gives the bare outline, so a
// character can be grown from its letter's shape.
#include <optional>
#include <string>
#include <string_view>

#include "art/Canvas.h"
#include "art/Palette.h"

namespace art {

struct LetterStyle {
    std::string text = "a";
    float size = 256;  ///< font size (em), pixels
    FontWeight weight = FontWeight::Bold;
    engine::Color fill = Palette::BUTTON_BLUE;               ///< top of the gradient
    std::optional<engine::Color> fillBottom = std::nullopt;  ///< default: a slightly deeper fill
    std::optional<engine::Color> outline = std::nullopt;     ///< default: a darker shade of fill
    float outlineWidth = -1;  ///< pixels; negative: 3 % of the ink height; 0: none
    float padding = 4;        ///< transparent margin outside the outline, pixels
};

/// The outline of `text` in Andika with its baseline starting at (x, y).
Path GlyphPath(std::string_view text, const Font& font, float x = 0, float y = 0);

/// A texture just big enough for the letter, its outline and the padding. Text without ink
/// (empty, spaces) logs a warning and gives a transparent size × size texture.
engine::TexturePtr LetterTexture(const LetterStyle& style);

}  // namespace art
