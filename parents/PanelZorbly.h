#pragma once
// PanelZorbly: the letter app's panel, with its store link behind the sum gate.
//
// When the scene starts: texts from the copy document (parents."info_meet_zorbly",
// parents."tm_glimmerkin"); the gate and its blocker hidden at once. Download opens the gate
// (scale to 2 over 0.3 s, ease-out back; blocker to 0.4 over 0.3 s, ease-out sine); close
// shrinks it away (0.2 s) and fades the blocker (0.1 s). A correct sum percent-decodes the
// application manager's appUrlGlimmerkinAndroid, reports TRAILER_PARENT_GATE_SUCCESS and opens
// the address with the system; the gate stays open. An address that is empty or not a valid
// http(s) address after decoding opens nothing (a warning names it).
#include "engine/Component.h"
#include "engine/Ref.h"

class ParentGateMathsSum;

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class PanelZorbly : public engine::Component {
public:
    engine::Ref<engine::Text> infoText, tmText;
    engine::Ref<ParentGateMathsSum> parentGateMathsSum;
    /// Dimming blocker behind the gate.
    engine::Ref<engine::GameObject> modal;

    void OnDownloadClick();
    void OnCloseClick();
    void OpenParentGate();
    void CloseParentGate();
    void OnParentGateCorrect();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool subscribed_ = false;
    void Subscribe(bool on);
};
