/*
 * Paints the backdrop: a sky gradient, and hills laid from back to front so that each layer covers
 * the foot of the one behind. DrawHills takes its random values from one generator seeded by
 * style.seed, so an added or moved draw changes everything after it. The last ridge is kept after
 * the layer loop, because tufts and flowers are placed by its height.
 */
#include "art/Scenery.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "art/ArtRandom.h"
#include "engine/Mathf.h"

namespace art {

using engine::Color;
using Palette::Darken;
using Palette::Lighten;
using Palette::WithAlpha;

namespace {

constexpr float TAU = engine::Mathf::PI * 2;

// A ridge is a sum of sines whose periods divide the width, so it wraps around seamlessly.
struct Ridge {
    float base, amplitude, width;
    std::array<float, 3> phase{}, weight{};
    std::array<int, 3> cycles{};

    // Whole cycles make At(0) and At(width) agree. With weights that sum to 1 the result stays
    // within base ± amplitude. width must not be 0.
    float At(float x) const {
        float y = 0;
        for (size_t k = 0; k < cycles.size(); ++k)
            y += weight[k] * std::sin(TAU * cycles[k] * x / width + phase[k]);
        return base + amplitude * y;
    }
};

void Flower(Canvas& c, float x, float y, float r, Color petal) {
    c.StrokePath(Path().MoveTo(x, y).LineTo(x, y + r * 2.2f), Darken(Palette::HILL_FRONT, 0.25f),
                 {.width = r * 0.35f});
    // The petals share one path and one fill, drawn after the stem so that they cover its top.
    Path petals;
    for (int i = 0; i < 5; ++i) {
        float a = TAU * i / 5 - engine::Mathf::PI / 2;
        petals.Append(Path::Circle(x + std::cos(a) * r * 0.62f, y + std::sin(a) * r * 0.62f, r * 0.5f));
    }
    c.FillPath(petals, petal);
    c.FillCircle(x, y, r * 0.38f, Color::Hex(0xFFD23F));
    c.NewPath();
}

void Tuft(Canvas& c, float x, float y, float h, Color green) {
    Path blades;
    for (int i = -1; i <= 1; ++i) {
        // The outer blades lean away from the middle one and reach three quarters of its height.
        float lean = i * h * 0.35f;
        float tip = h * (i == 0 ? 1.0f : 0.75f);
        blades.MoveTo(x + i * h * 0.18f - h * 0.12f, y)
            .QuadTo(x + i * h * 0.1f + lean * 0.4f, y - tip * 0.6f, x + i * h * 0.1f + lean, y - tip)
            .QuadTo(x + i * h * 0.1f + lean * 0.4f + h * 0.05f, y - tip * 0.5f, x + i * h * 0.18f + h * 0.12f,
                    y)
            .Close();
    }
    c.FillPath(blades, green);
    c.NewPath();
}

}  // namespace

engine::TexturePtr SkyTexture(int width, int height, Color top, Color bottom) {
    Canvas c(std::max(width, 1), std::max(height, 1));
    // Uses the canvas height, already raised to 1, so the gradient never has zero length.
    c.FillAll(Gradient::Linear({0, 0}, {0, static_cast<float>(c.height())}, top, bottom));
    return c.ToTexture("sky");
}

void DrawHills(Canvas& canvas, float top, const HillsStyle& style) {
    float w = static_cast<float>(style.width), h = static_cast<float>(style.height);
    // At divides by the width and the plants read colors.back(), so neither may be missing.
    if (w <= 0 || h <= 0 || style.colors.empty()) return;
    ArtRandom random(style.seed);
    size_t layers = style.colors.size();
    Ridge front{};
    for (size_t i = 0; i < layers; ++i) {
        // A single layer takes the front shape and avoids dividing by 0; three layers get 0, 0.5
        // and 1.
        float depth = layers == 1 ? 1.0f : static_cast<float>(i) / (layers - 1);  // 0 back … 1 front
        Ridge ridge{top + h * (0.24f + 0.36f * depth), h * (0.16f - 0.05f * depth), w};
        for (size_t k = 0; k < ridge.cycles.size(); ++k) {
            ridge.cycles[k] = random.Range(1, 3) + static_cast<int>(k) * 2;
            ridge.phase[k] = random.Range(0.0f, TAU);
            // Later sines have more cycles added and smaller weights, so they ripple a broad
            // swell.
            ridge.weight[k] = random.Range(0.5f, 1.0f) / (1.0f + static_cast<float>(k));
        }
        float sum = ridge.weight[0] + ridge.weight[1] + ridge.weight[2];
        for (auto& wk : ridge.weight) wk /= sum;
        Path hill;
        constexpr float STEP = 4;
        // Going one STEP past w and clamping puts the last sample exactly on the right edge: w =
        // 10 gives 0, 4, 8, 10.
        for (float x = 0; x <= w + STEP; x += STEP) hill.LineTo(std::min(x, w), ridge.At(std::min(x, w)));
        hill.LineTo(w, top + h).LineTo(0, top + h).Close();
        Color color = style.colors[i];
        if (i > 0) {
            // A soft shade on the layer behind, just above this ridge: depth without outlines.
            Path edge;
            for (float x = 0; x <= w + STEP; x += STEP) edge.LineTo(std::min(x, w), ridge.At(std::min(x, w)));
            // Stroked before the hill is filled, so the fill hides the lower half. The narrower
            // second stroke darkens the shade close to the ridge.
            canvas.StrokePath(edge, WithAlpha(Darken(style.colors[i - 1], 0.5f), 0.12f),
                              {.width = h * 0.035f});
            canvas.StrokePath(edge, WithAlpha(Darken(style.colors[i - 1], 0.5f), 0.1f),
                              {.width = h * 0.018f});
        }
        // The highest point the ridge can reach. For the front layer at h = 360 and top = 0 that
        // is 216 - 39.6 = 176.4.
        float crest = ridge.base - ridge.amplitude;
        canvas.FillPath(
            hill, Gradient::Linear({0, crest}, {0, top + h},
                                   {{0, Lighten(color, 0.18f)}, {0.35f, color}, {1, Darken(color, 0.1f)}}));
        canvas.NewPath();
        front = ridge;
    }
    // Flowers and tufts stand on the front ridge, away from the edges so tiling stays seamless.
    std::array<Color, 4> petals = {Color::white(), Color::Hex(0xFF8FB8), Color::Hex(0xFFE066),
                                   Color::Hex(0xC7A6FF)};
    // Wide enough for the largest flower, whose petals reach 1.12 × 0.055 h, about 0.062 h, to
    // each side.
    float margin = h * 0.12f;
    for (int i = 0; i < style.tufts; ++i) {
        float x = random.Range(margin, w - margin);
        float y = front.At(x) + random.Range(h * 0.06f, h * 0.3f);
        // Spots too near the bottom are dropped, not drawn again, so style.tufts is an upper
        // limit.
        if (y > top + h - h * 0.05f) continue;
        Tuft(canvas, x, y, h * random.Range(0.07f, 0.11f), Darken(style.colors.back(), 0.18f));
    }
    for (int i = 0; i < style.flowers; ++i) {
        float x = random.Range(margin, w - margin);
        float y = front.At(x) + random.Range(h * 0.08f, h * 0.3f);
        if (y > top + h - h * 0.1f) continue;
        Flower(canvas, x, y, h * random.Range(0.04f, 0.055f),
               petals[static_cast<size_t>(random.Range(0, 4))]);
    }
}

engine::TexturePtr HillsTexture(const HillsStyle& style) {
    Canvas c(std::max(style.width, 1), std::max(style.height, 1));
    // Gets the unclamped style, so a width or height of 0 returns early and leaves the 1-pixel
    // canvas side unpainted.
    DrawHills(c, 0, style);
    return c.ToTexture("hills");
}

}  // namespace art
