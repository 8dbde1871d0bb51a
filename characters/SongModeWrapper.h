#pragma once
// SongModeWrapper: holds the song-mode record (CharactersLinearMode) in the scene, on the
// character manager's object.
#include "characters/CharactersLinearMode.h"
#include "engine/Component.h"

class SongModeWrapper : public engine::Component {
public:
    /// Configured in the scene.
    CharactersLinearMode charactersLinearMode;

    CharactersLinearMode& LinearMode();
};
