/*
 * Runs the pop-up from its hidden starting state to its own destruction. Awake() collapses the
 * parts, Start() launches the opening tweens and a timer, and the end of the frame's tween turns
 * on the video. Two ways lead out: the close press shrinks everything and destroys the object once
 * the frame is gone, while a correct sum opens the store address and destroys it after a delay.
 * Callbacks that act on the pop-up hold a Ref to it and test it, since it can be removed while
 * tweens run.
 */
#include "trailers/VideoTrailer.h"

#include "core/AnalyticsHelper.h"
#include "core/Debug.h"
#include "core/Manager.h"
#include "engine/AudioManager.h"
#include "engine/GC.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/UrlOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "minigames/common/Extensions.h"
#include "parents/ParentGateMathsSum.h"

namespace {
/// The frame starts fading out this long after the close press.
constexpr float FADE_OUT_DELAY = 0.2f;
/// Opening the gate, shrinking the store link, closing the gate; removing the pop-up after a pass.
constexpr float GATE_OPEN_SECONDS = 0.3f;
constexpr float BUY_HIDE_SECONDS = 0.1f;
constexpr float GATE_CLOSE_SECONDS = 0.2f;
constexpr float DESTROY_AFTER_PASS = 0.4f;

void Track(AnalyticsHelper::EventValues event) {
    AnalyticsHelper::TrackCustomEvent(event);
}
}  // namespace

void VideoTrailer::Awake() {
    if (engine::Image* image = backgroundImage.get()) {
        // The alpha has to be read before it is cleared, as TweenIn() fades back to it: a template
        // alpha of 0.7 is kept in bgAlpha while the image starts at 0.
        bgAlpha = image->color.a;
        image->color = Marrowind::Extensions::AdjustA(image->color, 0);
    }
    if (engine::RectTransform* card = bg.get()) card->SetLocalScale(engine::Vector3::zero());
    if (engine::RectTransform* box = frame.get()) box->SetLocalScale(engine::Vector3::zero());
    if (engine::GameObject* quad = videoQuad.get()) quad->SetActive(false);
    if (ParentGateMathsSum* gate = parentGateMathsSum.get()) {
        gate->gameObject()->SetActive(false);
        gate->transform()->SetLocalScale(engine::Vector3::zero());
    }
    if (engine::RectTransform* buy = buyBtn.get()) buy->SetLocalScale(engine::Vector3::one());
}

void VideoTrailer::OnEnable() {
    // Paired with the removal in OnDisable(), so that disabling and enabling the pop-up again does
    // not bind the handler twice.
    if (ParentGateMathsSum* gate = parentGateMathsSum.get())
        gate->ActionCorrectAnswer.Add(this, &VideoTrailer::OnParentGateCorrect);
}

void VideoTrailer::OnDisable() {
    if (ParentGateMathsSum* gate = parentGateMathsSum.get())
        gate->ActionCorrectAnswer.Remove(this, &VideoTrailer::OnParentGateCorrect);
}

void VideoTrailer::Start() {
    StartCoroutine(StartRoutine());
}

engine::Routine VideoTrailer::StartRoutine() {
    TweenIn();
    Track(AnalyticsHelper::EventValues::TRAILER_OPENED);
    if (engine::Button* store = storeLinkButton.get()) store->interactable = false;
    // TweenIn() returns at once, so the delay counts from the start of the opening animation.
    // Elapsed time, not the end of the video, decides when the link is usable and the trailer
    // counts as completed.
    co_await engine::WaitForSeconds{storeButtonDelay};
    Track(AnalyticsHelper::EventValues::TRAILER_COMPLETED);
    if (engine::Button* store = storeLinkButton.get()) store->interactable = true;
}

void VideoTrailer::TweenIn() {
    engine::Ref<VideoTrailer> self = this;
    if (engine::Image* image = backgroundImage.get())
        engine::Tween::Alpha(image->gameObject(), bgAlpha, transitionDuration)
            .SetEase(engine::EaseType::EaseOutSine);
    if (engine::RectTransform* card = bg.get())
        engine::Tween::Scale(card->gameObject(), engine::Vector3::one(), transitionDuration)
            .SetEase(engine::EaseType::EaseOutBack);
    // One value tween drives card and frame together, so the two fade in step; UpdateFrameAlpha()
    // skips a part without a CanvasGroup.
    engine::Tween::Value(gameObject(), 0.0f, 1.0f, transitionDuration, [self](float v) {
        if (VideoTrailer* t = self.get()) t->UpdateFrameAlpha(v);
    }).SetEase(engine::EaseType::EaseOutSine);
    if (engine::RectTransform* box = frame.get())
        engine::Tween::Scale(box->gameObject(), engine::Vector3::one(), transitionDuration)
            .SetEase(engine::EaseType::EaseOutBack)
            .SetOnComplete([self] {
                if (VideoTrailer* t = self.get()) t->PlayVideo();
            });
}

void VideoTrailer::UpdateFrameAlpha(float value) {
    for (const engine::Ref<engine::RectTransform>& rect : {bg, frame})
        if (engine::RectTransform* r = rect.get())
            if (auto* group = r->gameObject()->GetComponent<engine::CanvasGroup>()) group->alpha = value;
}

void VideoTrailer::PlayVideo() {
    if (engine::GameObject* quad = videoQuad.get()) quad->SetActive(true);
}

void VideoTrailer::ClickClose() {
    if (!soundPop.empty()) engine::AudioManager::Instance().Play(soundPop);
    if (engine::GameObject* quad = videoQuad.get()) quad->SetActive(false);
    TweenOut();
    Track(AnalyticsHelper::EventValues::TRAILER_CLOSED);
}

void VideoTrailer::TweenOut() {
    // With transitionDuration 0.6, half is 0.3: the background fades from 0 to 0.3 s, card and
    // frame fade from 0.2 to 0.5 s, and both finish shrinking at 0.6 s, when AnimateOutComplete()
    // runs. The fade fits in for durations from 0.4 s up, as the 0.2 s delay plus half must not
    // exceed the whole.
    const float half = 0.5f * transitionDuration;
    engine::Ref<VideoTrailer> self = this;
    if (engine::Image* image = backgroundImage.get())
        engine::Tween::Alpha(image->gameObject(), 0, half).SetEase(engine::EaseType::EaseInSine);
    if (engine::RectTransform* card = bg.get())
        engine::Tween::Scale(card->gameObject(), engine::Vector3::zero(), transitionDuration)
            .SetEase(engine::EaseType::EaseInBack);
    engine::Tween::Value(gameObject(), 1.0f, 0.0f, half,
                         [self](float v) {
                             if (VideoTrailer* t = self.get()) t->UpdateFrameAlpha(v);
                         })
        .SetDelay(FADE_OUT_DELAY)
        .SetEase(engine::EaseType::EaseInSine);
    auto done = [self] {
        if (VideoTrailer* t = self.get()) t->AnimateOutComplete();
    };
    // Without a frame there is no tween to wait for, so the pop-up is destroyed at once.
    if (engine::RectTransform* box = frame.get())
        engine::Tween::Scale(box->gameObject(), engine::Vector3::zero(), transitionDuration)
            .SetEase(engine::EaseType::EaseInBack)
            .SetOnComplete(done);
    else
        done();
}

void VideoTrailer::OnClick_OpenStoreLink() {
    if (ParentGateMathsSum* gate = parentGateMathsSum.get()) {
        // A closing tween may still be running, and its completion would deactivate the gate just
        // opened. Activation comes before the scaling so that the growth can be seen.
        engine::Tween::Cancel(gate->gameObject());
        gate->gameObject()->SetActive(true);
        engine::Tween::Scale(gate->gameObject(), gateOpenScale, GATE_OPEN_SECONDS)
            .SetEase(engine::EaseType::EaseOutBack);
    }
    if (engine::RectTransform* buy = buyBtn.get())
        engine::Tween::Scale(buy->gameObject(), engine::Vector3::zero(), BUY_HIDE_SECONDS)
            .SetEase(engine::EaseType::EaseOutSine);
    Track(AnalyticsHelper::EventValues::TRAILER_LINK_CLICK);
}

void VideoTrailer::CloseParentGate() {
    if (ParentGateMathsSum* gate = parentGateMathsSum.get()) {
        // The callback captures the gate's object by itself, so it needs neither the gate
        // component nor the pop-up to exist when it runs.
        engine::Ref<engine::GameObject> go = gate->gameObject();
        engine::Tween::Cancel(gate->gameObject());
        engine::Tween::Scale(gate->gameObject(), engine::Vector3::zero(), GATE_CLOSE_SECONDS)
            .SetEase(engine::EaseType::EaseOutSine)
            .SetOnComplete([go] {
                if (engine::GameObject* g = go.get()) g->SetActive(false);
            });
    }
    if (engine::RectTransform* buy = buyBtn.get())
        engine::Tween::Scale(buy->gameObject(), engine::Vector3::one(), GATE_CLOSE_SECONDS)
            .SetEase(engine::EaseType::EaseOutBack);
}

void VideoTrailer::OnParentGateCorrect() {
    Track(AnalyticsHelper::EventValues::TRAILER_PARENT_GATE_SUCCESS);
    const Manager* manager = Manager::Existing();
    // The stored address is percent-encoded, so "%3A" has to become ":" before it is opened.
    // Without a Manager the text is empty. Text that does not decode is logged and not opened, and
    // the pop-up is removed in either case.
    const std::string stored = manager ? manager->appUrlTallywickAndroid : std::string();
    if (std::optional<std::string> address = engine::UrlOpener::PercentDecode(stored))
        engine::UrlOpener::OpenURL(*address);
    else
        Debug::LogWarning("[VideoTrailer] The store address is not valid percent-encoding: " + stored);
    engine::Object::Destroy(gameObject(), DESTROY_AFTER_PASS);
}

void VideoTrailer::AnimateOutComplete() {
    engine::Object::Destroy(gameObject());
}

void VideoTrailer::Close() {
    engine::Object::Destroy(gameObject());
}

void VideoTrailer::OnDestroy() {
    // The Destroy() calls above all lead here, so the clean-up stands in one place for the close
    // animation, a passed gate and Close().
    engine::Resources::UnloadUnusedAssets();
    engine::GC::Collect();
}
