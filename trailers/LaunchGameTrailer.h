#pragma once
// LaunchGameTrailer: the title's film button. A tap plays the press cue and creates the game
// trailer's pop-up from the template the resources loader provides, at the origin.
#include <string>

#include "engine/Component.h"

class LaunchGameTrailer : public engine::Component {
public:
    std::string soundPop;

    void Click();
};
