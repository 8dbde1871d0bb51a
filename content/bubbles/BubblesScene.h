#pragma once
// BubblesScene: the authored "Game1_Bubbles" scene — every scene value of the bubbles game in
// one place — with its templates and pictures.
//
// The game's world stands far to the left of the character row (x = WORLD_X), on a layer of
// its own that only the game's camera draws and hits, so no other camera ever shows it. The
// field is laid out for the screen the scene is built on (an orthographic camera 8 units tall,
// as wide as the screen's shape makes it, 21:9 to 9:16): rows of bubbles that never touch,
// however they are nudged at the start and however they wobble, all inside the view and none
// under the game screen's back button; smaller bubbles where the view is narrow. Two small
// decorative bubbles take two free places; a tap makes one wobble and boop.
//
// Hierarchy (object names are what scripts look for):
//   Game1_Bubbles           GameRoot
//     GameCamera            Camera (orthographic, over the main camera), PhysicsRaycaster
//     EventSystem           EventSystem
//     Bubbles               GameBubbles
//       Bubble_01 … _14     SpriteRenderer, BubbleShowLetter, BoxCollider2D, Wobble, Bubble;
//                           Init renames the bubbles taking part "Bubble_07 b" (its letter)
//         Star              the reward star (first child)
//     AnimatedBubbles       AnimatedBubble_L, AnimatedBubble_R
//     CongratsParticles     ParticleSystem, CongratulationStarParticles (inactive until won)
#include <string>
#include <vector>

#include "core/GameTransitionData.h"
#include "engine/Vector3.h"

namespace engine {
class Transform;
}
class Bubble;
class GameBubbles;

class BubblesScene {
public:
    static inline const std::string SCENE = "Game1_Bubbles";
    static inline const std::string LETTER_SET = "Prefabs/Bubbles/BubbleLetters";
    static inline const std::string POP_PARTICLES = "Prefabs/Bubbles/BubblePopParticles";
    static inline const std::string LAYER_NAME = "Bubbles";

    /// World x of the game's world and its camera.
    static constexpr float WORLD_X = -1000;
    /// Half the height of the game camera's view, world units.
    static constexpr float CAMERA_SIZE = 4;
    /// Bubble size across at scale 1, world units.
    static constexpr float BUBBLE_DIAMETER = 1.65f;
    /// The scene's choice: 12 of the 14 bubbles play, 7 carrying the game's letter.
    static constexpr int NUM_BUBBLES = 12;
    static constexpr int NUM_CORRECT_BUBBLES = 7;

    /// Cues of the bubbles game.
    static inline const std::string SOUND_POP = "bubble_pop";
    static inline const std::string SOUND_CORRECT = "bubble_correct";
    static inline const std::string SOUND_WRONG = "bubble_wrong";
    static inline const std::string SOUND_GAME_END = "game_end";

    /// Bubbles in a scene, and the decorations' share of a bubble's size.
    static constexpr int BUBBLE_COUNT = 14;
    /// Reference pixels from the top-left corner to the far side of the game screen's back
    /// button (100 across with its shadow, centred 84 from the edges).
    static constexpr float BACK_BUTTON_REACH = 150;

    /// Where the field's bubbles and the two decorations stand for a screen, and the bubbles'
    /// scale: the layout with the biggest bubbles (up to their full size) among rows of equal
    /// cells, plain or staggered, that keeps each bubble at its fullest wobble and farthest nudge
    /// inside its cell, inside the view and clear of the back button's corner. World units,
    /// from the middle of the game camera's view.
    struct Field {
        std::vector<engine::Vector3> bubbles;
        std::vector<engine::Vector3> decorations;
        float scale = 1;
    };
    static Field LayOut(int screenWidth, int screenHeight);

    /// Registers the scene, its templates and pictures, and the letters' sound-group templates.
    static void Register();
    /// The layer of the game's objects (named LAYER_NAME on the first free layer from 9 on).
    static int Layer();
    /// The way in and out for the transition manager's entry of game 1: the main camera rises
    /// 10 units while the game's camera slides up from 10 units below the field.
    static GameTransitionData TransitionData();

    /// The game's objects without the host root, under `parent` (null: roots of the scene being
    /// built). Call inside a build scope; returns the game.
    static GameBubbles* BuildGame(engine::Transform* parent);
    /// One bubble of the field, "Bubble_01" for index 0, at `localPosition` under `parent`, with
    /// its star; it shows letters from LETTER_SET and bursts into POP_PARTICLES. Call inside a
    /// build scope.
    static Bubble* BuildBubble(int index, engine::Vector3 localPosition, engine::Transform* parent);
    /// The whole scene: BuildGame under a GameRoot.
    static void Build();
};

/// The content registration's entry: BubblesScene::Register().
void RegisterBubblesScene();
