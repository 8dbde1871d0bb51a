#pragma once
// StayAwake: keeps the screen on while the game runs. When the scene starts it sets the screen's
// sleep timeout to never: the window's platform then holds the screen saver and screen blanking
// off (a child watching a song must not see the screen dim).
#include "engine/Component.h"

namespace Marrowind {

class StayAwake : public engine::Component {
public:
    void Start() override;
};

}  // namespace Marrowind
