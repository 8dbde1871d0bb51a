#pragma once
// PlaceholderGameScene: the scene of a PLACEHOLDER mini-game (PlaceholderGame), built for any
// mini-game scene name of Globals::LevelNames that no real builder has registered.
//
// Like a real mini-game scene it holds one GameRoot with its game and the game's own camera.
// The camera looks at a backdrop far from the character row (x = WORLD_X_STEP × game id, so
// the main camera never sees it) and clears only depth, so the backdrop slides over the row as
// the transition moves the camera. An overlay canvas above the main UI carries the honest label
// and the tick that finishes the game.
#include <string>

#include "engine/Vector3.h"

class PlaceholderGameScene {
public:
    /// World x of game g's backdrop is WORLD_X_STEP × g.
    static constexpr float WORLD_X_STEP = -1000;
    /// Sorting order of its canvas: over the main UI (0), under pop-ups.
    static constexpr int CANVAS_ORDER = 5;
    /// Draw order of its camera: over the main camera (0).
    static constexpr float CAMERA_DEPTH = 1;

    /// Registers Globals::LevelNames[gameId − 1] as a placeholder scene, and the pictures it
    /// uses. An id that is no row of MiniGameTable logs an error and registers nothing.
    static void Register(int gameId);
    /// Builds the scene's objects (main thread, inside the scene's build).
    static void Build(int gameId);
    /// Where the game's camera stands while the game is played.
    static engine::Vector3 CameraPosition(int gameId);
    /// The backdrop's resource path for a game id.
    static std::string BackdropPath(int gameId);
};
