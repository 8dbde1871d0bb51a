/*
 * Paints a button as stacked discs, a gloss and an icon, all sized from the radius so that the
 * proportions hold at any diameter. DrawButton paints straight onto a canvas or through
 * DrawWithShadow; ButtonTexture does the same on a fresh canvas sized by ButtonTextureSide.
 */
#include "art/Buttons.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace art {

using engine::Color;
using Palette::Darken;
using Palette::Lighten;
using Palette::WithAlpha;

void DrawButton(Canvas& canvas, float cx, float cy, const ButtonStyle& style) {
    float r = std::max(style.diameter, 1.0f) * 0.5f;
    Color base = style.color;
    Color rim = style.rim ? *style.rim : Darken(base, 0.28f);
    // Takes the canvas as a parameter because the shadow route draws it on a separate layer.
    auto disc = [&](Canvas& c) {
        c.FillCircle(cx, cy, r,
                     Gradient::Linear({cx, cy - r}, {cx, cy + r}, Lighten(rim, 0.1f), Darken(rim, 0.08f)));
        // The face sits a little high in the rim, so the rim reads thicker underneath, like a
        // sweet standing on the screen.
        float fr = r * 0.86f, fy = cy - r * 0.045f;
        c.FillCircle(cx, fy, fr,
                     Gradient::Linear({cx, fy - fr}, {cx, fy + fr},
                                      {{0, Lighten(base, 0.28f)}, {0.55f, base}, {1, Darken(base, 0.06f)}}));
        // Gloss across the top of the face.
        c.FillPath(Path::Ellipse(cx, fy - fr * 0.5f, fr * 0.66f, fr * 0.36f),
                   Gradient::Linear({cx, fy - fr * 0.86f}, {cx, fy - fr * 0.14f},
                                    WithAlpha(Color::white(), 0.5f), WithAlpha(Color::white(), 0.0f)));
        // Filling keeps the path, so the gloss ellipse is dropped before the icon is drawn.
        c.NewPath();
        float iconSize = fr * 1.22f;
        // A dark, faint copy slightly lower gives the icon its own shade.
        DrawIcon(c, style.icon, cx, fy + r * 0.05f, iconSize, WithAlpha(Darken(base, 0.45f), 0.35f));
        DrawIcon(c, style.icon, cx, fy, iconSize, style.iconColor);
    };
    if (!style.shadow) {
        disc(canvas);
        return;
    }
    canvas.DrawWithShadow({.offsetX = 0,
                           .offsetY = r * 0.09f,
                           .blur = r * 0.16f,
                           .spread = 0,
                           .color = WithAlpha(Color::Hex(0x1F2A44), 0.35f)},
                          disc);
}

// A diameter of 96 gives 125. That leaves about 0.3 of the radius round the disc, of which the
// shadow's offset and blur take 0.25.
int ButtonTextureSide(float diameter) {
    return std::max(1, static_cast<int>(std::ceil(std::max(diameter, 1.0f) * 1.3f)));
}

engine::TexturePtr ButtonTexture(const ButtonStyle& style) {
    int side = ButtonTextureSide(style.diameter);
    Canvas c(side, side);
    DrawButton(c, side * 0.5f, side * 0.5f, style);
    return c.ToTexture("button-" + std::string(IconName(style.icon)));
}

}  // namespace art
