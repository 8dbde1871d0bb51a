#pragma once
// AtlasImage: lets a UI image follow the sprite resolution the game chose for the screen. When
// it starts, and the chosen folder's table (Marrowind::ChangeAtlasQuality::spritesDict) has a
// sprite named `spriteName`, the image shows that sprite instead of the picture it was built
// with, in the same rectangle (the "@1x" pictures have half the pixels, not half the size).
// Without an entry the image keeps its picture.
#include <string>

#include "engine/Component.h"

class AtlasImage : public engine::Component {
public:
    // --- Scene values ------------------------------------------------------------------------
    std::string spriteName;

    void Start() override;
};
