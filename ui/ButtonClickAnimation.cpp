#include "ui/ButtonClickAnimation.h"

#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace {
/// Seconds of the ease back to the start scale.
constexpr float POP_SECONDS = 0.3f;
}  // namespace

void ButtonClickAnimation::Awake() {
    rectTrans = dynamic_cast<engine::RectTransform*>(transform());
    btn = GetComponent<engine::Button>();
    if (engine::Button* button = btn.get()) listener_ = button->onClick.Add([this] { OnClick(); }, this);
}

void ButtonClickAnimation::OnClick() {
    engine::Transform* target = rectTrans ? static_cast<engine::Transform*>(rectTrans.get()) : transform();
    // A click during a pop restarts it; the running one would fight the new one.
    engine::Tween::Cancel(target->gameObject());
    target->SetLocalScale(largeScale);
    engine::Tween::Scale(target->gameObject(), startScale, POP_SECONDS)
        .SetEase(engine::EaseType::EaseOutBack);
}

void ButtonClickAnimation::OnDestroy() {
    // Only the listener added here: the scene's own bindings on the button stay.
    if (engine::Button* button = btn.get(); button && listener_ != 0) button->onClick.Remove(listener_);
    listener_ = 0;
}
