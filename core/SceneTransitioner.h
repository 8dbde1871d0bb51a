#pragma once
// SceneTransitioner: replaces the loaded scenes by a named scene behind the loading overlay.
// Meant to be bound to a button in the scene; nothing in the main flow calls it.
#include <string>

#include "engine/Component.h"

class SceneTransitioner : public engine::Component {
public:
    /// Scene value: the scene to load.
    std::string sceneToTransitionTo;

    /// Starts loading sceneToTransitionTo as the only scene and shows it on the overlay.
    void Transition();
};
