#pragma once
// Vector icons a pre-reader understands, drawn in one colour (white on the candy buttons).
// Holes (the dice pips, the door, the keyhole, the film's sprockets) are cut out, so whatever
// is beneath shows through.
#include <optional>
#include <span>
#include <string_view>

#include "art/Canvas.h"

namespace art {

enum class Icon {
    Play,          ///< ▶ start
    Music,         ///< beamed notes: song mode
    Home,          ///< a house
    Back,          ///< a curved arrow turning back
    Dice,          ///< random
    ChevronLeft,   ///< big arrow left
    ChevronRight,  ///< big arrow right
    Parent,        ///< a padlock: the grown-ups' area
    Star,
    Heart,
    Close,  ///< ×
    Tick,   ///< ✓
    Film,   ///< a film frame with a play mark: trailers
};

/// Every icon, in declaration order.
std::span<const Icon> AllIcons();
/// Lower-case resource name ("play", "music", "home", "back", "dice", "left", "right", "parent",
/// "star", "heart", "close", "tick", "film").
std::string_view IconName(Icon icon);
std::optional<Icon> IconFromName(std::string_view name);

/// Draws `icon` centred on (cx, cy) inside a square of `size` pixels (user space).
void DrawIcon(Canvas& canvas, Icon icon, float cx, float cy, float size, const Paint& paint);

}  // namespace art
