#pragma once
// The shared colours of the look (soft, bright, never dark except pupils) and the colour
// arithmetic the drawing helpers use to derive rims, shades and highlights from one base colour.
#include <algorithm>
#include <cmath>

#include "engine/Color.h"

namespace art::Palette {

using engine::Color;

// --- World
inline constexpr Color SKY_TOP = Color::Hex(0x78C6F0);
inline constexpr Color SKY_BOTTOM = Color::Hex(0xD6F5FA);
inline constexpr Color HILL_BACK = Color::Hex(0xA9DE8A);
inline constexpr Color HILL_MIDDLE = Color::Hex(0x7CCB63);
inline constexpr Color HILL_FRONT = Color::Hex(0x55B54A);
inline constexpr Color CLOUD = Color::Hex(0xFFFFFF);
inline constexpr Color CLOUD_SHADOW = Color::Hex(0x5A7FA8, 0.16f);
inline constexpr Color BLOB_SHADOW = Color::Hex(0x2E3A4A, 0.30f);

// --- Lines and text (dark, but never pure black)
inline constexpr Color INK = Color::Hex(0x3B3452);
inline constexpr Color PARENTS_TEXT = Color::Hex(0x444444);
inline constexpr Color CARD = Color::Hex(0xFFFFFF);

// --- Rewards
inline constexpr Color STAR_GOLD = Color::Hex(0xFFD23F);
inline constexpr Color STAR_RIM = Color::Hex(0xEE9A1C);
inline constexpr Color HEART = Color::Hex(0xFF5C8A);
inline constexpr Color BUBBLE = Color::Hex(0x9FD8FF);

// --- Candy buttons
inline constexpr Color BUTTON_GREEN = Color::Hex(0x4CC96B);
inline constexpr Color BUTTON_BLUE = Color::Hex(0x3FA2F2);
inline constexpr Color BUTTON_ORANGE = Color::Hex(0xFF9F2E);
inline constexpr Color BUTTON_PINK = Color::Hex(0xFF6FA8);
inline constexpr Color BUTTON_PURPLE = Color::Hex(0x9B6BF2);
inline constexpr Color BUTTON_RED = Color::Hex(0xF2545B);
inline constexpr Color BUTTON_YELLOW = Color::Hex(0xFFC23C);
inline constexpr Color BUTTON_TEAL = Color::Hex(0x2EC4B6);

/// Towards white by `amount` (0..1); alpha kept.
inline Color Lighten(const Color& c, float amount) {
    return {c.r + (1 - c.r) * amount, c.g + (1 - c.g) * amount, c.b + (1 - c.b) * amount, c.a};
}
/// Towards a deep shade by `amount` (0..1): darker and a little more saturated, the way a rim
/// or a shadow side looks, rather than towards grey.
inline Color Darken(const Color& c, float amount) {
    float k = 1 - amount;
    float m = std::max({c.r, c.g, c.b});
    auto ch = [&](float v) { return std::clamp((v - (m - v) * amount * 0.35f) * k, 0.0f, 1.0f); };
    return {ch(c.r), ch(c.g), ch(c.b), c.a};
}
inline Color WithAlpha(const Color& c, float alpha) {
    return {c.r, c.g, c.b, alpha};
}
/// Hue in degrees (any value, wraps), saturation and value 0..1.
inline Color FromHsv(float hueDegrees, float saturation, float value, float alpha = 1) {
    float h = std::fmod(std::fmod(hueDegrees, 360.0f) + 360.0f, 360.0f) / 60.0f;
    float c = value * saturation;
    float x = c * (1 - std::fabs(std::fmod(h, 2.0f) - 1));
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(h)) {
        case 0:
            r = c, g = x;
            break;
        case 1:
            r = x, g = c;
            break;
        case 2:
            g = c, b = x;
            break;
        case 3:
            g = x, b = c;
            break;
        case 4:
            r = x, b = c;
            break;
        default:
            r = c, b = x;
            break;
    }
    float m = value - c;
    return {r + m, g + m, b + m, alpha};
}

}  // namespace art::Palette
