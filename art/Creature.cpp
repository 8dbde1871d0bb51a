/*
 * Draws a letter-shaped creature as separate part textures, each with a pivot, and can also
 * assemble them or draw the whole as line art. The layout is in em units with the ground point as
 * origin and y up; the drawing code scales it by the style's em and flips it into pixels with y
 * down. Most parts are painted on their own canvas and pass through Finish, which stores the pivot
 * as a fraction, and Place later turns it back into pixels. DrawCreatureLines does not use the
 * textures but repeats the parts' proportions, so a change of shape has to be made in both places.
 */
#include "art/Creature.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "art/Icon.h"
#include "art/Letters.h"
#include "art/Shapes.h"
#include "engine/Log.h"
#include "engine/Mathf.h"

namespace art {
namespace {

using engine::Color;
using engine::Vector2;
using namespace Palette;

constexpr float PI = engine::Mathf::PI;
constexpr float PAD = 3;  // transparent pixels around every part

// Must stay in the same order as NAMES, and each enum value must equal its position here: one
// lookup indexes NAMES by the value, the other pairs the two arrays by index.
constexpr std::array<CreaturePart, 13> ALL = {
    CreaturePart::Body,       CreaturePart::Eye,       CreaturePart::Pupil, CreaturePart::Eyelid,
    CreaturePart::MouthSmile, CreaturePart::MouthOpen, CreaturePart::Arm,   CreaturePart::Foot,
    CreaturePart::Shadow,     CreaturePart::Bubble,    CreaturePart::Heart, CreaturePart::Note,
    CreaturePart::Frame};
constexpr std::array<std::string_view, 13> NAMES = {"body",       "eye",  "pupil", "eyelid", "mouth_smile",
                                                    "mouth_open", "arm",  "foot",  "shadow", "bubble",
                                                    "heart",      "note", "frame"};

// The face's dark lines: never pure black.
constexpr Color FACE_LINE = Color::Hex(0x3B3452);
constexpr Color PUPIL = Color::Hex(0x1F1A2E);
constexpr Color PUPIL_LOW = Color::Hex(0x3E3658);
constexpr Color MOUTH_INSIDE = Color::Hex(0x7E2F45);
constexpr Color TONGUE = Color::Hex(0xFF8FA6);
constexpr Color CHEEK = Color::Hex(0xFF7F9E);

// One shared darkening for body, arms and feet, so their edges match where the parts meet.
Color Outline(const Color& c) {
    return Darken(c, 0.45f);
}

// Rounds up so that nothing is cut off, and never goes below the 1 pixel a canvas needs. A length
// of 40.2 gives 41, which is why the parts take their centre from the finished canvas and not from
// the length they asked for.
int Side(float pixels) {
    return std::max(1, static_cast<int>(std::ceil(pixels)));
}

// Turns a pivot in pixels from the top-left into fractions with y up. On a canvas 100 pixels high,
// a pivot 20 pixels from the top becomes 0.8. The texture name joins the letter and the part name,
// as in "creature-a-eye".
CreatureTexture Finish(const Canvas& c, const CreatureStyle& style, CreaturePart part, Vector2 pivotPixels) {
    std::string name = "creature-" + style.letter + "-" + std::string(CreaturePartName(part));
    return {c.ToTexture(name), {pivotPixels.x / c.width(), 1 - pivotPixels.y / c.height()}};
}

// The glyph's contours one by one, and whether each is a counter (wound against the outer ones).
struct Contour {
    Path path;
    // Relative to the contour with the largest area, which is taken to be an outer one.
    bool counter = false;
};

// Splits the glyph at each MoveTo and sums a signed area per contour with the cross products of
// successive points. The sum is twice the area: a square of side 10 gives 200 or -200 depending on
// its direction. Only the sign and the relative size are used, so the factor does not matter. An
// empty glyph gives an empty list.
std::vector<Contour> Contours(const Path& glyph) {
    std::vector<Contour> out;
    std::vector<float> areas;
    Vector2 start, last;
    float area = 0;
    auto close = [&] {
        if (out.empty() || out.back().path.empty()) return;
        // The edge from the last point back to the start, which the element loop does not add
        // itself.
        area += last.x * start.y - start.x * last.y;
        areas.push_back(area);
    };
    for (const auto& e : glyph.elements()) {
        switch (e.verb) {
            case Path::Verb::MoveTo:
                // A contour's area is only complete when the next one starts, so the previous sum
                // is stored here, before it is reset. areas and out must stay parallel, as they
                // are matched by index below.
                if (!out.empty() && areas.size() < out.size()) close();
                out.push_back({});
                out.back().path.MoveTo(e.points[0].x, e.points[0].y);
                start = last = e.points[0];
                area = 0;
                break;
            case Path::Verb::LineTo:
                // Segments before the first MoveTo have no contour to join and are dropped.
                if (out.empty()) continue;
                out.back().path.LineTo(e.points[0].x, e.points[0].y);
                area += last.x * e.points[0].y - e.points[0].x * last.y;
                last = e.points[0];
                break;
            case Path::Verb::CurveTo:
                if (out.empty()) continue;
                out.back().path.CurveTo(e.points[0].x, e.points[0].y, e.points[1].x, e.points[1].y,
                                        e.points[2].x, e.points[2].y);
                // The control polygon's area has the curve's orientation, near enough to sort
                // outer contours from counters.
                for (const auto& p : e.points) area += last.x * p.y - p.x * last.y, last = p;
                break;
            case Path::Verb::Close:
                if (out.empty()) continue;
                out.back().path.Close();
                break;
        }
    }
    // No MoveTo follows the last contour, so its area is stored here.
    if (!out.empty() && areas.size() < out.size()) close();
    if (out.empty()) return out;
    size_t biggest = 0;
    for (size_t i = 1; i < areas.size(); ++i)
        if (std::fabs(areas[i]) > std::fabs(areas[biggest])) biggest = i;
    // Only a winding opposite to the largest contour makes a counter. Separate pieces wound the
    // same way, such as a dot over a stem, all stay outer contours.
    for (size_t i = 0; i < out.size() && i < areas.size(); ++i)
        out[i].counter = (areas[i] > 0) != (areas[biggest] > 0);
    return out;
}

// --- Body ----------------------------------------------------------------------------------

CreatureTexture DrawBody(const CreatureStyle& style, const CreatureLayout& L) {
    const float em = style.em;
    Font font = Font::Letters(em, FontWeight::Bold);
    Path glyph = GlyphPath(style.letter, font);
    // Only measures the glyph, since the real canvas cannot be sized before the ink box is known.
    // Nothing is painted on it.
    Canvas probe(1, 1);
    probe.AppendPath(glyph);
    Box ink = probe.PathExtents();
    const float outline = L.outline * em;
    const float margin = outline + PAD + 1;
    Canvas c(Side(ink.width + 2 * margin), Side(ink.height + 2 * margin));
    // A glyph without outlines yields a transparent texture that still has a usable pivot.
    if (ink.empty()) return Finish(c, style, CreaturePart::Body, {c.width() * 0.5f, c.height() - margin});
    // Moves the ink box's top-left corner to (margin, margin). From here on, drawing uses the
    // glyph's own coordinates.
    c.Translate(margin - ink.x, margin - ink.y);

    // Layout space (em, ground point, y up) → glyph space of this canvas.
    const float groundY = ink.bottom() + L.bodyLift * em;
    // Layout x = 0 is the middle of the ink, and layout y = bodyLift is its bottom. With em 200
    // and a lift of 0.1, the ground lies 20 pixels below the ink, so gy(0.1) gives the ink's
    // bottom again.
    auto gx = [&](float lx) { return ink.centerX() + lx * em; };
    auto gy = [&](float ly) { return groundY - ly * em; };

    const Color fillTop = Lighten(style.color, 0.16f);
    const Color fillBottom = Darken(style.color, 0.12f);
    const Color tummy = Lighten(style.color, 0.62f);
    std::vector<Contour> contours = Contours(glyph);

    // Counters become a pale tummy; the outline is stroked at twice its width and the letter
    // painted over its inner half, so the line grows outwards (into the tummy too) and never
    // thins the letter.
    for (const auto& contour : contours)
        if (contour.counter) c.FillPath(contour.path, tummy);
    c.StrokePath(glyph, Outline(style.color), {.width = outline * 2});
    // Under the winding rule a counter wound against its outer contour cancels to zero and stays
    // open, so the tummy painted earlier remains visible.
    c.FillPath(glyph, Gradient::Linear({0, ink.y}, {0, ink.bottom()},
                                       {{0, fillTop}, {0.55f, style.color}, {1, fillBottom}}));

    // A soft shine on the upper left and rosy cheeks under the eyes, both kept on the body.
    c.Save();
    c.AppendPath(glyph);
    c.Clip();
    float shineR = std::max(ink.width, ink.height) * 0.55f;
    Vector2 shine{ink.x + ink.width * 0.28f, ink.y + ink.height * 0.12f};
    c.FillAll(Gradient::Radial(shine, shineR,
                               {{0, WithAlpha(Color::white(), 0.34f)}, {1, WithAlpha(Color::white(), 0)}}));
    c.Restore();
    const float r = L.eyeRadius * em;
    for (const auto& contour : contours) {
        if (contour.counter) continue;
        // An outer contour filled alone covers its counters too: cheeks may sit on the tummy.
        c.Save();
        c.AppendPath(contour.path);
        c.Clip();
        for (float side : {-1.0f, 1.0f}) {
            Vector2 eye = side < 0 ? L.eyeLeft : L.eyeRight;
            // Moves the cheek outwards by 0.45 and down by 1.3 eye radii. For a left eye at
            // (-0.12, 0.5) with radius 0.1, the cheek is centred at (-0.165, 0.37).
            Vector2 cheek{gx(eye.x + side * L.eyeRadius * 0.45f), gy(eye.y - L.eyeRadius * 1.3f)};
            c.Save();
            // Translating first makes the cheek's centre the origin, so the scale flattens it in
            // place and does not shift it.
            c.Translate(cheek.x, cheek.y);
            c.Scale(1, 0.62f);
            c.FillCircle(0, 0, r * 0.62f,
                         Gradient::Radial({0, 0}, r * 0.62f,
                                          {{0, WithAlpha(CHEEK, 0.55f)},
                                           {0.6f, WithAlpha(CHEEK, 0.35f)},
                                           {1, WithAlpha(CHEEK, 0)}}));
            c.Restore();
        }
        c.Restore();
    }
    c.NewPath();

    // The bottom centre of the ink, with the translation above added by hand because the pivot is
    // in canvas pixels. DrawCreature relies on this when it places the body at (0, bodyLift).
    Vector2 pivot{margin - ink.x + ink.centerX(), margin - ink.y + ink.bottom()};
    return Finish(c, style, CreaturePart::Body, pivot);
}

// --- Face ----------------------------------------------------------------------------------

float FaceLine(const CreatureLayout& L, float em) {
    return std::max(1.5f, L.outline * em * 0.85f);
}

CreatureTexture DrawEye(const CreatureStyle& style, const CreatureLayout& L) {
    const float r = L.eyeRadius * style.em, line = FaceLine(L, style.em);
    const float half = r + line + PAD;
    Canvas c(Side(half * 2), Side(half * 2));
    const float cx = c.width() * 0.5f, cy = c.height() * 0.5f;
    c.FillCircle(cx, cy, r + line * 0.5f, FACE_LINE);
    c.FillCircle(cx, cy, r - line * 0.5f,
                 Gradient::Linear({0, cy - r}, {0, cy + r},
                                  {{0, Color::white()}, {0.6f, Color::white()}, {1, Color::Hex(0xE3E7F2)}}));
    c.NewPath();
    return Finish(c, style, CreaturePart::Eye, {cx, cy});
}

// The pupil is 0.6 of the eye radius and pivots on its centre, so it can be shifted over the eye.
// With an eye radius of 20 and a line of 3, it can move 18.5 - 12 = 6.5 pixels before it touches
// the ring.
CreatureTexture DrawPupil(const CreatureStyle& style, const CreatureLayout& L) {
    const float pr = L.eyeRadius * style.em * 0.6f;
    const float half = pr + PAD;
    Canvas c(Side(half * 2), Side(half * 2));
    const float cx = c.width() * 0.5f, cy = c.height() * 0.5f;
    c.FillCircle(cx, cy, pr, Gradient::Linear({0, cy - pr}, {0, cy + pr}, PUPIL, PUPIL_LOW));
    c.FillCircle(cx + pr * 0.32f, cy - pr * 0.36f, pr * 0.34f, Color::white());
    c.FillCircle(cx - pr * 0.34f, cy + pr * 0.34f, pr * 0.14f, WithAlpha(Color::white(), 0.85f));
    c.NewPath();
    return Finish(c, style, CreaturePart::Pupil, {cx, cy});
}

// The lid has the same outer radius as the eye's dark disc, so when both share a centre it covers
// the eye together with its ring. Its pivot is the middle of the top edge, unlike the eye's, so
// scaling it vertically about the pivot leaves the top in place.
CreatureTexture DrawEyelid(const CreatureStyle& style, const CreatureLayout& L) {
    const float r = L.eyeRadius * style.em, line = FaceLine(L, style.em);
    const float lid = EyelidRadius(L, style.em);
    const float half = lid + PAD;
    Canvas c(Side(half * 2), Side(half * 2));
    const float cx = c.width() * 0.5f, cy = c.height() * 0.5f;
    c.FillCircle(cx, cy, lid, FACE_LINE);
    c.FillCircle(cx, cy, lid - line,
                 Gradient::Linear({0, cy - lid}, {0, cy + lid}, Lighten(style.color, 0.2f), style.color));
    // The closed eye's lashes: a happy downward curve across the middle.
    Path lash;
    // A quadratic curve goes only half way towards its control point, so the lash dips to about
    // 0.34 r below the centre, not 0.62 r.
    lash.MoveTo(cx - r * 0.68f, cy + r * 0.05f).QuadTo(cx, cy + r * 0.62f, cx + r * 0.68f, cy + r * 0.05f);
    c.StrokePath(lash, FACE_LINE, {.width = line * 1.15f});
    c.NewPath();
    return Finish(c, style, CreaturePart::Eyelid, {cx, cy - lid});
}

// The pivot lies midway between the mouth corners and at their height, not in the middle of the
// texture. DrawOpenMouth uses the same point, so the two mouths can be exchanged without moving
// the corners.
CreatureTexture DrawSmile(const CreatureStyle& style, const CreatureLayout& L) {
    const float w = L.mouthWidth * style.em, line = FaceLine(L, style.em) * 1.1f;
    const float depth = w * 0.42f;
    Canvas c(Side(w + line + 2 * PAD), Side(depth + line + 2 * PAD));
    const float left = PAD + line * 0.5f, top = PAD + line * 0.5f;
    Path smile;
    // The control point is at twice the depth because the curve reaches half of it. A mouth 40
    // wide has a depth of 16.8, which is also the height the canvas allows for.
    smile.MoveTo(left, top).QuadTo(left + w * 0.5f, top + depth * 2, left + w, top);
    c.StrokePath(smile, FACE_LINE, {.width = line});
    c.NewPath();
    return Finish(c, style, CreaturePart::MouthSmile, {left + w * 0.5f, top});
}

CreatureTexture DrawOpenMouth(const CreatureStyle& style, const CreatureLayout& L) {
    const float w = L.mouthWidth * style.em * 0.95f, line = FaceLine(L, style.em);
    const float depth = w * 0.78f;
    Canvas c(Side(w + line + 2 * PAD), Side(depth + line + 2 * PAD));
    const float left = PAD + line * 0.5f, top = PAD + line * 0.5f, cx = left + w * 0.5f;
    Path mouth;
    // The upper lip sags by 0.05 w, half of its control offset. The lower curve reaches three
    // quarters of its control depth, 0.75 × 1.28 = 0.96 of depth, and so stays inside the canvas.
    mouth.MoveTo(left, top)
        .QuadTo(cx, top + w * 0.1f, left + w, top)
        .CurveTo(left + w, top + depth * 1.28f, left, top + depth * 1.28f, left, top)
        .Close();
    c.FillPath(mouth, MOUTH_INSIDE);
    c.Save();
    c.AppendPath(mouth);
    c.Clip();
    c.Save();
    // The flattened tongue reaches to about 0.88 w below the corners while the mouth ends near
    // 0.75 w, so the clip is what gives it its lower edge.
    c.Translate(cx, top + depth * 0.92f);
    c.Scale(1, 0.55f);
    c.FillCircle(0, 0, w * 0.3f, TONGUE);
    c.Restore();
    c.Restore();
    // Stroked last and outside the clip, so the line keeps its full width and covers the edges of
    // the fill and the tongue.
    c.StrokePath(mouth, FACE_LINE, {.width = line, .join = LineJoin::Round});
    c.NewPath();
    return Finish(c, style, CreaturePart::MouthOpen, {cx, top});
}

// --- Limbs ---------------------------------------------------------------------------------

CreatureTexture DrawArm(const CreatureStyle& style, const CreatureLayout& L) {
    const float em = style.em, t = L.armThickness * em, len = L.armLength * em, line = L.outline * em;
    const float hand = t * 0.62f;
    const float halfW = std::max(t * 0.5f, hand) + line + PAD;
    const float top = t * 0.5f + line + PAD;
    Canvas c(Side(halfW * 2), Side(top + len + hand + line + PAD));
    const float cx = c.width() * 0.5f;
    Path arm;
    arm.MoveTo(cx, top).LineTo(cx, top + len);
    const Color skin = Lighten(style.color, 0.05f);
    // Both dark shapes come before both skin shapes. If the arm were finished before the hand, the
    // hand's outline would draw a line across the wrist. With a thickness of 20 and a line of 4,
    // the strokes are 28 and 20 wide, which leaves 4 on each side.
    c.StrokePath(arm, Outline(style.color), {.width = t + line * 2});
    c.FillCircle(cx, top + len, hand + line, Outline(style.color));
    c.StrokePath(arm, skin, {.width = t});
    c.FillCircle(cx, top + len, hand,
                 Gradient::Radial({cx - hand * 0.3f, top + len - hand * 0.3f}, hand * 1.3f,
                                  {{0, Lighten(style.color, 0.25f)}, {1, style.color}}));
    c.NewPath();
    return Finish(c, style, CreaturePart::Arm, {cx, top});
}

// The pivot is the top of the shoe itself, without its outline, so the foot hangs from its layout
// point.
CreatureTexture DrawFoot(const CreatureStyle& style, const CreatureLayout& L) {
    const float em = style.em, fw = L.footWidth * em, fh = L.footHeight * em, line = L.outline * em;
    Canvas c(Side(fw + 2 * (line + PAD)), Side(fh + 2 * (line + PAD)));
    const float cx = c.width() * 0.5f, top = line + PAD, cy = top + fh * 0.5f;
    const Color shoe = Darken(style.color, 0.22f);
    c.Save();
    c.Translate(cx, cy);
    // The outline is a larger ellipse filled underneath. A stroke under this unequal scale would
    // come out with an uneven width.
    c.Scale(fw * 0.5f + line, fh * 0.5f + line);
    c.FillCircle(0, 0, 1, Outline(style.color));
    c.Restore();
    c.Save();
    c.Translate(cx, cy);
    c.Scale(fw * 0.5f, fh * 0.5f);
    // The gradient runs from -1 to 1 because it is given in the scaled space of the unit circle.
    c.FillCircle(0, 0, 1, Gradient::Linear({0, -1}, {0, 1}, Lighten(shoe, 0.18f), Darken(shoe, 0.08f)));
    c.Restore();
    c.Save();
    c.Translate(cx - fw * 0.18f, top + fh * 0.28f);
    c.Scale(fw * 0.16f, fh * 0.12f);
    c.FillCircle(0, 0, 1, WithAlpha(Color::white(), 0.35f));
    c.Restore();
    c.NewPath();
    return Finish(c, style, CreaturePart::Foot, {cx, top});
}

CreatureTexture DrawShadowPart(const CreatureStyle& style, const CreatureLayout& L) {
    // The span between the outer edges of the feet: the distance of their centres plus half a
    // width on either side. Feet at -0.15 and 0.15 with a width of 0.2 span 0.5.
    float feet = (L.footRight.x - L.footLeft.x) + L.footWidth;
    float w = std::max(L.inkWidth, feet) * 1.15f * style.em, h = 0.13f * style.em;
    Canvas c(Side(w + 2 * PAD), Side(h + 2 * PAD));
    DrawBlobShadow(c, c.width() * 0.5f, c.height() * 0.5f, w * 0.5f, h * 0.5f);
    return Finish(c, style, CreaturePart::Shadow, {c.width() * 0.5f, c.height() * 0.5f});
}

// --- Props ---------------------------------------------------------------------------------

CreatureTexture DrawNote(const CreatureStyle& style) {
    // Spread and blur each reach one halo outwards, so the canvas keeps two halos plus the padding
    // on each side. At em 200 the note is 40 and the halo 2.4, which gives a canvas of 56 pixels.
    const float size = 0.2f * style.em, halo = std::max(2.0f, size * 0.06f);
    Canvas c(Side(size + 2 * (halo * 2 + PAD)), Side(size + 2 * (halo * 2 + PAD)));
    const float cx = c.width() * 0.5f, cy = c.height() * 0.5f;
    // With no offset, the white shadow shows evenly all round and becomes a halo.
    c.DrawWithShadow({.offsetX = 0, .offsetY = 0, .blur = halo, .spread = halo, .color = Color::white()},
                     [&](Canvas& layer) {
                         DrawIcon(layer, Icon::Music, cx, cy, size,
                                  Gradient::Linear({0, cy - size * 0.5f}, {0, cy + size * 0.5f},
                                                   Darken(style.color, 0.05f), Darken(style.color, 0.3f)));
                     });
    return Finish(c, style, CreaturePart::Note, {cx, cy});
}

CreatureTexture DrawFrame(const CreatureStyle& style) {
    const float w = 0.42f * style.em, h = 0.34f * style.em, border = 0.045f * style.em;
    const float line = std::max(1.5f, 0.012f * style.em);
    Canvas c(Side(w + 2 * (PAD + line)), Side(h + 2 * (PAD + line)));
    const float x = PAD + line, y = PAD + line;
    const Color gold = Color::Hex(0xF6B93B);
    c.FillPath(Path::RoundedRect(x, y, w, h, border * 0.8f),
               Gradient::Linear({x, y}, {x + w, y + h}, Lighten(gold, 0.3f), Darken(gold, 0.15f)));
    c.StrokePath(Path::RoundedRect(x, y, w, h, border * 0.8f), Darken(gold, 0.45f), {.width = line});
    // The little painting: sky, a sun, a hill and a flower.
    const float ix = x + border, iy = y + border, iw = w - 2 * border, ih = h - 2 * border;
    Path inner = Path::RoundedRect(ix, iy, iw, ih, border * 0.3f);
    c.FillPath(inner, Gradient::Linear({0, iy}, {0, iy + ih}, SKY_TOP, SKY_BOTTOM));
    c.Save();
    // The sun, hill and flower are plain circles cut to the picture. The hill's centre lies below
    // the lower edge, so only its top shows as a curve.
    c.AppendPath(inner);
    c.Clip();
    c.FillCircle(ix + iw * 0.25f, iy + ih * 0.3f, ih * 0.16f, STAR_GOLD);
    c.FillCircle(ix + iw * 0.6f, iy + ih * 1.25f, iw * 0.62f, HILL_FRONT);
    c.FillCircle(ix + iw * 0.72f, iy + ih * 0.62f, ih * 0.09f, BUTTON_RED);
    c.FillCircle(ix + iw * 0.72f, iy + ih * 0.62f, ih * 0.035f, STAR_GOLD);
    c.Restore();
    // Drawn after the Restore, as the clip would cut away the outer half of this line.
    c.StrokePath(inner, Darken(gold, 0.35f), {.width = line * 0.8f});
    c.NewPath();
    return Finish(c, style, CreaturePart::Frame, {c.width() * 0.5f, c.height() * 0.5f});
}

}  // namespace

std::span<const CreaturePart> AllCreatureParts() {
    return ALL;
}

// The enum value is used directly as an index, so `part` must be one of the listed values.
std::string_view CreaturePartName(CreaturePart part) {
    return NAMES[static_cast<size_t>(part)];
}

// The match is exact, including case; an unknown name gives nullopt.
std::optional<CreaturePart> CreaturePartFromName(std::string_view name) {
    for (size_t i = 0; i < NAMES.size(); ++i)
        if (NAMES[i] == name) return ALL[i];
    return std::nullopt;
}

// Equals the outer edge of the ring in DrawEye. Eye radius 0.1, outline 0.02 and em 200 give 20 +
// 1.7 = 21.7.
float EyelidRadius(const CreatureLayout& layout, float em) {
    return layout.eyeRadius * em + FaceLine(layout, em) * 0.5f;
}

// Each call paints the part afresh, so callers that need one twice should keep the result. Bubble
// and heart come from shared shape generators and bypass Finish, so their centre pivot is given
// here. A value outside the enum yields an empty result, which Place skips.
CreatureTexture DrawCreaturePart(const CreatureStyle& style, const CreatureLayout& layout,
                                 CreaturePart part) {
    switch (part) {
        case CreaturePart::Body:
            return DrawBody(style, layout);
        case CreaturePart::Eye:
            return DrawEye(style, layout);
        case CreaturePart::Pupil:
            return DrawPupil(style, layout);
        case CreaturePart::Eyelid:
            return DrawEyelid(style, layout);
        case CreaturePart::MouthSmile:
            return DrawSmile(style, layout);
        case CreaturePart::MouthOpen:
            return DrawOpenMouth(style, layout);
        case CreaturePart::Arm:
            return DrawArm(style, layout);
        case CreaturePart::Foot:
            return DrawFoot(style, layout);
        case CreaturePart::Shadow:
            return DrawShadowPart(style, layout);
        case CreaturePart::Bubble: {
            auto t = BubbleTexture(Side(0.24f * style.em), Lighten(Palette::BUBBLE, 0.1f));
            return {t, {0.5f, 0.5f}};
        }
        case CreaturePart::Heart: {
            auto t = HeartTexture(Side(0.3f * style.em));
            return {t, {0.5f, 0.5f}};
        }
        case CreaturePart::Note:
            return DrawNote(style);
        case CreaturePart::Frame:
            return DrawFrame(style);
    }
    return {};
}

namespace {

// Paints `part` with its pivot at (x, y) canvas pixels, turned `degrees` clockwise on screen.
void Place(Canvas& canvas, const CreatureTexture& part, float x, float y, float degrees = 0,
           bool mirror = false) {
    if (!part.texture) return;
    const float w = static_cast<float>(part.texture->width()), h = static_cast<float>(part.texture->height());
    canvas.Save();
    // The calls apply to the picture in reverse: it is mirrored about its pivot, then turned, then
    // moved. Mirroring therefore does not reverse the angle, and a mirrored arm needs its own
    // negative one.
    canvas.Translate(x, y);
    canvas.Rotate(degrees * engine::Mathf::Deg2Rad);
    if (mirror) canvas.Scale(-1, 1);
    // Undoes the flip made in Finish: a pivot of 0.8 on a texture 100 high puts the top edge 20
    // pixels above the origin.
    canvas.DrawTexture(*part.texture, -part.pivot.x * w, -(1 - part.pivot.y) * h);
    canvas.Restore();
}

}  // namespace

void DrawCreature(Canvas& canvas, float x, float groundY, const CreatureStyle& style,
                  const CreatureLayout& L) {
    const float em = style.em;
    auto px = [&](float lx) { return x + lx * em; };
    auto py = [&](float ly) { return groundY - ly * em; };
    auto part = [&](CreaturePart p) { return DrawCreaturePart(style, L, p); };

    // The order is back to front: the body covers the tops of the feet and arms, and the face goes
    // over the body.
    Place(canvas, part(CreaturePart::Shadow), px(0), py(0));
    auto foot = part(CreaturePart::Foot);
    Place(canvas, foot, px(L.footLeft.x), py(L.footLeft.y));
    Place(canvas, foot, px(L.footRight.x), py(L.footRight.y), 0, true);
    auto arm = part(CreaturePart::Arm);
    // A clockwise turn swings a hanging arm to the left on screen, so 30 points the left arm
    // outwards and -30 the right one.
    Place(canvas, arm, px(L.shoulderLeft.x), py(L.shoulderLeft.y), 30);
    Place(canvas, arm, px(L.shoulderRight.x), py(L.shoulderRight.y), -30, true);
    Place(canvas, part(CreaturePart::Body), px(0), py(L.bodyLift));
    auto eye = part(CreaturePart::Eye);
    auto pupil = part(CreaturePart::Pupil);
    for (Vector2 e : {L.eyeLeft, L.eyeRight}) {
        Place(canvas, eye, px(e.x), py(e.y));
        // Both pupils shift the same way, slightly right and down, so the eyes look in one
        // direction.
        Place(canvas, pupil, px(e.x + L.eyeRadius * 0.08f), py(e.y - L.eyeRadius * 0.05f));
    }
    Place(canvas, part(CreaturePart::MouthSmile), px(L.mouth.x), py(L.mouth.y));
}

}  // namespace art

namespace art {

namespace {

// A part's line: `dark` paints its whole silhouette (which hides what lies under it), then
// `inside` erases all of it but a band of the line's width along its edge.
void Ring(Canvas& canvas, const std::function<void()>& dark, const std::function<void()>& inside) {
    // Erasing also removes whatever was on the canvas under the part, including the lines of
    // earlier parts. Parts must therefore be drawn from back to front, and a picture already on
    // the canvas would get holes; a layer or canvas of its own avoids that.
    canvas.SetBlendMode(BlendMode::Normal);
    dark();
    canvas.SetBlendMode(BlendMode::Erase);
    inside();
    canvas.SetBlendMode(BlendMode::Normal);
}

}  // namespace

// Repeats the placement of DrawCreature with outlines only, leaving the insides open. The line
// width is in pixels, does not grow with em, and is at least 1.
void DrawCreatureLines(Canvas& canvas, float x, float groundY, const CreatureStyle& style,
                       const CreatureLayout& L, engine::Color ink, float lineWidth) {
    const float em = style.em, line = std::max(1.0f, lineWidth);
    const float skin = L.outline * em;  // how far each part's own outline reaches past its shape
    auto px = [&](float lx) { return x + lx * em; };
    auto py = [&](float ly) { return groundY - ly * em; };
    // Save also keeps the blend mode, so the caller gets its own back at the end in spite of the
    // switches made here.
    canvas.Save();
    canvas.NewPath();

    // Feet: ellipses hanging from their points, as DrawFoot draws them.
    const float rx = L.footWidth * em * 0.5f + skin, ry = L.footHeight * em * 0.5f + skin;
    for (Vector2 f : {L.footLeft, L.footRight}) {
        // The layout point is the top of the foot, so the ellipse's centre lies half a foot height
        // below it.
        const float cx = px(f.x), cy = py(f.y) + L.footHeight * em * 0.5f;
        Ring(
            canvas, [&] { canvas.FillPath(Path::Ellipse(cx, cy, rx, ry), ink); },
            [&] {
                // Keeps the radii positive when the line is thicker than the foot; the part is
                // then almost solid. Normally a radius of 20 with a line of 3 leaves 17 to erase.
                canvas.FillPath(Path::Ellipse(cx, cy, std::max(0.5f, rx - line), std::max(0.5f, ry - line)),
                                ink);
            });
    }

    // Arms: a rounded stroke from the shoulder with a round hand, turned out 30° as DrawCreature
    // places them.
    const float t = L.armThickness * em, len = L.armLength * em, hand = t * 0.62f;
    for (int side = 0; side < 2; ++side) {
        const Vector2 s = side == 0 ? L.shoulderLeft : L.shoulderRight;
        canvas.Save();
        canvas.Translate(px(s.x), py(s.y));
        canvas.Rotate((side == 0 ? 30.0f : -30.0f) * engine::Mathf::Deg2Rad);
        Path arm;
        arm.MoveTo(0, 0).LineTo(0, len);
        Ring(
            canvas,
            [&] {
                canvas.StrokePath(arm, ink, {.width = t + skin * 2});
                canvas.FillCircle(0, len, hand + skin, ink);
            },
            [&] {
                // A stroke's width spans both sides, so the line is subtracted twice here but only
                // once from the hand's radius. A dark width of 28 and a line of 3 leave 22.
                // Erasing arm and hand together keeps the wrist free of a line.
                canvas.StrokePath(arm, ink, {.width = std::max(0.5f, t + skin * 2 - line * 2)});
                canvas.FillCircle(0, len, std::max(0.5f, hand + skin - line), ink);
            });
        canvas.Restore();
    }

    // Body: the letter's outline outside its ink and inside its counters, as DrawBody strokes it.
    {
        Font font = Font::Letters(em, FontWeight::Bold);
        Path glyph = GlyphPath(style.letter, font);
        Canvas probe(1, 1);
        probe.AppendPath(glyph);
        const Box inkBox = probe.PathExtents();
        // A glyph without outlines leaves out only the body; limbs and face are still drawn.
        if (!inkBox.empty()) {
            canvas.Save();
            // Puts the bottom centre of the ink at (0, bodyLift), the same point that DrawBody
            // uses as its pivot.
            canvas.Translate(px(0) - inkBox.centerX(), py(L.bodyLift) - inkBox.bottom());
            // Clears limb lines that would show through the counters. This has to come before the
            // stroke, or it would erase the part of the outline that lies inside them.
            canvas.SetBlendMode(BlendMode::Erase);
            for (const auto& contour : Contours(glyph))
                if (contour.counter) canvas.FillPath(contour.path, ink);
            canvas.SetBlendMode(BlendMode::Normal);
            canvas.StrokePath(glyph, ink, {.width = line * 2});
            canvas.SetBlendMode(BlendMode::Erase);
            // Removes the inner half of the double-width stroke and the limb lines behind the
            // letter. The winding rule spares the counters, so their inner line stays.
            canvas.FillPath(glyph, ink);
            canvas.SetBlendMode(BlendMode::Normal);
            canvas.Restore();
        }
    }

    // Face: eyes as rings with a dark pupil (its highlight left open), and the smile.
    const float faceLine = std::max(line * 0.8f, FaceLine(L, em));
    const float r = L.eyeRadius * em, outer = r + FaceLine(L, em) * 0.5f;
    for (Vector2 e : {L.eyeLeft, L.eyeRight}) {
        const float cx = px(e.x), cy = py(e.y);
        Ring(
            canvas, [&] { canvas.FillCircle(cx, cy, outer, ink); },
            [&] { canvas.FillCircle(cx, cy, std::max(0.5f, outer - faceLine), ink); });
        // The pupil's size, shift and highlight use the factors of DrawPupil and DrawCreature, and
        // must change with them.
        const float pr = r * 0.6f;
        const float pcx = px(e.x + L.eyeRadius * 0.08f), pcy = py(e.y - L.eyeRadius * 0.05f);
        canvas.FillCircle(pcx, pcy, pr, ink);
        canvas.SetBlendMode(BlendMode::Erase);
        // The highlight is a hole, not white paint, so whatever the lines are laid over shows
        // through it.
        canvas.FillCircle(pcx + pr * 0.32f, pcy - pr * 0.36f, pr * 0.34f, ink);
        canvas.SetBlendMode(BlendMode::Normal);
    }
    const float w = L.mouthWidth * em, depth = w * 0.42f;
    const float mx = px(L.mouth.x), my = py(L.mouth.y);
    Path smile;
    // The same curve as in DrawSmile, but built around the mouth point, since no pivot is involved
    // here.
    smile.MoveTo(mx - w * 0.5f, my).QuadTo(mx, my + depth * 2, mx + w * 0.5f, my);
    canvas.StrokePath(smile, ink, {.width = faceLine * 1.1f});

    // Restore does not bring back a path, so the smile is dropped here to keep it out of the
    // caller's next Append calls.
    canvas.NewPath();
    canvas.Restore();
}

}  // namespace art
