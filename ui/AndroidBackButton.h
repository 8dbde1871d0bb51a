#pragma once
// AndroidBackButton: raises BackEvent in each frame the device's back key (Escape) goes down,
// while its object is active in the hierarchy.
#include "engine/Component.h"
#include "engine/Event.h"

class AndroidBackButton : public engine::Component {
public:
    /// Bound in the scene.
    engine::Event<> BackEvent;

    void Update() override;
};
