#pragma once
// ParentsLogo: picks the logo of the parents screen when the scene starts — the letter app's logo
// on, the other one off.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}

class ParentsLogo : public engine::Component {
public:
    engine::Ref<engine::GameObject> logoZorbly, logoMeet;

    void Start() override;
};
