#pragma once
// MiniGameTable: the one place that says which mini-games exist.
//
// Core fixes, per game id, what every part of the game agrees on: the id itself (Enums::GameIDs),
// the scene name (Globals::LevelNames), the analytics label (the scene name after its
// six-character "GameN_" prefix) and the character's animation while the game's scene loads.
// The game's own scene file (content/<game>/) supplies the rest of its row when it registers:
// the way in and out (GameTransitionData) and the look of its game-select button.
//
// Everything else reads this table: Globals::LevelNames, the application manager (labels,
// animations, valid ids), the main scene (the transition manager's entries), GameSelectDisplay
// (one button per row) and the placeholder scene (rows whose game is not built yet).
//
// Adding a game: its row in ROWS (MiniGameTable.cpp), its folder under minigames/, its scene
// under content/ (which calls Supply from its Register), its cues in data/Audio/games/.
#include <optional>
#include <string>
#include <vector>

#include "core/Enums.h"
#include "core/GameTransitionData.h"
#include "engine/Color.h"

/// How a game's button on a character's game-select display looks.
struct MiniGameButtonLook {
    /// The picture on the button: one Noto Color Emoji glyph, as UTF-8.
    std::string emoji;
    /// The button's rim colour (its disc is a light tint of it).
    engine::Color rim = engine::Color::white();
};

class MiniGameTable {
public:
    struct Row {
        Enums::GameIDs id = Enums::GameIDs::Bubbles;
        /// The scene loaded for the game, "Game1_Bubbles".
        std::string sceneName;
        /// Started on the current character once the game's scene has loaded.
        Enums::CharacterAnimations characterAnimation = Enums::CharacterAnimations::None;
        /// Supplied by the game's scene file; nullopt until then.
        std::optional<GameTransitionData> transition;
        std::optional<MiniGameButtonLook> look;

        int Number() const { return static_cast<int>(id); }
        /// The analytics label: the scene name without its six-character prefix ("Bubbles").
        std::string Label() const;
    };

    /// Every game, in id order (ids run 1, 2, … without gaps).
    static const std::vector<Row>& Rows();
    /// The row of a game id; null for an id that is no game.
    static const Row* Find(int gameId);
    static bool IsGameId(int gameId) { return Find(gameId) != nullptr; }
    static int Count() { return static_cast<int>(Rows().size()); }

    /// The scene file's part of a row; a second call replaces the first. Main thread, while the
    /// content registers (before the main scene is built).
    static void Supply(Enums::GameIDs id, GameTransitionData transition, MiniGameButtonLook look);
    /// The transition of every game in id order, for the transition manager; a row not supplied
    /// gives the default data, named by its label.
    static std::vector<GameTransitionData> TransitionDatas();
    /// The scene names in id order (what Globals::LevelNames holds).
    static std::vector<std::string> SceneNames();

private:
    static std::vector<Row>& MutableRows();
};
