/*
 * Opens a web address only after a parent has solved a sum. A click shows the gate over a dimmed
 * backdrop, and the gate's correct-answer event leads to OnParentGateCorrect, which opens the link
 * and closes both again. The button listens to that event only while it is enabled.
 */
#include "parents/MoreInfoButton.h"

#include "core/AnalyticsHelper.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/UrlOpener.h"
#include "engine/ui/Graphic.h"
#include "parents/ParentGateMathsSum.h"

namespace {

void SetAlpha(engine::GameObject* go, float alpha) {
    for (auto* graphic : go->GetComponents<engine::Graphic>()) graphic->SetAlpha(alpha);
}

}  // namespace

void MoreInfoButton::Start() {
    if (ParentGateMathsSum* gate = parentGateMathsSum.get()) {
        gate->gameObject()->SetActive(false);
        // Scale 0 is where the opening tween starts from, so the gate grows out of nothing.
        gate->transform()->SetLocalScale({0, 0, 0});
    }
    if (engine::GameObject* m = modal.get()) {
        m->SetActive(false);
        SetAlpha(m, 0);
    }
}

void MoreInfoButton::Subscribe(bool on) {
    ParentGateMathsSum* gate = parentGateMathsSum.get();
    // Makes repeated calls harmless: when OnDestroy follows OnDisable, the second removal does
    // nothing, and the handler is not added twice, which would open the link twice.
    if (!gate || on == subscribed_) return;
    if (on)
        gate->ActionCorrectAnswer.Add(this, &MoreInfoButton::OnParentGateCorrect);
    else
        gate->ActionCorrectAnswer.Remove(this, &MoreInfoButton::OnParentGateCorrect);
    subscribed_ = on;
}

void MoreInfoButton::OnEnable() {
    Subscribe(true);
}

void MoreInfoButton::OnDisable() {
    Subscribe(false);
}

void MoreInfoButton::OnDestroy() {
    Subscribe(false);
}

void MoreInfoButton::Clicked() {
    OpenParentGate();
}

void MoreInfoButton::OpenParentGate() {
    if (ParentGateMathsSum* gate = parentGateMathsSum.get()) {
        // A closing tween may still be running; left alone, it would switch the gate off again
        // when it completes.
        engine::Tween::Cancel(gate->gameObject());
        gate->gameObject()->SetActive(true);
        engine::Tween::Scale(gate->gameObject(), {2, 2, 1}, 0.3f).SetEase(engine::EaseType::EaseOutBack);
    }
    if (engine::GameObject* m = modal.get()) {
        engine::Tween::Cancel(m);
        m->SetActive(true);
        engine::Tween::Alpha(m, 0.4f, 0.3f).SetEase(engine::EaseType::EaseOutSine);
    }
}

void MoreInfoButton::CloseParentGate() {
    if (ParentGateMathsSum* gate = parentGateMathsSum.get()) {
        // The callback runs after the shrink, when the gate may no longer exist, so it captures a
        // Ref rather than the pointer.
        engine::Ref<engine::GameObject> go = gate->gameObject();
        engine::Tween::Cancel(gate->gameObject());
        engine::Tween::Scale(gate->gameObject(), {0, 0, 0}, 0.2f)
            .SetEase(engine::EaseType::EaseOutSine)
            .SetOnComplete([go] {
                if (engine::GameObject* g = go.get()) g->SetActive(false);
            });
    }
    if (engine::GameObject* m = modal.get()) {
        engine::Ref<engine::GameObject> go = m;
        engine::Tween::Cancel(m);
        // The backdrop is gone after 0.1 s, while the gate takes 0.2 s, so each needs its own
        // callback to deactivate it.
        engine::Tween::Alpha(m, 0.0f, 0.1f).SetEase(engine::EaseType::EaseOutSine).SetOnComplete([go] {
            if (engine::GameObject* g = go.get()) g->SetActive(false);
        });
    }
}

void MoreInfoButton::OnParentGateCorrect() {
    // The click is tracked only if the address was opened; the gate closes either way.
    if (engine::UrlOpener::OpenURL(url))
        AnalyticsHelper::TrackCustomEvent(AnalyticsHelper::EventValues::PARENTS_LINK_CLICKED, {{"url", url}});
    CloseParentGate();
}
