#pragma once
// MuteButton: the sound button of the parents area. The game has no mute of its own: a tap only
// counts towards the help panel that explains how to turn the sound down on the device. The
// on and off looks stay as the scene has them.
#include "engine/Component.h"
#include "engine/Ref.h"

class MuteHelpPanel;

namespace engine {
class GameObject;
}

class MuteButton : public engine::Component {
public:
    engine::Ref<engine::GameObject> onState, offState;
    engine::Ref<MuteHelpPanel> muteHelpPanel;

    void ToggleMute();
    /// Shows nothing: there is no mute state to show.
    void DisplayMuteStatus();
};
