#include "characters/CharacterGamesComplete.h"
void CharacterGamesComplete::GameCompleted(GamesCompleteEnum /*game*/) {}
