#pragma once
// A letter creature's parts, each drawn as its own texture so animation can move them: the
// lower-case letter grown into a body (its colour with a gentle vertical gradient, a darker
// outline, pale counters as a tummy, rosy cheeks), big eyes (white sclera, dark pupil with a
// highlight), an eyelid that closes over the eye, a smile and an open singing mouth, short
// rounded arms and feet, a blob shadow, and the props its animations use.
//
// Every part comes with its pivot: the point of the texture that sits on the part's origin
// (normalised, (0, 0) bottom-left, (1, 1) top-right, as sprites take it). Where each part goes
// is the CreatureLayout's business; sizes follow `em`, so a layout point p lies p × em pixels from
// the ground point in any of these textures' space.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "art/Canvas.h"
#include "art/CreatureLayout.h"
#include "art/Palette.h"

namespace art {

enum class CreaturePart {
    Body,        ///< pivot: the middle of the ink's bottom edge
    Eye,         ///< white of the eye; pivot: its centre
    Pupil,       ///< pupil with highlight dots; pivot: its centre
    Eyelid,      ///< the lid, closed; pivot: its top, so scaling y from 0 to 1 closes it
    MouthSmile,  ///< closed smile; pivot: the middle of its top edge
    MouthOpen,   ///< open singing mouth with tongue; pivot: the middle of its top edge
    Arm,         ///< the left arm hanging down; pivot: the shoulder (mirror it for the right)
    Foot,        ///< pivot: the middle of its top edge
    Shadow,      ///< soft blob; pivot: its centre
    Bubble,      ///< soap bubble prop; pivot: its centre
    Heart,       ///< heart prop; pivot: its centre
    Note,        ///< music note prop in the creature's colour, white halo; pivot: its centre
    Frame,       ///< picture frame prop holding a little painting; pivot: its centre
};

/// Every part, in declaration order.
std::span<const CreaturePart> AllCreatureParts();
/// Lower-case resource name ("body", "eye", "pupil", "eyelid", "mouth_smile", "mouth_open", "arm",
/// "foot", "shadow", "bubble", "heart", "note", "frame").
std::string_view CreaturePartName(CreaturePart part);
std::optional<CreaturePart> CreaturePartFromName(std::string_view name);

struct CreatureStyle {
    std::string letter = "a";
    engine::Color color = Palette::BUTTON_BLUE;
    float em = 480;  ///< font size of the body letter, pixels
};

struct CreatureTexture {
    engine::TexturePtr texture;
    /// Normalised within the texture, (0, 0) bottom-left.
    engine::Vector2 pivot{0.5f, 0.5f};
};

/// Draws one part. Textures have a transparent margin of at least two pixels all round.
CreatureTexture DrawCreaturePart(const CreatureStyle& style, const CreatureLayout& layout, CreaturePart part);

/// Radius of the eyelid in pixels at `em`: its pivot (its top) lies this far above the eye's
/// centre.
float EyelidRadius(const CreatureLayout& layout, float em);

/// The creature at rest, its ground point at (x, groundY) canvas pixels, at style.em pixels per
/// em (contact sheets and pictures of the row).
void DrawCreature(Canvas& canvas, float x, float groundY, const CreatureStyle& style,
                  const CreatureLayout& layout);

/// The same creature as DrawCreature at the same place, as a colouring-book line drawing: clear
/// `ink` lines of `lineWidth` pixels round the body (its counters too), the arms and hands, the
/// feet, the eyes and the smile, with the lines of a part hidden where a part drawn over it
/// covers it; nothing is filled but the pupils. Everything already on `canvas` that the creature
/// covers is erased first, so lines drawn behind it (a horizon) stop at its edge.
void DrawCreatureLines(Canvas& canvas, float x, float groundY, const CreatureStyle& style,
                       const CreatureLayout& layout, engine::Color ink, float lineWidth);

}  // namespace art
