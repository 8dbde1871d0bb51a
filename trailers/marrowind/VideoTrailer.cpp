/*
 * Runs a pop-up with a video panel and a gate in front of its store link, and reports to its owner
 * through Event_OpenURL and Event_Closed. Start() launches the opening tween, whose end starts the
 * player, and a timer that enables the store button. A press on that button creates a gate;
 * success raises Event_OpenURL, and success or closing lets the gate go through
 * DestroyParentGate(). Closing the pop-up raises Event_Closed first, then shrinks the panel and
 * destroys the object.
 */
#include "trailers/marrowind/VideoTrailer.h"

#include "core/Debug.h"
#include "engine/AudioManager.h"
#include "engine/GC.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "parents/ParentGate.h"
#include "trailers/marrowind/UIVideoPlayer.h"

namespace Marrowind {

namespace {
/// A gate that is let go is removed this much later.
constexpr float GATE_DESTROY_DELAY = 0.4f;
}  // namespace

void VideoTrailer::Awake() {
    if (engine::Image* block = modalBlock.get()) {
        // Kept before the alpha is cleared, as TweenIn() fades back to this value.
        bgAlpha = block->color.a;
        block->SetAlpha(0);
    }
    if (engine::RectTransform* body = panel.get()) body->SetLocalScale(engine::Vector3::zero());
}

void VideoTrailer::Start() {
    StartCoroutine(StartRoutine());
}

engine::Routine VideoTrailer::StartRoutine() {
    TweenIn();
    if (engine::Button* buy = hiddenBuyButton.get()) buy->interactable = false;
    co_await engine::WaitForSeconds{hiddenBuyButtonDelay};
    EnableButtons();
}

void VideoTrailer::TweenIn() {
    if (engine::Image* block = modalBlock.get())
        engine::Tween::Alpha(block->gameObject(), bgAlpha, transitionDuration)
            .SetEase(engine::EaseType::EaseOutSine);
    if (engine::RectTransform* body = panel.get()) {
        engine::Ref<VideoTrailer> self = this;
        engine::Tween::Scale(body->gameObject(), engine::Vector3::one(), transitionDuration)
            .SetEase(engine::EaseType::EaseOutBack)
            .SetOnComplete([self] {
                if (VideoTrailer* trailer = self.get()) trailer->PlayVideo();
            });
    }
}

void VideoTrailer::PlayVideo() {
    if (UIVideoPlayer* player = uiVideoPlayer.get()) player->Play();
}

void VideoTrailer::EnableButtons() {
    if (engine::Button* buy = hiddenBuyButton.get()) buy->interactable = true;
}

void VideoTrailer::OnClick_Close() {
    if (!soundPop.empty()) engine::AudioManager::Instance().Play(soundPop);
    // Raised before the tween, while the pop-up still exists, so listeners can act and unsubscribe
    // without waiting for the animation.
    Event_Closed.Raise();
    TweenOut();
}

void VideoTrailer::TweenOut() {
    const float half = 0.5f * transitionDuration;
    if (engine::Image* block = modalBlock.get())
        engine::Tween::Alpha(block->gameObject(), 0, half).SetEase(engine::EaseType::EaseInSine);
    engine::Ref<VideoTrailer> self = this;
    auto done = [self] {
        if (VideoTrailer* trailer = self.get()) trailer->AnimateOutComplete();
    };
    if (engine::RectTransform* body = panel.get())
        engine::Tween::Scale(body->gameObject(), engine::Vector3::zero(), half)
            .SetEase(engine::EaseType::EaseInSine)
            .SetOnComplete(done);
    else
        done();
}

void VideoTrailer::AnimateOutComplete() {
    DestroyParentGate();
    engine::Object::Destroy(gameObject());
}

// ---- The gate ---------------------------------------------------------------------------------

void VideoTrailer::OnClick_OpenStoreLink() {
    ShowParentGate();
}

void VideoTrailer::ShowParentGate() {
    // Lets go of an earlier gate first, so `parentGate` tracks one gate at a time and a second
    // press leaves no handlers on the old one.
    DestroyParentGate();
    engine::GameObject* go =
        parentGatePrefab ? parentGatePrefab->Instantiate(gameObject()->transform()) : nullptr;
    ParentGate* gate = go ? go->GetComponent<ParentGate>() : nullptr;
    if (!gate) {
        Debug::LogError("[VideoTrailer] The parent gate template has no ParentGate.");
        if (go) engine::Object::Destroy(go);
        return;
    }
    parentGate = gate;
    // The handlers go on before Show(), so that nothing the gate reports from then on is missed.
    gate->Event_Success.Add(this, &VideoTrailer::OnParnetGateSuccess);
    gate->Event_Close.Add(this, &VideoTrailer::OnParnetGateClosed);
    gate->Show();
}

void VideoTrailer::OnParnetGateSuccess(bool success) {
    // A false result leaves the gate in place with its handlers still bound.
    if (!success) return;
    Event_OpenURL.Raise();
    DestroyParentGate();
}

void VideoTrailer::OnParnetGateClosed() {
    DestroyParentGate();
}

// Can be called repeatedly: clearing `parentGate` makes the next call do nothing. The handlers
// come off at once, so a gate on its way out cannot raise the store link again, while its object
// stays for another 0.4 s.
void VideoTrailer::DestroyParentGate() {
    if (ParentGate* gate = parentGate.get()) {
        gate->Event_Success.Remove(this, &VideoTrailer::OnParnetGateSuccess);
        gate->Event_Close.Remove(this, &VideoTrailer::OnParnetGateClosed);
        // The gate is created under the pop-up's transform and may be destroyed with it before the
        // delay is over, hence the tested Ref.
        engine::Ref<engine::GameObject> go = gate->gameObject();
        engine::Tween::DelayedCall(GATE_DESTROY_DELAY, [go] {
            if (engine::GameObject* g = go.get()) engine::Object::Destroy(g);
        });
    }
    parentGate = nullptr;
}

void VideoTrailer::OnDestroy() {
    uiVideoPlayer = nullptr;
    DestroyParentGate();
    engine::Resources::UnloadUnusedAssets();
    engine::GC::Collect();
}

}  // namespace Marrowind
