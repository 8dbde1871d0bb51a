#pragma once
// Where a letter creature's parts go: measured from the letter's own ink (Andika Bold), so the
// 26 faces are found rather than placed by hand.
//
// The face sits where the letter has the most room: the centre of the largest circle that fits
// inside the letter's solid shape (counters filled, small notches closed, the largest piece only,
// so the dot of "i" and "j" is not a head), nudged upwards when several places are about as
// roomy. Arms hang from the sides of the x-height band; feet stand under the lowest ink.
//
// Every length is a fraction of the font size (em), every point is relative to the creature's
// ground point (the middle of its ink, on the ground under its feet) with y growing UPWARDS, so a
// caller multiplies by its em size in pixels or world units and is done.
#include <optional>
#include <string_view>

#include "engine/Vector2.h"

namespace art {

struct CreatureLayout {
    // --- Body ---------------------------------------------------------------------------------
    /// Size of the letter's ink box.
    float inkWidth = 0, inkHeight = 0;
    /// Height of the ink's bottom above the ground: the feet lift the body this much.
    float bodyLift = 0;
    /// The body's outline width (about 3 % of the ink height).
    float outline = 0;
    /// Ink box corner (left, top) relative to the ground point, y up: top = bodyLift + inkHeight.
    float inkLeft = 0;
    /// The letter's baseline relative to the ground point (below the ink's bottom for letters
    /// without a descender it equals bodyLift; above it for g, j, p, q, y).
    float baseline = 0;

    // --- Face -----------------------------------------------------------------------------------
    /// Centre of the largest inscribed circle, and its radius.
    engine::Vector2 face;
    float faceRoom = 0;
    engine::Vector2 eyeLeft, eyeRight;
    float eyeRadius = 0;
    /// Centre of the mouth's top edge.
    engine::Vector2 mouth;
    float mouthWidth = 0;

    // --- Limbs ----------------------------------------------------------------------------------
    /// Shoulders: where the arms join the body's left and right edges.
    engine::Vector2 shoulderLeft, shoulderRight;
    float armLength = 0, armThickness = 0;
    /// Centres of the feet's tops (the feet stand on the ground, y = 0 is their soles).
    engine::Vector2 footLeft, footRight;
    float footWidth = 0, footHeight = 0;

    /// Highest point of the creature (the ink's top), for placing things above the head.
    float top() const { return bodyLift + inkHeight; }
};

/// The layout of the lower-case `letter` (one UTF-8 grapheme) in Andika Bold; nullopt when the
/// text has no ink (empty, a space). Deterministic; measured on a small raster, so it costs a
/// few milliseconds and callers that need it often keep it.
std::optional<CreatureLayout> ComputeCreatureLayout(std::string_view letter);

}  // namespace art
