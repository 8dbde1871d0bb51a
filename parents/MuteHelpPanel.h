#pragma once
// MuteHelpPanel: a help panel that appears after totalNumClicks taps on the mute button, each
// within clickTimeout seconds of the one before; a longer pause starts the count again.
#include "engine/Component.h"

class MuteHelpPanel : public engine::Component {
public:
    /// Taps counted so far.
    int numClicks = 0;
    /// Taps needed.
    int totalNumClicks = 4;
    /// Seconds allowed between taps.
    float clickTimeout = 1;

    void IncreaseClickCount();
    void ResetClicks();
    /// Activates the panel.
    void Show();
    /// Deactivates the panel.
    void Hide();

    void OnDestroy() override;
};
