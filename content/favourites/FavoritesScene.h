#pragma once
// FavoritesScene: the authored "Game3_Favorites" scene — every scene value of the favourites game
// in one place — with its item templates "Prefabs/Favorites/fav-<type>" and pictures.
//
// The game's world stands far to the left of the character row and of the bubbles game
// (x = WORLD_X), on a layer of its own that only the game's camera draws and hits. It is drawn
// over the sky the main camera has climbed into. FavoritesLayout places the heart and the five
// spawn points for the window's shape; the letters' favourite things come from the data document
// (FavoritesData).
//
// Hierarchy (object names are what scripts look for):
//   Game3_Favorites        GameRoot
//     GameCamera           Camera (orthographic, over the main camera), PhysicsRaycaster
//     EventSystem          EventSystem
//     Favorites            GameFavorites, FavoritesLayout
//       Spawns
//         Spawn_1 … _5     FavoriteItemSpawn; Init puts one item under each:
//           fav-<type>     SpriteRenderer, BoxCollider2D, RandomMovement, DragItem
//       Heart              SpriteRenderer, TargetSlots
//         Slot_1 … _3      where placed items rest
//       DragTarget         BoxCollider2D, DragTarget: the drop area, in front of the heart
//       DragParticles      ParticleSystem, DragParticlesController: sparkles under the finger
//       CongratsParticles  ParticleSystem, CongratulationStarParticles (inactive until won)
#include <string>

#include "core/GameTransitionData.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class FavoritesData;
class GameFavorites;

class FavoritesScene {
public:
    static inline const std::string SCENE = "Game3_Favorites";
    static inline const std::string LAYER_NAME = "Favorites";
    static inline const std::string TEMPLATE_FOLDER = "Prefabs/Favorites/";
    /// Item templates are named with this prefix, a hyphen and the type: "fav-ball".
    static inline const std::string ITEM_PREFIX = "fav";

    /// World x of the game's world and its camera.
    static constexpr float WORLD_X = -2000;
    /// Sizes across, world units: an item's picture (halo included) and its tap area; the
    /// heart's picture (glow included) at scale 1; the drop area over it.
    static constexpr float ITEM_SIZE = 2.0f;
    static constexpr float ITEM_TAP_SIZE = 1.7f;
    static constexpr float HEART_SIZE = 3.3f;
    static constexpr float DROP_AREA_WIDTH = 2.9f;
    static constexpr float DROP_AREA_HEIGHT = 2.6f;

    /// Cues of the favourites game.
    static inline const std::string SOUND_HEART_RISE = "fav_heart_rise";
    static inline const std::string SOUND_ITEM_APPEAR = "fav_item_appear";
    static inline const std::string SOUND_ITEM_CORRECT = "fav_item_correct";
    static inline const std::string SOUND_ITEM_WRONG = "fav_item_wrong";
    static inline const std::string SOUND_ITEM_PRESS = "fav_item_press";
    static inline const std::string SOUND_GAME_END = "game_end";

    /// "fav-ball".
    static std::string ItemName(const std::string& type) { return ITEM_PREFIX + "-" + type; }
    /// "Prefabs/Favorites/fav-ball".
    static std::string ItemTemplatePath(const std::string& type) { return TEMPLATE_FOLDER + ItemName(type); }

    /// Registers the scene, its pictures and an item template for every item of the shipped data.
    static void Register();
    /// The same for the items of `data` (tests register their own).
    static void Register(const FavoritesData& data);
    /// The layer of the game's objects (named LAYER_NAME on the first free layer from 9 on).
    static int Layer();
    /// The way in and out: the character's heart rises first, then the main camera climbs 10 units
    /// while the game's camera slides up from 13 units below (far enough for a tall portrait view).
    static GameTransitionData TransitionData();

    /// One item: its picture, tap area, drift and DragItem, named ItemName(type), under `parent`.
    static engine::GameObject* BuildItem(const std::string& type, engine::Transform* parent);
    /// The game's objects without the host root, under `parent` (null: roots of the scene being
    /// built), with the favourite things of `data`. Call inside a build scope; returns the game.
    static GameFavorites* BuildGame(engine::Transform* parent, const FavoritesData& data);
    /// The whole scene: BuildGame with the shipped data under a GameRoot.
    static void Build();
};

/// The content registration's entry: FavoritesScene::Register().
void RegisterFavoritesScene();
