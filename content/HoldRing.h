#pragma once
// HoldRing: a ring around a button that must be held (the title's parents button) fills while
// it is held, so a grown-up sees that holding works and how long is left. It fills over
// `holdSeconds` from the press, stays full until the release, and empties and hides at the
// release, or when its object is disabled.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Image;
}

class HoldRing : public engine::Component {
public:
    // --- Scene values --------------------------------------------------------------------------
    /// A filled (radial) image.
    engine::Ref<engine::Image> ring;
    float holdSeconds = 2;

    void OnPress();
    void OnRelease();
    bool Holding() const { return holding_; }

    void Awake() override;
    void OnDisable() override;
    void Update() override;

private:
    void Show(float amount);

    bool holding_ = false;
    float held_ = 0;
};
