#pragma once
// PlaceholderGameSelect: a PLACEHOLDER for the game-selection display that a character shows
// when it is selected (GameSelectUI with its four GameButtons), registered at TEMPLATE until the
// characters' own art registers the real one at the same path.
//
// Each button is a round picture of its mini-game (bubbles, paint, favourites, clouds) with a
// star badge that is pale until the game is finished and gold after. The buttons stand in an
// arc above the character: the display itself is a world object under the character (where
// Body puts it), and its buttons are drawn in an overlay canvas kept over that point
// (WorldOverlay).
#include <string>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class PlaceholderGameSelect {
public:
    static inline const std::string TEMPLATE = "Prefabs/GameSelectUI";

    /// Registers the template and its pictures.
    static void Register();
    /// Builds one display under `parent` (the template's builder).
    static engine::GameObject* Build(engine::Transform* parent);
    /// Picture of game id 1..4's button, unfinished or finished.
    static std::string ButtonPicturePath(int gameId, bool finished);
};
