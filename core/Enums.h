#pragma once
// The enumerations shared across the game. Each is a plain integer enumeration whose values are
// fixed: they are stored, compared against game ids and turned into clip names.
#include <iterator>
#include <string_view>

struct Enums {
    /// A step along the character row: Right is the next letter, Left the previous one.
    enum class Direction : int { None = 0, Right = 1, Left = 2, Up = 3, Down = 4 };

    /// A character's animations. The member names are also the animation clip names (see ToString).
    enum class CharacterAnimations : int {
        None = 0,
        Idle = 1,
        Song = 2,
        Blow_Bubbles = 3,
        Cloud_Wrong = 4,
        Frame_Catch = 5,
        Frame_Throw = 6,
        Heart_Rise = 7,
        Jump_Offscreen = 8,
        Jump_Off_Cloud = 9,
        Run_From_Left = 10,
        Run_From_Right = 11,
        Wave = 12,
        Look_At_Stars = 13,
    };

    enum class GameTransitionDirection : int { None = 0, In = 1, Out = 2 };

    /// Owned by the application manager, which alone changes it.
    enum class GameState : int { None = 0, Menus = 1, Song = 2, Interactive = 3, SubGame = 4 };

    /// Mini-game ids, 1, 2, … as MiniGameTable lists them (scene names, saved progress,
    /// analytics labels).
    enum class GameIDs : int { Bubbles = 1, Paint = 2, Favorites = 3, Clouds = 4 };

    /// The member's name exactly as declared ("Blow_Bubbles"); clip names are built from it.
    /// A value outside the enumeration gives "None".
    static constexpr std::string_view ToString(CharacterAnimations animation) {
        // Indexed by value; the members run 0..13 without gaps.
        constexpr std::string_view NAMES[] = {
            "None",          "Idle",           "Song",       "Blow_Bubbles",   "Cloud_Wrong",
            "Frame_Catch",   "Frame_Throw",    "Heart_Rise", "Jump_Offscreen", "Jump_Off_Cloud",
            "Run_From_Left", "Run_From_Right", "Wave",       "Look_At_Stars",
        };
        const auto index = static_cast<int>(animation);
        return index >= 0 && index < static_cast<int>(std::size(NAMES)) ? NAMES[index] : NAMES[0];
    }
};
