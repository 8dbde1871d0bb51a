#pragma once
// CharacterGamesComplete: a list of the games a character template marks as finished (set from
// scene bindings of the character templates).
#include <vector>

#include "engine/Component.h"

class CharacterGamesComplete : public engine::Component {
public:
    enum class GamesCompleteEnum : int { Bubbles = 0, Paint = 1, Favourites = 2, Clouds = 3 };

    std::vector<GamesCompleteEnum> GamesComplete;

    /// Appends `game` to GamesComplete.
    void GameCompleted(GamesCompleteEnum game);
};
