#pragma once
// MoreInfoButton: a link of the parents area to a web page. Nothing leaves the device without a
// grown-up: a tap opens the sum gate (scaled to 2 over 0.3 s, its blocker fading to 0.4), and
// only a correct sum opens `url` with the system and reports PARENTS_LINK_CLICKED with "url";
// the gate then closes. The gate's close button closes it with nothing opened. Without a gate
// the link opens nothing.
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

class ParentGateMathsSum;

namespace engine {
class GameObject;
}

class MoreInfoButton : public engine::Component {
public:
    std::string url = "https://www.glimmerkin.com/";
    engine::Ref<ParentGateMathsSum> parentGateMathsSum;
    /// Dimming blocker behind the gate.
    engine::Ref<engine::GameObject> modal;

    /// The button's tap: opens the gate.
    void Clicked();
    void OpenParentGate();
    void CloseParentGate();
    /// The gate's correct answer: opens `url`, reports the link, closes the gate.
    void OnParentGateCorrect();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Subscribe(bool on);
    bool subscribed_ = false;
};
