#pragma once
// BubblesScene: the authored "Game1_Bubbles" scene — every scene value of the bubbles game in
// one place — with its templates and pictures.
//
// The game's world stands far to the left of the character row (x = WORLD_X), on a layer of
// its own that only the game's camera draws and hits, so no other camera ever shows it. The
// field is laid out for a 1280×800 screen (an orthographic camera 8 units tall, 100 pixels per
// unit): three staggered rows of 5, 4 and 5 bubbles that never touch, however they are nudged
// at the start and however they wobble, with a band at the top kept clear for the game screen's
// buttons. Two small decorative bubbles sit at the ends of the middle row.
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
