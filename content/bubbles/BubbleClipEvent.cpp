#include "content/bubbles/BubbleClipEvent.h"

#include "engine/render/Animation.h"

void BubbleClipEvent::Awake() {
    animation_ = GetComponent<engine::Animation>();
}

void BubbleClipEvent::LateUpdate() {
    // After every Update, so the clip has advanced this frame.
    if (fired_) return;
    engine::Animation* animation = animation_.get();
    if (!animation) return;
    const engine::AnimationState* state = animation->GetState(clipName);
    if (!state || !state->enabled || state->time < time) return;
    fired_ = true;
    if (action) action();
}
