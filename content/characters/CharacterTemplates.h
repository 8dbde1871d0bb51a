#pragma once
// The 26 letter characters as templates: "Prefabs/Characters/a" … "Prefabs/Characters/z".
//
// Each builds a complete character (the rig of CharacterRig) whose root is named by its letter
// and carries, with their scene values set:
//   - engine::Animation: the body's clip player, with every clip of CharacterClips named
//     "<letter>@<animation>" and the durations' lengths;
//   - BoxCollider2D covering the body and its eyes, off until the character is selected;
//   - Body (gameUIPrefab, gameUIPos above the head), BodyAnimation (the body player, the bubble
//     and song props, the durations with the letter's song length), BodyInteraction;
// and below it the sprites (Default sorting layer, orders below), the shadow with KeepUnder
// following the rig's pivot, the eyes with CharacterEyes, and the two props, hidden. Every
// object is on the "Characters" layer, which the camera's ray tests look at. The templates carry
// no CharacterPParticles or CharacterGamesComplete: no clip of ours calls their methods (clip
// events could, by name).
//
// The row turns each instance 180° about y; the rig inside turns back (CharacterRig).
//
// Size: one em of the letter is CharacterArt::EM_UNITS (4.8) world units, so an x-height letter
// stands about 2.8 units tall and a tall one (b, d, h, k, l) about 3.9, and the widest (m, w)
// are about 4.5 units across. They are made for an orthographic camera of size
// CAMERA_ORTHOGRAPHIC_SIZE (8 units tall, 12.8 wide at 1280×800) with the ground
// CAMERA_HEIGHT_ABOVE_GROUND below its centre: the chosen character and its game buttons above
// it fill the middle, and the neighbours 7 units away peek in at both edges.
#include <string>

#include "engine/Vector2.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class CharacterTemplates {
public:
    static inline const std::string FOLDER = "Prefabs/Characters/";
    /// The game-selection display the Body creates; used when registered. It sits alone in its
    /// folder so that it can be looked for without loading anything else.
    static inline const std::string GAME_SELECT_FOLDER = "Prefabs/GameSelect";
    static inline const std::string GAME_SELECT_PATH = "Prefabs/GameSelect/GameSelectUI";
    static inline const std::string LAYER = "Characters";

    // --- The camera the characters are sized for ---------------------------------------------
    static constexpr float CAMERA_ORTHOGRAPHIC_SIZE = 4;
    /// The camera's y over the ground (the ground sits 1.6 units above the bottom edge).
    static constexpr float CAMERA_HEIGHT_ABOVE_GROUND = 2.4f;

    // --- Sorting orders within a character (Default sorting layer) ---------------------------
    static constexpr int ORDER_SHADOW = 0;
    static constexpr int ORDER_FEET = 1;
    static constexpr int ORDER_ARMS = 2;
    static constexpr int ORDER_BODY = 3;
    static constexpr int ORDER_EYES = 5;
    static constexpr int ORDER_PUPILS = 6;
    static constexpr int ORDER_MOUTH = 6;
    static constexpr int ORDER_LIDS = 7;
    static constexpr int ORDER_PROPS = 8;
    static constexpr int ORDER_HEART = 9;

    /// World units between the top of the head and the game-selection display.
    static constexpr float GAME_UI_ABOVE_HEAD = 0.7f;
    /// KeepUnder: the shadow is full size on the ground and shrinks by 1/16 per unit of height,
    /// so it is still there (a quarter) at the top of the jump off screen.
    static constexpr float SHADOW_BASE_SIZE = 16;

    /// Registers the pictures' provider and the 26 templates.
    static void RegisterAll();
    /// Registers one letter's template at FOLDER + letter.
    static void Register(const std::string& letter);
    /// The path of a letter's template.
    static std::string PathOf(const std::string& letter) { return FOLDER + letter; }

    /// Builds the character of `letter` under `parent` (null: a root of the scene being built).
    /// A letter without a glyph builds nothing and logs an error naming its template.
    static engine::GameObject* Build(const std::string& letter, engine::Transform* parent);
    /// Just the figure (the rig with its sprites, eyes, shadow and props, and a clip player whose
    /// clips are named after `rootName`), without the row's components: for other templates of
    /// the same letter (the clouds game's characters use "character_" + letter).
    /// A letter's figure at full size, world units: the width of its letter, arms and feet, and
    /// the height of its head top over the ground. (0, 0) for a letter without a glyph.
    static engine::Vector2 FigureSize(const std::string& letter);
    static engine::GameObject* BuildFigure(const std::string& letter, const std::string& rootName,
                                           engine::Transform* parent);
};
