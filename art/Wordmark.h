#pragma once
// The game's name as a toy-like logo: Andika Bold letters in different colours, each with a
// darker outline, a white sticker edge and a soft shadow, hopping slightly up and down.
#include <string>
#include <vector>

#include "art/Canvas.h"
#include "art/Palette.h"

namespace art {

struct WordmarkStyle {
    std::string text = "Zorbly";
    float size = 160;  ///< font size (em), pixels
    /// Cycled over the letters.
    std::vector<engine::Color> colors = {Palette::BUTTON_RED,    Palette::BUTTON_ORANGE,
                                         Palette::BUTTON_YELLOW, Palette::BUTTON_GREEN,
                                         Palette::BUTTON_BLUE,   Palette::BUTTON_PURPLE};
    float bounce = 0.05f;  ///< up-and-down hop as a fraction of size
    float tilt = 0.07f;    ///< alternating lean, radians
};

/// Fitted to the lettering with room for the edge and shadow. Text without ink logs a warning
/// and gives a transparent texture.
engine::TexturePtr WordmarkTexture(const WordmarkStyle& style = {});

}  // namespace art
