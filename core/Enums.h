#pragma once
// The enumerations shared across the game. Each is a plain integer enumeration whose values are
// fixed: they are stored, compared against game ids and turned into clip names.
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

    /// Mini-game ids, 1 to 4 everywhere (scene names, saved progress, analytics labels).
    enum class GameIDs : int { Bubbles = 1, Paint = 2, Favorites = 3, Clouds = 4 };

    /// The member's name exactly as declared ("Blow_Bubbles"); clip names are built from it.
    /// A value outside the enumeration gives "None".
    static constexpr std::string_view ToString(CharacterAnimations animation) {
        switch (animation) {
            case CharacterAnimations::None: return "None";
            case CharacterAnimations::Idle: return "Idle";
            case CharacterAnimations::Song: return "Song";
            case CharacterAnimations::Blow_Bubbles: return "Blow_Bubbles";
            case CharacterAnimations::Cloud_Wrong: return "Cloud_Wrong";
            case CharacterAnimations::Frame_Catch: return "Frame_Catch";
            case CharacterAnimations::Frame_Throw: return "Frame_Throw";
            case CharacterAnimations::Heart_Rise: return "Heart_Rise";
            case CharacterAnimations::Jump_Offscreen: return "Jump_Offscreen";
            case CharacterAnimations::Jump_Off_Cloud: return "Jump_Off_Cloud";
            case CharacterAnimations::Run_From_Left: return "Run_From_Left";
            case CharacterAnimations::Run_From_Right: return "Run_From_Right";
            case CharacterAnimations::Wave: return "Wave";
            case CharacterAnimations::Look_At_Stars: return "Look_At_Stars";
        }
        return "None";
    }
};
