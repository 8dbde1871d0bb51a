#pragma once
// GameSelectDisplay: the display of a selected character's four game buttons (GameSelectUI with
// its GameButtons), the template the characters' Body creates above the head
// (CharacterTemplates::GAME_SELECT_PATH).
//
// Each button is a round picture of its mini-game (bubbles, paint, favourites, clouds) with a
// star badge, pale until that game of the letter is finished and gold after; a soft gold glow
// comes up behind a finished one. The buttons stand in an arc over the display's point: the
// display itself is a world object under the character (where Body puts it), and its buttons
// are drawn in an overlay canvas kept over that point (WorldOverlay), under the main UI.
#include <string>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class GameSelectDisplay {
public:
    /// Registers the template at CharacterTemplates::GAME_SELECT_PATH, and its pictures.
    static void Register();
    /// Builds one display under `parent` (the template's builder).
    static engine::GameObject* Build(engine::Transform* parent);
    /// Picture of a game id's button, unfinished or finished.
    static std::string ButtonPicturePath(int gameId, bool finished);
};
