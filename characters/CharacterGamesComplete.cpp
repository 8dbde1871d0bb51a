/*
 * Records finished games in the order they are reported, either by direct call or by a named
 * message.
 */
#include "characters/CharacterGamesComplete.h"

#include "core/Debug.h"

void CharacterGamesComplete::GameCompleted(GamesCompleteEnum game) {
    GamesComplete.push_back(game);
}

bool CharacterGamesComplete::ReceiveMessage(std::string_view method,
                                            const engine::MessageArgument& argument) {
    if (method != "GameCompleted") return false;
    // The range check comes before the cast so that only the four defined games enter the list; an
    // out-of-range number still counts as handled.
    const int value = engine::MessageInt(argument);
    if (value < static_cast<int>(GamesCompleteEnum::Bubbles) ||
        value > static_cast<int>(GamesCompleteEnum::Clouds)) {
        Debug::LogWarningCat("[CharacterGamesComplete] No game has the number ", value, " on ", name(), ".");
        return true;
    }
    GameCompleted(static_cast<GamesCompleteEnum>(value));
    return true;
}
