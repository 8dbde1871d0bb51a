#pragma once
// CloudsScene: the authored "Game4_Clouds" scene — every scene value of the clouds game in one
// place — with its pictures (CloudsArt) and the clouds game's characters
// (CloudCharacterTemplates).
//
// The game's world stands far to the left of the character row and of the other games
// (x = WORLD_X), on a layer of its own that only the game's camera draws and hits, drawn over the
// sky the main camera has climbed into. Three rounds stand one above the other, the game's
// cameraRoundSpacing apart (7.7 on a 1280 × 800 screen; CloudsLayout keeps a round out of the
// view of another on other screens); far puffs drift past, slower than the camera, so the climb
// between rounds reads as a climb.
//
// Hierarchy (object names are what scripts look for):
//   Game4_Clouds           GameRoot
//     EventSystem          EventSystem
//     CloudsWorld          GameClouds, CloudsLayout (the game's world, at WORLD_X)
//       GameCamera         Camera (orthographic, over the main camera), PhysicsRaycaster
//         CongratsParticles  ParticleSystem, CongratulationStarParticles (inactive until won)
//       Sky                ParallaxLayer: FarPuff_01 … (far clouds)
//       Round1 … Round3    CloudRound (bottom first)
//         Cloud1 … Cloud3  BoxCollider2D, Cloud; Init renames them "Cloud2_p" (its letter) and
//                          the right one "Cloud3_a_True", so "Cloud*_True" is the right cloud of
//                          the round in play
//           Normal, Glow, Dark, Letter     the cloud's pictures
//           Rainbow, Lightning             SpriteRenderer, Animation, Animator
//           character_<letter>             the character, while the cloud is chosen
#include <string>

#include "core/GameTransitionData.h"

namespace engine {
class Transform;
}
class GameClouds;

class CloudsScene {
public:
    static inline const std::string SCENE = "Game4_Clouds";
    static inline const std::string LAYER_NAME = "Clouds";

    /// World x of the game's world and its camera.
    static constexpr float WORLD_X = -4000;
    static constexpr int ROUNDS = 3;
    static constexpr int CLOUDS_PER_ROUND = 3;

    /// Cues of the clouds game.
    static inline const std::string SOUND_START = "clouds_jump";
    static inline const std::string SOUND_CORRECT = "clouds_correct";
    static inline const std::string SOUND_WRONG = "clouds_wrong";
    static inline const std::string SOUND_LEVEL_UP = "clouds_level_up";
    static inline const std::string SOUND_GAME_END = "game_end";

    /// Registers the scene, its pictures and the 26 clouds game characters.
    static void Register();
    /// The layer of the game's objects (named LAYER_NAME on the first free layer from 9 on).
    static int Layer();
    /// The way in and out: the character jumps up out of the row, the main camera follows it up
    /// into the sky while the game's camera rises onto the first round from below.
    static GameTransitionData TransitionData();

    /// The game's objects without the host root, under `parent` (null: roots of the scene being
    /// built). Call inside a build scope; returns the game.
    static GameClouds* BuildGame(engine::Transform* parent);
    /// The whole scene: BuildGame under a GameRoot.
    static void Build();
};

/// The content registration's entry: CloudsScene::Register().
void RegisterCloudsScene();
