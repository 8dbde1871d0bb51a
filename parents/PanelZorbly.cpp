/*
 * Shows the panel's texts and puts a store link behind the sum gate. The download tap only opens
 * the gate; the link itself is followed in OnParentGateCorrect, which the gate's event calls while
 * this component is enabled. Opening and closing animate the same two objects, gate and blocker,
 * so each first cancels the tween left by the other.
 */
#include "parents/PanelZorbly.h"

#include "core/AnalyticsHelper.h"
#include "core/Debug.h"
#include "core/Globals.h"
#include "core/Manager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/UrlOpener.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "parents/ParentGateMathsSum.h"

namespace {

void SetAlpha(engine::GameObject* go, float alpha) {
    for (auto* graphic : go->GetComponents<engine::Graphic>()) graphic->SetAlpha(alpha);
}

}  // namespace

void PanelZorbly::Start() {
    const engine::JsonValue parents = Globals::Copy["parents"];
    if (engine::Text* t = infoText.get()) t->text = parents["info_meet_zorbly"].AsString();
    if (engine::Text* t = tmText.get()) t->text = parents["tm_glimmerkin"].AsString();
    if (ParentGateMathsSum* gate = parentGateMathsSum.get()) {
        // Hidden at zero scale, so that the first opening grows from nothing.
        gate->gameObject()->SetActive(false);
        gate->transform()->SetLocalScale({0, 0, 0});
    }
    if (engine::GameObject* m = modal.get()) {
        m->SetActive(false);
        SetAlpha(m, 0);
    }
}

void PanelZorbly::Subscribe(bool on) {
    ParentGateMathsSum* gate = parentGateMathsSum.get();
    // The flag keeps add and remove paired: OnDestroy after OnDisable finds nothing left to do,
    // and a second enable cannot add the handler twice, which would open the link twice for one
    // sum.
    if (!gate || on == subscribed_) return;
    if (on)
        gate->ActionCorrectAnswer.Add(this, &PanelZorbly::OnParentGateCorrect);
    else
        gate->ActionCorrectAnswer.Remove(this, &PanelZorbly::OnParentGateCorrect);
    subscribed_ = on;
}

void PanelZorbly::OnEnable() {
    Subscribe(true);
}

void PanelZorbly::OnDisable() {
    Subscribe(false);
}

void PanelZorbly::OnDestroy() {
    Subscribe(false);
}

void PanelZorbly::OnDownloadClick() {
    OpenParentGate();
}

void PanelZorbly::OnCloseClick() {
    CloseParentGate();
}

void PanelZorbly::OpenParentGate() {
    if (ParentGateMathsSum* gate = parentGateMathsSum.get()) {
        // A shrink still running from CloseParentGate would work against the growth, and its
        // completion would hide the gate again.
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

void PanelZorbly::CloseParentGate() {
    if (ParentGateMathsSum* gate = parentGateMathsSum.get()) {
        // The callback holds a Ref rather than the raw pointer and looks it up when the tween
        // ends, as the object may be gone by then.
        engine::Ref<engine::GameObject> go = gate->gameObject();
        engine::Tween::Cancel(gate->gameObject());
        engine::Tween::Scale(gate->gameObject(), {0, 0, 0}, 0.2f)
            .SetEase(engine::EaseType::EaseOutSine)
            .SetOnComplete([go] {
                if (engine::GameObject* g = go.get()) g->SetActive(false);
            });
    }
    // The blocker fades in 0.1 s, half the gate's time, and is deactivated only once the fade is
    // done.
    if (engine::GameObject* m = modal.get()) {
        engine::Ref<engine::GameObject> go = m;
        engine::Tween::Cancel(m);
        engine::Tween::Alpha(m, 0.0f, 0.1f).SetEase(engine::EaseType::EaseOutSine).SetOnComplete([go] {
            if (engine::GameObject* g = go.get()) g->SetActive(false);
        });
    }
}

void PanelZorbly::OnParentGateCorrect() {
    const Manager* manager = Manager::Instance();
    // Without a Manager the address is empty.
    const std::string stored = manager ? manager->appUrlGlimmerkinAndroid : std::string();
    std::optional<std::string> address = engine::UrlOpener::PercentDecode(stored);
    // Reported before the address is checked, so a solved sum counts even when no page can be
    // opened.
    AnalyticsHelper::TrackCustomEvent(AnalyticsHelper::EventValues::TRAILER_PARENT_GATE_SUCCESS);
    if (!address) {
        Debug::LogWarning("[PanelZorbly] The store address is not valid percent-encoding: " + stored);
        return;
    }
    engine::UrlOpener::OpenURL(*address);
}
