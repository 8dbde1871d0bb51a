#pragma once
// Round candy buttons: a coloured disc with a lighter top, a darker rim, a glossy highlight and
// a soft drop shadow, carrying a white icon. Children tap these, so they are big and plain.
#include <optional>

#include "art/Icon.h"
#include "art/Palette.h"

namespace art {

struct ButtonStyle {
    Icon icon = Icon::Play;
    float diameter = 96;  ///< disc size, pixels (about 9 mm on a 1280×800 tablet is 90)
    engine::Color color = Palette::BUTTON_GREEN;
    std::optional<engine::Color> rim = std::nullopt;  ///< default: a darker shade of color
    engine::Color iconColor = engine::Color::white();
    bool shadow = true;
};

/// Draws the button with its disc centred on (cx, cy).
void DrawButton(Canvas& canvas, float cx, float cy, const ButtonStyle& style = {});
/// Side of the square texture ButtonTexture makes for a disc of `diameter`: room for the shadow.
int ButtonTextureSide(float diameter);
/// The button centred in a ButtonTextureSide(diameter) square, so the texture's centre is the
/// disc's centre.
engine::TexturePtr ButtonTexture(const ButtonStyle& style = {});

}  // namespace art
