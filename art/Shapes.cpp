/*
 * Draws the reward and decoration shapes from paths, gradients and translucent white highlights.
 * The Draw functions work from the back forwards, body first and shine last, and clear the canvas
 * path once a fill or stroke is done with it. The Texture functions raise the size to at least 1,
 * make a canvas and call the matching Draw function with proportions that leave room for rims,
 * glows or shadows where the shape has them. Moves and rotations sit between Save and Restore, so
 * the caller's transform survives.
 */
#include "art/Shapes.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "art/ArtRandom.h"
#include "engine/Mathf.h"

namespace art {

using engine::Color;
using Palette::Darken;
using Palette::Lighten;
using Palette::WithAlpha;

namespace {

constexpr float PI = engine::Mathf::PI;

// The star's tips reach `radius` from the centre of its bounding circle; its bottom tips sit
// higher (cos 36°), so the box centre lies this far above the circle centre.
constexpr float STAR_BOX_SHIFT = (1.0f - 0.809017f) * 0.5f;

int Side(int size) {
    return std::max(size, 1);
}

void Shine(Canvas& c, float x, float y, float rx, float ry, float angle, float alpha) {
    c.Save();
    // Translate comes before Rotate so the ellipse turns about its own centre and not about the
    // canvas origin.
    c.Translate(x, y);
    c.Rotate(angle);
    c.FillPath(Path::Ellipse(0, 0, rx, ry), WithAlpha(Color::white(), alpha));
    c.Restore();
}

}  // namespace

// --- Outlines ------------------------------------------------------------------------------

Path StarPath(float cx, float cy, float radius) {
    // Moves the circle centre down so that the star's box is centred on cy. With radius 100 the
    // centre sits at cy + 9.5, the top tip at cy - 90.5 and the bottom tips at cy + 90.5, before
    // rounding.
    return Path::Star(cx, cy + radius * STAR_BOX_SHIFT, radius, radius * 0.5f, 5, 0, radius * 0.13f);
}

Path HeartPath(float cx, float cy, float size) {
    float s = size * 0.5f;
    // X and Y map a design square from -1 to 1 onto the canvas. The right half repeats the left
    // with u negated, so a change to one side needs the same change on the other. The outline
    // spans -0.92 to 0.9 in v, so size 100 gives a heart 100 wide and 91 high.
    auto X = [&](float u) { return cx + u * s; };
    auto Y = [&](float v) { return cy + v * s; };
    Path p;
    // Round lobes and a softened tip: a heart drawn by hand, not a geometric one.
    p.MoveTo(X(0), Y(0.9f))
        .CurveTo(X(-0.08f), Y(0.9f), X(-1.0f), Y(0.36f), X(-1.0f), Y(-0.26f))
        .CurveTo(X(-1.0f), Y(-0.7f), X(-0.74f), Y(-0.92f), X(-0.48f), Y(-0.92f))
        .CurveTo(X(-0.22f), Y(-0.92f), X(-0.05f), Y(-0.74f), X(0), Y(-0.52f))
        .CurveTo(X(0.05f), Y(-0.74f), X(0.22f), Y(-0.92f), X(0.48f), Y(-0.92f))
        .CurveTo(X(0.74f), Y(-0.92f), X(1.0f), Y(-0.7f), X(1.0f), Y(-0.26f))
        .CurveTo(X(1.0f), Y(0.36f), X(0.08f), Y(0.9f), X(0), Y(0.9f))
        .Close();
    return p;
}

// --- Stars ---------------------------------------------------------------------------------

void DrawStar(Canvas& canvas, float cx, float cy, float radius, const StarStyle& style) {
    // An explicit rim wins; otherwise only the exact STAR_GOLD fill gets STAR_RIM, and other fills
    // get a darker shade of themselves.
    Color rim = style.rim ? *style.rim
                          : (style.fill == Palette::STAR_GOLD ? Palette::STAR_RIM : Darken(style.fill, 0.3f));
    Path star = StarPath(cx, cy, radius);
    float top = cy - radius * (1 - STAR_BOX_SHIFT), bottom = cy + radius * (1 - STAR_BOX_SHIFT);
    // Takes its canvas as a parameter because Glow passes it to DrawWithShadow, which supplies the
    // canvas to draw on. Inside, use c and not canvas.
    auto body = [&](Canvas& c) {
        c.FillPath(
            star, Gradient::Linear(
                      {cx, top}, {cx, bottom},
                      {{0, Lighten(style.fill, 0.45f)}, {0.5f, style.fill}, {1, Darken(style.fill, 0.06f)}}));
        // Stroke names no path and reuses the one FillPath left current, so NewPath has to come
        // after it.
        c.Stroke(rim, {.width = radius * 0.09f});
        c.NewPath();
        Shine(c, cx - radius * 0.2f, cy - radius * 0.3f, radius * 0.15f, radius * 0.075f, -0.9f, 0.75f);
    };
    switch (style.variant) {
        case StarVariant::Filled:
            body(canvas);
            break;
        case StarVariant::Glow:
            // No offset, so the blurred copy spreads evenly on all sides and reads as light, not
            // as a shadow.
            canvas.DrawWithShadow({.offsetX = 0,
                                   .offsetY = 0,
                                   .blur = radius * 0.45f,
                                   .spread = radius * 0.12f,
                                   .color = WithAlpha(Lighten(style.fill, 0.35f), 0.9f)},
                                  body);
            break;
        case StarVariant::Outline:
            canvas.FillPath(star, WithAlpha(Color::white(), 0.4f));
            canvas.Stroke(WithAlpha(Lighten(rim, 0.15f), 0.9f), {.width = radius * 0.09f});
            canvas.NewPath();
            break;
    }
}

engine::TexturePtr StarTexture(int size, const StarStyle& style) {
    int side = Side(size);
    Canvas c(side, side);
    // Glow gets a smaller star to make room for its halo: at 100 pixels the radius is 38 instead
    // of 46, with a spread of about 4.6 and a blur of about 17.
    float r = side * (style.variant == StarVariant::Glow ? 0.38f : 0.46f);
    DrawStar(c, side * 0.5f, side * 0.5f, r, style);
    return c.ToTexture("star");
}

// --- Heart ---------------------------------------------------------------------------------

void DrawHeart(Canvas& canvas, float cx, float cy, float size, Color color) {
    Path heart = HeartPath(cx, cy, size);
    float s = size * 0.5f;
    canvas.FillPath(
        heart, Gradient::Linear({cx, cy - s}, {cx, cy + s},
                                {{0, Lighten(color, 0.35f)}, {0.55f, color}, {1, Darken(color, 0.08f)}}));
    canvas.Stroke(Darken(color, 0.22f), {.width = size * 0.045f});
    canvas.NewPath();
    Shine(canvas, cx - s * 0.5f, cy - s * 0.5f, s * 0.2f, s * 0.1f, -0.7f, 0.75f);
}

engine::TexturePtr HeartTexture(int size, Color color) {
    int side = Side(size);
    Canvas c(side, side);
    // At 100 pixels the heart is 90 wide and half its outline adds about 2, so it reaches 47 of
    // the 50 pixels on each side.
    DrawHeart(c, side * 0.5f, side * 0.5f, side * 0.9f, color);
    return c.ToTexture("heart");
}

// --- Bubble --------------------------------------------------------------------------------

void DrawBubble(Canvas& canvas, float cx, float cy, float radius, Color tint) {
    float r = radius;
    // Alpha climbs from 0.06 in the centre to 0.7 at the edge, which keeps the middle see-through
    // and makes the film look thick at the rim.
    canvas.FillCircle(cx, cy, r,
                      Gradient::Radial({cx, cy}, r,
                                       {{0, WithAlpha(tint, 0.06f)},
                                        {0.7f, WithAlpha(tint, 0.16f)},
                                        {0.92f, WithAlpha(Lighten(tint, 0.3f), 0.42f)},
                                        {1, WithAlpha(Lighten(tint, 0.55f), 0.7f)}}));
    // Half the stroke width is 0.015 r, so the outer edge lands exactly on r and the bubble does
    // not grow.
    canvas.StrokePath(Path::Circle(cx, cy, r * 0.985f), WithAlpha(Color::white(), 0.6f),
                      {.width = r * 0.03f});
    // A rainbow sheen along the lower right, as soap film shows it.
    Path sheen;
    // About 14° to 76°, which is the lower right with y down. The path is empty, so the arc begins
    // with a MoveTo and no line runs in from elsewhere. The gradient below runs from the right to
    // the bottom, along the arc.
    sheen.Arc(cx, cy, r * 0.83f, PI * 0.08f, PI * 0.42f);
    canvas.StrokePath(sheen,
                      Gradient::Linear({cx + r * 0.8f, cy}, {cx, cy + r * 0.8f},
                                       {{0, WithAlpha(Color::Hex(0xFF8AD8), 0.5f)},
                                        {0.5f, WithAlpha(Color::Hex(0xFFE66B), 0.5f)},
                                        {1, WithAlpha(Color::Hex(0x7FE3FF), 0.5f)}}),
                      {.width = r * 0.07f});
    Path glint;
    // About 194° to 248°, the upper left, opposite the sheen.
    glint.Arc(cx, cy, r * 0.78f, PI * 1.08f, PI * 1.38f);
    canvas.StrokePath(glint, WithAlpha(Color::white(), 0.75f), {.width = r * 0.065f});
    canvas.NewPath();
    Shine(canvas, cx - r * 0.36f, cy - r * 0.4f, r * 0.2f, r * 0.11f, -0.8f, 0.9f);
    canvas.FillCircle(cx + r * 0.42f, cy + r * 0.38f, r * 0.06f, WithAlpha(Color::white(), 0.6f));
    canvas.NewPath();
}

engine::TexturePtr BubbleTexture(int size, Color tint) {
    int side = Side(size);
    Canvas c(side, side);
    DrawBubble(c, side * 0.5f, side * 0.5f, side * 0.48f, tint);
    return c.ToTexture("bubble");
}

// --- Cloud ---------------------------------------------------------------------------------

void DrawCloud(Canvas& canvas, float cx, float bottomY, float width, const CloudStyle& style) {
    ArtRandom random(style.seed);
    float w = width;
    // The corner radius is half the height, so the base is a pill that gives the cloud its flat
    // bottom.
    Path cloud = Path::RoundedRect(cx - w * 0.5f, bottomY - w * 0.24f, w, w * 0.24f, w * 0.12f);
    int puffs = random.Range(3, 6);
    for (int i = 0; i < puffs; ++i) {
        // Puffs sit at the middles of equal slots: four give t = 0.125, 0.375, 0.625 and 0.875,
        // hence middle = 0.25, 0.75, 0.75 and 0.25, with the larger puffs inside.
        float t = (i + 0.5f) / puffs;
        float middle = 1 - std::fabs(t - 0.5f) * 2;  // 1 in the middle, 0 at the ends
        float r = w * (0.13f + 0.09f * middle) * random.Range(0.9f, 1.1f);
        float x = cx + w * (t - 0.5f) * 0.68f + w * random.Range(-0.03f, 0.03f);
        // Even the largest puff, r = 0.242 w, ends about 0.02 w above bottomY, so the base stays
        // flat. Its top is then about w / 2 above bottomY. Check both again when changing the
        // radius factors.
        float y = bottomY - w * 0.2f - r * 0.25f;
        // Collected into one path so that the cloud is filled once, with a single gradient across
        // all puffs.
        cloud.Append(Path::Circle(x, y, r));
    }
    // Exact here although control points count, because those of quarter circles lie on the
    // circle's own box.
    Box bounds = cloud.Bounds();
    canvas.DrawWithShadow(
        {.offsetX = 0, .offsetY = w * 0.03f, .blur = w * 0.05f, .spread = 0, .color = style.shadow},
        [&](Canvas& c) {
            c.FillPath(cloud, Gradient::Linear({cx, bounds.y}, {cx, bounds.bottom()},
                                               {{0, style.color},
                                                {0.6f, style.color},
                                                {1, Color::Lerp(style.color, Color::Hex(0xCFE0F2), 0.55f)}}));
            c.NewPath();
        });
}

engine::TexturePtr CloudTexture(int width, const CloudStyle& style) {
    int w = Side(width);
    int h = std::max(1, static_cast<int>(std::lround(w * 0.62f)));
    Canvas c(w, h);
    float cloudWidth = w * 0.86f;
    // The gap under the cloud, 0.11 of its width, holds the shadow's offset of 0.03 plus its blur
    // of 0.05. For w = 200 the texture is 124 high, the cloud 172 wide and its base at about 105.
    DrawCloud(c, w * 0.5f, h - cloudWidth * 0.11f, cloudWidth, style);
    return c.ToTexture("cloud");
}

// --- Sparkle, particle, shadow -------------------------------------------------------------

void DrawSparkle(Canvas& canvas, float cx, float cy, float radius, Color color) {
    // The glow goes first so that both twinkles lie on top of it.
    DrawParticle(canvas, cx, cy, radius * 0.75f, WithAlpha(Lighten(color, 0.3f), 0.55f));
    auto twinkle = [&](float r, float angle, const Paint& paint) {
        canvas.Save();
        canvas.Translate(cx, cy);
        canvas.Rotate(angle);
        Path p;
        // Pulls the control points close to the centre, so the sides curve inwards and leave four
        // thin tips. A larger k makes the star fatter.
        float k = 0.16f;
        p.MoveTo(0, -r)
            .QuadTo(r * k, -r * k, r, 0)
            .QuadTo(r * k, r * k, 0, r)
            .QuadTo(-r * k, r * k, -r, 0)
            .QuadTo(-r * k, -r * k, 0, -r)
            .Close();
        canvas.FillPath(p, paint);
        canvas.NewPath();
        canvas.Restore();
    };
    twinkle(radius * 0.5f, PI / 4, WithAlpha(Color::white(), 0.8f));
    twinkle(
        radius, 0,
        Gradient::Radial({0, 0}, radius, {{0, Color::white()}, {0.35f, Lighten(color, 0.5f)}, {1, color}}));
}

engine::TexturePtr SparkleTexture(int size, Color color) {
    int side = Side(size);
    Canvas c(side, side);
    DrawSparkle(c, side * 0.5f, side * 0.5f, side * 0.48f, color);
    return c.ToTexture("sparkle");
}

void DrawParticle(Canvas& canvas, float cx, float cy, float radius, Color color) {
    canvas.FillCircle(
        cx, cy, radius,
        Gradient::Radial({cx, cy}, radius,
                         {{0, color}, {0.35f, WithAlpha(color, color.a * 0.8f)}, {1, WithAlpha(color, 0)}}));
    canvas.NewPath();
}

engine::TexturePtr ParticleTexture(int size, Color color) {
    int side = Side(size);
    Canvas c(side, side);
    // Uses the full half side, since the dot has already faded to nothing at its edge.
    DrawParticle(c, side * 0.5f, side * 0.5f, side * 0.5f, color);
    return c.ToTexture("particle");
}

void DrawBlobShadow(Canvas& canvas, float cx, float cy, float rx, float ry, Color color) {
    // A zero radius would make a scale that flattens the drawing to a line.
    if (rx <= 0 || ry <= 0) return;
    canvas.Save();
    canvas.Translate(cx, cy);
    // Scaling a unit circle stretches its radial gradient along with it, so the fade follows the
    // ellipse. Translate comes first so that cx and cy are not scaled.
    canvas.Scale(rx, ry);
    canvas.FillCircle(
        0, 0, 1,
        Gradient::Radial({0, 0}, 1,
                         {{0, color}, {0.5f, WithAlpha(color, color.a * 0.7f)}, {1, WithAlpha(color, 0)}}));
    canvas.NewPath();
    canvas.Restore();
}

engine::TexturePtr BlobShadowTexture(int width, int height, Color color) {
    int w = Side(width), h = Side(height);
    Canvas c(w, h);
    DrawBlobShadow(c, w * 0.5f, h * 0.5f, w * 0.5f, h * 0.5f, color);
    return c.ToTexture("blob-shadow");
}

}  // namespace art
