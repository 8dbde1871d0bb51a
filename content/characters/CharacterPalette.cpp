#include "content/characters/CharacterPalette.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Log.h"
#include "engine/Mathf.h"

namespace {

constexpr float LIGHTNESS = 0.73f;
constexpr float CHROMA = 0.155f;

struct Rgb {
    float r, g, b;
};

Rgb OklabToLinear(float L, float a, float b) {
    float l = L + 0.3963377774f * a + 0.2158037573f * b;
    float m = L - 0.1055613458f * a - 0.0638541728f * b;
    float s = L - 0.0894841775f * a - 1.2914855480f * b;
    l = l * l * l, m = m * m * m, s = s * s * s;
    return {4.0767416621f * l - 3.3077115913f * m + 0.2309699292f * s,
            -1.2684380046f * l + 2.6097574011f * m - 0.3413193965f * s,
            -0.0041960863f * l - 0.7034186147f * m + 1.7076147010f * s};
}

float Encode(float linear) {
    linear = std::clamp(linear, 0.0f, 1.0f);
    return linear <= 0.0031308f ? 12.92f * linear : 1.055f * std::pow(linear, 1 / 2.4f) - 0.055f;
}

bool InGamut(const Rgb& c) {
    constexpr float E = 1e-4f;
    return c.r >= -E && c.r <= 1 + E && c.g >= -E && c.g <= 1 + E && c.b >= -E && c.b <= 1 + E;
}

}  // namespace

float CharacterPalette::HueDegrees(int index) {
    int i = ((index % COUNT) + COUNT) % COUNT;
    int slot = (i * HUE_STEP) % COUNT;
    return std::fmod(FIRST_HUE + slot * (360.0f / COUNT), 360.0f);
}

engine::Color CharacterPalette::ColorOf(int index) {
    float hue = HueDegrees(index);
    // Yellows only look like themselves when light, and blues and violets glow at a lower
    // lightness than the rest; a gentle bump keeps them all equally friendly.
    float toYellow = std::cos((hue - 100) * engine::Mathf::Deg2Rad);
    float toBlue = std::cos((hue - 265) * engine::Mathf::Deg2Rad);
    // Hues in neighbouring slots (letters seven apart) alternate a little in lightness, so even
    // those two are told apart at a glance.
    int slot = ((((index % COUNT) + COUNT) % COUNT) * HUE_STEP) % COUNT;
    float lightness = LIGHTNESS + 0.11f * std::max(0.0f, toYellow) * std::max(0.0f, toYellow) -
                      0.03f * std::max(0.0f, toBlue) + (slot % 2 == 0 ? 0.035f : -0.035f);
    return FromOklch(lightness, CHROMA, hue);
}

engine::Color CharacterPalette::ColorOf(std::string_view letter) {
    if (letter.size() == 1 && letter[0] >= 'a' && letter[0] <= 'z') return ColorOf(letter[0] - 'a');
    engine::Log::Warning("[CharacterPalette] \"" + std::string(letter) +
                         "\" is not a letter a-z; using grey");
    return FromOklch(LIGHTNESS, 0.01f, 0);
}

engine::Color CharacterPalette::FromOklch(float lightness, float chroma, float hueDegrees) {
    float h = hueDegrees * engine::Mathf::Deg2Rad;
    Rgb c = OklabToLinear(lightness, chroma * std::cos(h), chroma * std::sin(h));
    // Lower the chroma until the colour fits (bisection: the gamut is convex along chroma).
    if (!InGamut(c)) {
        float lo = 0, hi = chroma;
        for (int i = 0; i < 24; ++i) {
            float mid = (lo + hi) * 0.5f;
            Rgb m = OklabToLinear(lightness, mid * std::cos(h), mid * std::sin(h));
            if (InGamut(m))
                lo = mid;
            else
                hi = mid;
        }
        // A little inside the edge: colours on it have a channel at zero and glow like neon.
        lo *= 0.9f;
        c = OklabToLinear(lightness, lo * std::cos(h), lo * std::sin(h));
    }
    return {Encode(c.r), Encode(c.g), Encode(c.b), 1};
}
