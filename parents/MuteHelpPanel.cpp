/*
 * Each tap cancels the pending reset and schedules a fresh one, so only an unbroken run of taps
 * reaches the threshold and shows the panel.
 */
#include "parents/MuteHelpPanel.h"

#include "engine/GameObject.h"

void MuteHelpPanel::IncreaseClickCount() {
    CancelInvoke("ResetClicks");
    numClicks += 1;
    if (numClicks >= totalNumClicks) {
        Show();
        numClicks = 0;
    }
    Invoke("ResetClicks", clickTimeout, [this] { ResetClicks(); });
}

void MuteHelpPanel::ResetClicks() {
    numClicks = 0;
}

void MuteHelpPanel::Show() {
    gameObject()->SetActive(true);
}

void MuteHelpPanel::Hide() {
    gameObject()->SetActive(false);
}

void MuteHelpPanel::OnDestroy() {
    CancelInvoke();
}
