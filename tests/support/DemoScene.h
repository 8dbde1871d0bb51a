#pragma once
// DemoScene: a fixture scene for the renderer's tests and benchmarks; it is not part of the
// shipped game: a sky and rolling hills, a few letters, a
// bubble and a star, a UI panel with a candy button and a line of text, and a burst of sparkles
// with the "chime" cue each time the button is pressed.
//
// Its artwork is drawn by the art library and served by a texture provider under "Art/Demo/".
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

class DemoScene : public engine::Component {
public:
    static constexpr const char* SCENE_NAME = "Demo";
    /// Sparkles per button press.
    static constexpr int BURST_COUNT = 40;

    /// Registers the "Art/Demo/" artwork and the scene (idempotent).
    static void Register();

    engine::Ref<engine::ParticleSystem> burst;
    engine::Ref<engine::Transform> bubble;
    engine::Ref<engine::Transform> star;

    /// The button's click: the chime and a sparkle burst.
    void OnButtonClicked();

    void Start() override;
    void Update() override;

private:
    engine::Vector3 bubbleHome_;
};
