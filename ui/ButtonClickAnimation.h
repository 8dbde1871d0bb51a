#pragma once
// ButtonClickAnimation: a scale pop on each click of the button on the same object — the scale
// jumps to largeScale and eases back to startScale over 0.3 s (ease-out back). A click during a
// pop restarts it from largeScale.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

class ButtonClickAnimation : public engine::Component {
public:
    engine::Vector3 largeScale{1.3f, 1.3f, 1};
    /// The scale returned to; fixed.
    const engine::Vector3 startScale = engine::Vector3::one();
    /// Found at creation.
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::RectTransform> rectTrans;

    void OnClick();

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Event<>::Id listener_ = 0;
};
