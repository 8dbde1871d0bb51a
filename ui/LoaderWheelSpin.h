#pragma once
// LoaderWheelSpin: turns the loading wheel clockwise (as the user sees it) at `speed` turns per
// second — 36° per second with the default.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class RectTransform;
}

class LoaderWheelSpin : public engine::Component {
public:
    /// Turns per second.
    float speed = 0.1f;
    /// Found at creation.
    engine::Ref<engine::RectTransform> rectTransform;

    void Awake() override;
    void Update() override;
};
