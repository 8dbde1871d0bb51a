#include "content/bubbles/BubbleBoop.h"

#include "engine/AudioManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Tween.h"

void BubbleBoop::Awake() {
    restScale_ = transform()->localScale();
}

void BubbleBoop::OnPointerDown(engine::PointerEventData& /*eventData*/) {
    engine::GameObject* go = gameObject();
    // Only this component's own tweens: the bob is a clip, not a tween.
    engine::Tween::Cancel(go);
    transform()->SetLocalScale(restScale_);
    const engine::Vector3 to{restScale_.x * swell.x, restScale_.y * swell.y, restScale_.z * swell.z};
    engine::Tween::Scale(go, to, swellSeconds).SetEase(engine::EaseType::EaseOutQuad).SetLoopPingPong(1);
    if (!soundBoop.empty()) engine::AudioManager::Instance().Play(soundBoop);
}
