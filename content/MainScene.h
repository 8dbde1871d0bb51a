#pragma once
// MainScene: the authored main scene "main" — every scene value of the application manager, the
// camera, the character row, the rising letter, the template loader and the UI — and the
// templates only this scene uses (the rising letters and the song-mode signpost).
//
// World layout (world units; the orthographic camera the characters are made for, of size
// CAMERA_SIZE: 8 units tall, 12.8 wide on a 1280×800 screen, 100 pixels per unit):
//   - The camera's home (the title screen) is x = 0; the row starts at ROW_X: character i
//     stands at x = ROW_X + 7 × i, y = 0 (the ground line), so the camera frames it at
//     characterStartPos.x + 7 × i with characterStartPos = (ROW_X, CAMERA_Y, CAMERA_Z).
//   - The mini-games come down from above: the main camera climbs to CameraVerticalOffset while
//     the game's own camera slides from GameStartOffsetY to 0.
//   - Behind: a sky, a band of clouds and three hill layers that follow the camera by shares of
//     its movement (parallax) and repeat sideways, and a meadow ground below the front hills.
// UI: one overlay canvas laid out for 1280×800 (title screen, game screen, loading wheel) and a
// second one above it that receives the parents pop-up.
#include <string>
#include <vector>

#include "content/characters/CharacterTemplates.h"
#include "core/GameTransitionData.h"
#include "engine/Vector3.h"

class MainScene {
public:
    static inline const std::string NAME = "main";
    /// The title's first picture, shown while "main" is made: the main scene's sky, clouds and
    /// hills seen from the camera's home, nothing else (a window loads it first; "main" replaces
    /// it).
    static inline const std::string BACKDROP_NAME = "main_backdrop";
    /// Threads (besides the calling one) that draw the characters while the scene is prepared.
    static constexpr unsigned PREPARE_THREADS = 3;

    // --- World layout --------------------------------------------------------------------------
    static constexpr float ROW_X = 10;
    static constexpr float CHARACTER_OFFSET = 7;
    /// The ground (where the characters' feet are) is y = 0.
    static constexpr float CAMERA_Y = CharacterTemplates::CAMERA_HEIGHT_ABOVE_GROUND;
    static constexpr float CAMERA_Z = -10;
    static constexpr float CAMERA_SIZE = CharacterTemplates::CAMERA_ORTHOGRAPHIC_SIZE;
    static engine::Vector3 CharacterStartPos() { return {ROW_X, CAMERA_Y, CAMERA_Z}; }

    // --- Touch ---------------------------------------------------------------------------------
    /// Pixels a finger travels before a touch on the row is a swipe (and within which a release
    /// on the selected character is a tap), on a screen whose shorter side is
    /// SWIPE_REFERENCE_SHORT_SIDE; in proportion on others.
    static constexpr float SWIPE_DISTANCE = 70;
    static constexpr float SWIPE_REFERENCE_SHORT_SIDE = 800;

    // --- Resource paths --------------------------------------------------------------------------
    /// The rising letters: one inactive child per letter, named by it.
    static inline const std::string LETTERS_TEMPLATE = "Prefabs/RisingLetters";
    /// The signpost shown at the start of the row in song mode.
    static inline const std::string SIGNPOST_TEMPLATE = "Prefabs/Signpost";
    /// Built by the parents area and the trailers; the paths are this scene's values.
    static inline const std::string PARENTS_TEMPLATE = "Prefabs/ParentsScreen";
    static inline const std::string VIDEO_TRAILER_TEMPLATE = "Prefabs/VideoTrailerTallywick";
    static inline const std::string CHARACTERS_FOLDER = CharacterTemplates::FOLDER;

    /// Store pages of the sibling series (no document carries them).
    static inline const std::string TALLYWICK_IOS = "https://apps.apple.com/app/id0000000001";
    static inline const std::string TALLYWICK_ANDROID =
        "https://play.google.com/store/apps/details?id=com.glimmerkin.tallywick";

    // --- Cues --------------------------------------------------------------------------------------
    static inline const std::string CUE_POP = "pop";
    static inline const std::string CUE_WHOOSH = "whoosh";
    static inline const std::string CUE_PAN = "camera_pan";
    static inline const std::string CUE_MENU_INTRO = "menu_intro";
    static inline const std::string CUE_ITEM_APPEAR = "item_appear";
    static inline const std::string CUE_MENU_PLAY = "menu_play";
    static inline const std::string CUE_MENU_SING = "menu_sing";
    static inline const std::string CUE_SONG_INTRO = "songmode_intro";
    static inline const std::string CUE_SONG_OUTRO = "songmode_outro";

    /// Registers the scene and its two templates (the pictures come from MainArt).
    static void Register();
    /// Worker thread: draws the scene's pictures and prepares the character templates.
    static void Prepare();
    /// Main thread, inside the scene's build.
    static void Build();
    /// The backdrop's pictures and objects.
    static void PrepareBackdrop();
    static void BuildBackdrop();

    /// The four mini-games' transitions, by game id − 1.
    static std::vector<GameTransitionData> TransitionData();
};
