/*
 * Paints one fixed-size picture by running the art generators in turn at hand-placed positions,
 * then hands it back as a texture. Some generators draw straight onto the canvas; others return a
 * texture, which is placed here with the help of its own width and height. Later drawing covers
 * earlier drawing, so each background panel is painted before the pieces that stand on it.
 */
#include "art/ContactSheet.h"

#include <array>
#include <string>

#include "art/Buttons.h"
#include "art/Canvas.h"
#include "art/Emoji.h"
#include "art/Letters.h"
#include "art/Palette.h"
#include "art/Scenery.h"
#include "art/Shapes.h"
#include "art/Wordmark.h"

namespace art {

using engine::Color;

engine::TexturePtr ContactSheet() {
    constexpr int W = 1600, H = 1300;
    Canvas c(W, H);
    c.FillAll(Color::Hex(0xF4F1FA));

    // Buttons: every icon, cycling through the candy colours.
    const std::array<Color, 8> candy = {
        Palette::BUTTON_GREEN,  Palette::BUTTON_BLUE, Palette::BUTTON_ORANGE, Palette::BUTTON_PINK,
        Palette::BUTTON_PURPLE, Palette::BUTTON_RED,  Palette::BUTTON_YELLOW, Palette::BUTTON_TEAL};
    float x = 70;
    size_t i = 0;
    for (Icon icon : AllIcons()) {
        // The modulo starts the eight colours over from the ninth icon. The row never wraps: the
        // 13th icon lands at x = 1510, and a 14th would land at 1630, beyond the 1600-pixel
        // canvas.
        DrawButton(c, x, 80, {.icon = icon, .diameter = 96, .color = candy[i % candy.size()]});
        x += 120;
        ++i;
    }

    // Letters in Andika, bold and regular.
    const std::array<std::string, 9> letters = {"a", "b", "g", "k", "m", "q", "s", "y", "z"};
    x = 20;
    i = 0;
    for (const auto& l : letters) {
        // Nine hues in steps of 40 run from 0 to 320 and stop short of 360, where the first hue
        // would come round again.
        Color hue = Palette::FromHsv(static_cast<float>(i) * 40, 0.62f, 0.95f);
        auto t = LetterTexture({.text = l, .size = 170, .fill = hue});
        // Texture heights may differ, so half the height is taken off to centre each letter on y =
        // 330.
        c.DrawTexture(*t, x, 330 - t->height() * 0.5f);
        x += t->width() + 14;
        ++i;
    }
    auto regular = LetterTexture(
        {.text = "a", .size = 170, .weight = FontWeight::Regular, .fill = Palette::BUTTON_TEAL});
    c.DrawTexture(*regular, x + 10, 330 - regular->height() * 0.5f);

    // Pictures with their halos, on sky, on grass and on a strong colour.
    c.FillPath(Path::RoundedRect(10, 450, W - 20, 200, 24),
               Gradient::Linear({0, 450}, {0, 650}, Palette::SKY_TOP, Palette::HILL_FRONT));
    const std::array<std::string, 9> emoji = {"🍎", "🐝", "⚽", "🐶", "🌈", "🚗", "🎈", "🍌", "🦋"};
    x = 100;
    for (const auto& e : emoji) {
        DrawEmoji(c, x, 550, 170, {.text = e});
        x += 170;
    }

    // Shapes.
    float y = 790;
    DrawStar(c, 90, y, 62);
    DrawStar(c, 240, y, 62, {.variant = StarVariant::Outline});
    DrawStar(c, 400, y, 52, {.variant = StarVariant::Glow});
    DrawHeart(c, 560, y, 120);
    c.FillPath(Path::RoundedRect(650, 700, 380, 180, 24), Palette::SKY_TOP);
    DrawBubble(c, 730, y, 64);
    DrawBubble(c, 860, y - 20, 44, Color::Hex(0xFFB3D9));
    DrawSparkle(c, 960, y + 30, 40);
    DrawCloud(c, 1180, y + 50, 240);
    DrawParticle(c, 1370, y, 36, Palette::STAR_GOLD);
    DrawBlobShadow(c, 1500, y + 40, 70, 20);
    DrawSparkle(c, 1500, y - 30, 30, Palette::BUTTON_PINK);

    // The world: sky, clouds, hills, and the name on top.
    auto sky = SkyTexture(W - 20, 380);
    c.Save();
    // Fills keep their path, so without this the clip would also take in shapes left over from
    // earlier drawing.
    c.NewPath();
    c.AppendRoundedRect(10, 905, W - 20, 380, 24);
    c.Clip();
    c.DrawTexture(*sky, 10, 905);
    DrawCloud(c, 260, 1010, 220, {.seed = 3});
    DrawCloud(c, 1350, 990, 180, {.seed = 8});
    auto hills = HillsTexture({.width = W - 20, .height = 260, .seed = 7});
    // Bottom-aligned in the strip: 905 + 380 - 260 = 1025, so the hills end at 1285 with it.
    c.DrawTexture(*hills, 10, 905 + 380 - 260);
    auto name = WordmarkTexture({.size = 150});
    c.DrawTexture(*name, W * 0.5f - name->width() * 0.5f, 920);
    DrawBlobShadow(c, 700, 1240, 60, 14);
    DrawButton(c, 700, 1190, {.icon = Icon::Play, .diameter = 110});
    DrawButton(c, 840, 1200, {.icon = Icon::Music, .diameter = 90, .color = Palette::BUTTON_PURPLE});
    c.Restore();
    return c.ToTexture("contact-sheet");
}

}  // namespace art
