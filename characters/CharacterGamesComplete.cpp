#include "characters/CharacterGamesComplete.h"

void CharacterGamesComplete::GameCompleted(GamesCompleteEnum game) {
    GamesComplete.push_back(game);
}
