#pragma once
// CharacterGamesComplete: a list of the games a character template marks as finished (animation
// events "GameCompleted" with the game's number, or scene bindings of the templates).
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/MessageReceiver.h"

class CharacterGamesComplete : public engine::Component, public engine::MessageReceiver {
public:
    enum class GamesCompleteEnum : int { Bubbles = 0, Paint = 1, Favourites = 2, Clouds = 3 };

    std::vector<GamesCompleteEnum> GamesComplete;

    /// Appends `game` to GamesComplete.
    void GameCompleted(GamesCompleteEnum game);

    /// "GameCompleted" with a whole-number argument 0..3; another number is ignored with a warning.
    bool ReceiveMessage(std::string_view method, const engine::MessageArgument& argument) override;
};
