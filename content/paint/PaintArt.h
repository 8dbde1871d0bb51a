#pragma once
// PaintArt: the paint game's pictures, drawn by the art toolkit and served through
// engine::Resources.
//
//   "Textures/paint_images/glimcolour_<letter>"   the letter's creature in full colour, standing on
//                                                 a soft meadow under a pale sky, so every stroke
//                                                 of the child's finger shows colour;
//   "Textures/paint_images/glimoutline_<letter>"  the same picture as a colouring-book line drawing
//                                                 (clear dark lines, nothing filled but the pupils;
//                                                 the rest transparent), to lie over the colour;
//   "Art/Paint/Paper", "Art/Paint/Frame"          the white paper behind the picture (a small
//                                                 picture of its one colour, drawn enlarged) and the
//                                                 wooden frame round it (its window transparent);
//   "Art/Paint/Brush"                             the soft round stamp (only its alpha is used);
//   "Art/Paint/Star"                              the celebration's star.
//
// Both pictures of a letter are PICTURE_WIDTH × PICTURE_HEIGHT pixels with the creature at the
// same place, so the canvas that masks the colour lines up with the outline pixel for pixel.
// BodyRect gives the box of the letter's body in those pixels (origin bottom-left): the target
// rectangle the data document's "paint" entry for the letter holds.
#include <string>
#include <string_view>

#include "engine/Rect.h"

class PaintArt {
public:
    static constexpr int PICTURE_WIDTH = 1024;
    static constexpr int PICTURE_HEIGHT = 768;
    /// Pixels kept clear between the creature and the picture's edges.
    static constexpr float PICTURE_MARGIN = 48;
    /// Frame border width and paper, pixels beyond the picture on every side.
    static constexpr int FRAME_BORDER = 56;
    /// The paper is one flat colour: its picture is this many times smaller than the picture
    /// each way and drawn enlarged.
    static constexpr int PAPER_SHRINK = 16;
    /// The soft brush's size across, pixels; fully covering out to BRUSH_CORE of its radius.
    static constexpr int BRUSH_PIXELS = 96;
    static constexpr float BRUSH_CORE = 0.55f;

    static inline const std::string COLOUR_PREFIX = "Textures/paint_images/glimcolour_";
    static inline const std::string OUTLINE_PREFIX = "Textures/paint_images/glimoutline_";
    static inline const std::string PREFIX = "Art/Paint/";
    static inline const std::string PAPER = PREFIX + "Paper";
    static inline const std::string FRAME = PREFIX + "Frame";
    static inline const std::string BRUSH = PREFIX + "Brush";
    static inline const std::string STAR = PREFIX + "Star";

    static std::string ColourPath(std::string_view letter) { return COLOUR_PREFIX + std::string(letter); }
    static std::string OutlinePath(std::string_view letter) { return OUTLINE_PREFIX + std::string(letter); }

    /// Where the creature of `letter` stands in its pictures: its ground point (pixels, y down
    /// from the top) and its size (pixels per em). Unknown letters give a zero em.
    struct Placement {
        float x = 0, groundY = 0, em = 0;
    };
    static Placement Place(std::string_view letter);
    /// The box of the letter's body ink in picture pixels, origin bottom-left, in whole pixels;
    /// empty for an unknown letter.
    static engine::Rect BodyRect(std::string_view letter);

    /// Registers the providers (process-wide; registering again replaces them).
    static void Register();
    /// Draws the pictures of `letter` and the shared ones into the current engine's cache; any
    /// thread (scene prepare).
    static void Warm(std::string_view letter);
};
