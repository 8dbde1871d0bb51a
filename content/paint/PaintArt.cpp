/*
 * Draws the paint game's pictures in code, each one only when its path is asked for. Register
 * hands engine::Resources two callbacks, DrawPicture for the letters and DrawShared for the paper,
 * frame, brush and star, and these turn a path into a call of the matching drawing function. A
 * letter's colour and outline pictures both take their position and scale from Place and their sun
 * and horizon from the same helpers, which is what makes them line up; BodyRect measures from the
 * same Place. Warm loads through engine::Resources, so the providers must be registered before it
 * runs.
 */
#include "content/paint/PaintArt.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "art/Canvas.h"
#include "art/Creature.h"
#include "art/Letters.h"
#include "art/Palette.h"
#include "art/Shapes.h"
#include "content/characters/CharacterArt.h"
#include "content/characters/CharacterPalette.h"
#include "core/Globals.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace {

using engine::Color;
namespace Palette = art::Palette;

// Float copies of the integer sizes, so the layout arithmetic below never falls into integer
// division.
constexpr float W = PaintArt::PICTURE_WIDTH, H = PaintArt::PICTURE_HEIGHT;

// Exact match against the alphabet's entries: an empty, longer or differently written string is
// unknown.
bool KnownLetter(std::string_view letter) {
    return std::find(Globals::ALPHABET_ARR.begin(), Globals::ALPHABET_ARR.end(), letter) !=
           Globals::ALPHABET_ARR.end();
}

/// The body glyph's ink box at `em` pixels per em (glyph space: baseline origin, y down).
art::Box GlyphInk(std::string_view letter, float em) {
    // Nothing is painted here; the canvas only holds the path while it is measured, so one pixel
    // is enough.
    art::Canvas probe(1, 1);
    probe.AppendPath(art::GlyphPath(letter, art::Font::Letters(em, art::FontWeight::Bold)));
    return probe.PathExtents();
}

// --- The picture's backdrop ---------------------------------------------------------------------

/// Where the meadow meets the sky: a gentle rise from left to right, its top a little above the
/// creature's feet so it stands in the grass.
art::Path Horizon(float groundY, float em) {
    const float y = groundY - 0.1f * em;
    art::Path p;
    p.MoveTo(-10, y + 26).CurveTo(W * 0.3f, y - 30, W * 0.62f, y + 34, W + 10, y - 18);
    return p;
}

// Closes the horizon curve 10 pixels outside the picture. Because the upper edge is the very curve
// DrawOutline strokes, the drawn line falls on the colour's edge.
art::Path Meadow(float groundY, float em) {
    art::Path p = Horizon(groundY, em);
    p.LineTo(W + 10, H + 10).LineTo(-10, H + 10).Close();
    return p;
}

// Shared by both pictures of a letter. Ray tips lie 52 + 36 = 88 pixels from the centre, so they
// end at least 16 pixels from the left edge and 12 from the top.
constexpr float SUN_X = 104, SUN_Y = 100, SUN_R = 52;

void DrawSunRays(art::Canvas& c, const art::Paint& paint, float width) {
    for (int i = 0; i < 8; ++i) {
        // Eight rays 45° apart, all turned by 0.2 radians so that none is exactly level or
        // upright.
        const float a = static_cast<float>(i) * 3.14159265f / 4 + 0.2f;
        art::Path ray;
        ray.MoveTo(SUN_X + std::cos(a) * (SUN_R + 14), SUN_Y + std::sin(a) * (SUN_R + 14))
            .LineTo(SUN_X + std::cos(a) * (SUN_R + 36), SUN_Y + std::sin(a) * (SUN_R + 36));
        c.StrokePath(ray, paint, {.width = width});
    }
}

// Paints from back to front: sky, glow, rays, disc, meadow, creature. Each step may cover the one
// before, so the order matters.
engine::TexturePtr DrawColour(std::string_view letter) {
    const PaintArt::Placement at = PaintArt::Place(letter);
    const auto layout = CharacterArt::Layout(letter);
    art::Canvas c(PaintArt::PICTURE_WIDTH, PaintArt::PICTURE_HEIGHT);
    c.FillAll(art::Gradient::Linear({0, 0}, {0, H}, Palette::Lighten(Palette::SKY_TOP, 0.35f),
                                    Palette::SKY_BOTTOM));
    // The glow starts to fade at 0.6 × 1.6 = 0.96 of the sun's radius, just inside the disc
    // painted later, so its inner edge stays hidden.
    c.FillCircle(SUN_X, SUN_Y, SUN_R * 1.6f,
                 art::Gradient::Radial({SUN_X, SUN_Y}, SUN_R * 1.6f,
                                       {{0.6f, Palette::WithAlpha(Palette::STAR_GOLD, 0.5f)},
                                        {1, Palette::WithAlpha(Palette::STAR_GOLD, 0)}}));
    DrawSunRays(c, Palette::STAR_GOLD, 9);
    c.FillCircle(SUN_X, SUN_Y, SUN_R, Palette::STAR_GOLD);
    c.FillPath(Meadow(at.groundY, at.em), art::Gradient::Linear({0, at.groundY - 0.1f * at.em}, {0, H},
                                                                Palette::HILL_BACK, Palette::HILL_MIDDLE));
    // Without a layout the picture is still returned, holding the backdrop alone.
    if (layout) {
        const art::CreatureStyle style{
            .letter = std::string(letter), .color = CharacterPalette::ColorOf(letter), .em = at.em};
        art::DrawCreature(c, at.x, at.groundY, style, *layout);
    }
    return c.ToTexture(PaintArt::ColourPath(letter));
}

engine::TexturePtr DrawOutline(std::string_view letter) {
    const PaintArt::Placement at = PaintArt::Place(letter);
    const auto layout = CharacterArt::Layout(letter);
    // The creature's own outline thickness in pixels, but at least 5: an outline of 0.01 em at 400
    // pixels per em would give 4 and is raised to 5. The backdrop's lines take 0.8 of this.
    const float line = layout ? std::max(5.0f, layout->outline * at.em) : 6.0f;
    art::Canvas c(PaintArt::PICTURE_WIDTH, PaintArt::PICTURE_HEIGHT);
    c.StrokePath(art::Path::Circle(SUN_X, SUN_Y, SUN_R), Palette::INK, {.width = line * 0.8f});
    DrawSunRays(c, Palette::INK, line * 0.8f);
    c.StrokePath(Horizon(at.groundY, at.em), Palette::INK, {.width = line * 0.8f});
    if (layout) {
        const art::CreatureStyle style{
            .letter = std::string(letter), .color = CharacterPalette::ColorOf(letter), .em = at.em};
        art::DrawCreatureLines(c, at.x, at.groundY, style, *layout, Palette::INK, line);
    }
    return c.ToTexture(PaintArt::OutlinePath(letter));
}

// --- Shared pictures ------------------------------------------------------------------------

engine::TexturePtr DrawPaper() {
    // 1024 × 768 shrunk 16 times is 64 × 48; both sides divide exactly, so the proportions hold
    // when it is enlarged.
    art::Canvas c(PaintArt::PICTURE_WIDTH / PaintArt::PAPER_SHRINK,
                  PaintArt::PICTURE_HEIGHT / PaintArt::PAPER_SHRINK);
    c.FillAll(Color::Hex(0xFFFDF7));
    return c.ToTexture(PaintArt::PAPER);
}

/// A warm wooden frame with rounded outer corners, a lighter bevel and a soft shadow; its
/// window, exactly the picture's size, is transparent.
engine::TexturePtr DrawFrame() {
    // The shadow's margin is added outside the border, so the texture is 1024 + 112 + 20 = 1156
    // pixels wide and 900 high, and the window's corner sits at (66, 66).
    const float b = PaintArt::FRAME_BORDER, shadow = 10;
    const float w = W + 2 * b, h = H + 2 * b;
    art::Canvas c(static_cast<int>(w + 2 * shadow), static_cast<int>(h + 2 * shadow));
    const Color wood = Color::Hex(0xE0A060);
    const art::Path outer = art::Path::RoundedRect(shadow, shadow, w, h, b * 0.45f);
    c.DrawWithShadow({.offsetX = 0, .offsetY = 4, .blur = shadow, .color = {0.2f, 0.12f, 0.05f, 0.35f}},
                     [&](art::Canvas& layer) {
                         layer.FillPath(outer, art::Gradient::Linear({0, shadow}, {0, shadow + h},
                                                                     Palette::Lighten(wood, 0.25f),
                                                                     Palette::Darken(wood, 0.12f)));
                     });
    c.StrokePath(outer, Palette::Darken(wood, 0.4f), {.width = 4});
    // The bevel: a lighter band half-way in, and a darker lip round the window.
    const art::Path bevel =
        art::Path::RoundedRect(shadow + b * 0.3f, shadow + b * 0.3f, w - b * 0.6f, h - b * 0.6f, b * 0.3f);
    c.StrokePath(bevel, Palette::WithAlpha(Color::white(), 0.35f), {.width = 5});
    const art::Path window = art::Path::RoundedRect(shadow + b, shadow + b, W, H, 0);
    // The stroke is centred on the window's edge. The erase that follows removes its inner half
    // and leaves a lip 5 pixels wide, so the window must be cut out after this.
    c.StrokePath(window, Palette::Darken(wood, 0.45f), {.width = 10});
    c.SetBlendMode(art::BlendMode::Erase);
    c.FillPath(window, Color::white());
    c.SetBlendMode(art::BlendMode::Normal);
    return c.ToTexture(PaintArt::FRAME);
}

/// White, fully covering in its core and fading smoothly to nothing at its rim.
engine::TexturePtr DrawBrush() {
    const int n = PaintArt::BRUSH_PIXELS;
    auto t = std::make_shared<engine::Texture>(n, n, PaintArt::BRUSH);
    const float r = static_cast<float>(n) * 0.5f, core = r * PaintArt::BRUSH_CORE;
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            // Distances are taken from pixel centres, which keeps the stamp symmetrical about its
            // middle.
            const float dx = static_cast<float>(x) + 0.5f - r, dy = static_cast<float>(y) + 0.5f - r;
            const float d = std::sqrt(dx * dx + dy * dy);
            // u is 1 within the core and falls to 0 at the rim; the next line smooths it at both
            // ends. With r = 48 and core = 26.4, a pixel 37.2 from the centre gets u = 0.5 and
            // alpha 0.5. BRUSH_CORE must stay below 1, or the divisor becomes zero.
            const float u = std::clamp((r - d) / (r - core), 0.0f, 1.0f);
            const float a = u * u * (3 - 2 * u);
            t->SetPixel32(x, y, engine::Color32::From({1, 1, 1, a}));
        }
    }
    return t;
}

// Serves a path only if it is one of the two prefixes followed by exactly one alphabet entry;
// anything else logs a warning and gives null.
engine::TexturePtr DrawPicture(const std::string& path) {
    auto letterAfter = [&](const std::string& prefix) -> std::optional<std::string> {
        // Searching backwards from position 0 can match only at the start, so this is a "starts
        // with" test.
        if (path.rfind(prefix, 0) != 0) return std::nullopt;
        std::string letter = path.substr(prefix.size());
        if (!KnownLetter(letter)) return std::nullopt;
        return letter;
    };
    if (auto letter = letterAfter(PaintArt::COLOUR_PREFIX)) return DrawColour(*letter);
    if (auto letter = letterAfter(PaintArt::OUTLINE_PREFIX)) return DrawOutline(*letter);
    engine::Log::Warning("[PaintArt] No picture at '" + path + "'");
    return nullptr;
}

engine::TexturePtr DrawShared(const std::string& path) {
    if (path == PaintArt::PAPER) return DrawPaper();
    if (path == PaintArt::FRAME) return DrawFrame();
    if (path == PaintArt::BRUSH) return DrawBrush();
    if (path == PaintArt::STAR) return art::StarTexture(96, {.variant = art::StarVariant::Glow});
    engine::Log::Warning("[PaintArt] No picture at '" + path + "'");
    return nullptr;
}

}  // namespace

// Finds the largest scale at which the creature's whole reach fits inside the margins, then
// centres that reach, not the ground point, in the picture. Unknown letters and letters without a
// layout give all zeros.
PaintArt::Placement PaintArt::Place(std::string_view letter) {
    const auto layout = KnownLetter(letter) ? CharacterArt::Layout(letter) : std::nullopt;
    if (!layout) return {};
    const art::CreatureLayout& L = *layout;
    // The creature's reach in em from its ground point, y up: arms swing out 30° (sin 30° = ½)
    // with a hand at the end, feet stand on the ground, the shadow dips a little below it.
    const float hand = L.armThickness * 0.62f + L.outline;
    const float left = std::min({L.inkLeft, L.shoulderLeft.x - L.armLength * 0.5f - hand,
                                 L.footLeft.x - L.footWidth * 0.5f - L.outline});
    const float right = std::max({L.inkLeft + L.inkWidth, L.shoulderRight.x + L.armLength * 0.5f + hand,
                                  L.footRight.x + L.footWidth * 0.5f + L.outline});
    const float top = L.top() + L.outline, bottom = -0.08f;
    // The tighter direction decides. A reach from -0.5 to 0.5 across and from -0.08 to 1.04
    // upwards allows 928 / 1 across but 672 / 1.12 = 600 in height, so em is 600.
    const float em =
        std::min((W - 2 * PICTURE_MARGIN) / (right - left), (H - 2 * PICTURE_MARGIN) / (top - bottom));
    // The reach is measured upwards and groundY downwards, hence the plus sign. In the same
    // example groundY = 384 + 0.48 × 600 = 672, which puts the top at 48 and the bottom at 720,
    // both exactly on the margin.
    return {W * 0.5f - (left + right) * 0.5f * em, H * 0.5f + (top + bottom) * 0.5f * em, em};
}

engine::Rect PaintArt::BodyRect(std::string_view letter) {
    const Placement at = Place(letter);
    const auto layout = KnownLetter(letter) ? CharacterArt::Layout(letter) : std::nullopt;
    if (!layout || at.em <= 0) return {};
    // Only the ink's width and height are used, as its position comes from the ground point.
    const art::Box ink = GlyphInk(letter, at.em);
    // The body is drawn with its ink's bottom centre on the ground point lifted by bodyLift.
    const float left = at.x - ink.width * 0.5f, bottomDown = at.groundY - layout->bodyLift * at.em;
    // Turns the downward y into one counted from the bottom edge: a body bottom at 612 becomes 768
    // - 612 = 156.
    const float x = std::round(left), y = std::round(H - bottomDown);
    return {x, y, std::round(ink.width), std::round(ink.height)};
}

void PaintArt::Register() {
    std::vector<std::string> pictures;
    for (const std::string& letter : Globals::ALPHABET_ARR) {
        pictures.push_back(ColourPath(letter));
        pictures.push_back(OutlinePath(letter));
    }
    // This folder must remain the common start of COLOUR_PREFIX and OUTLINE_PREFIX. The lambda
    // keeps its own copy of the list because it outlives this call.
    engine::Resources::RegisterTextureProvider("Textures/paint_images/", DrawPicture,
                                               [pictures] { return pictures; });
    engine::Resources::RegisterTextureProvider(PREFIX, DrawShared, [] {
        return std::vector<std::string>{PAPER, FRAME, BRUSH, STAR};
    });
}

// The returned textures are dropped, since the loads are made to fill the cache. An unknown letter
// warms the shared pictures only.
void PaintArt::Warm(std::string_view letter) {
    for (const std::string& path : {PAPER, FRAME, BRUSH, STAR}) engine::Resources::LoadTexture(path);
    if (KnownLetter(letter)) {
        engine::Resources::LoadTexture(ColourPath(letter));
        engine::Resources::LoadTexture(OutlinePath(letter));
    }
}
