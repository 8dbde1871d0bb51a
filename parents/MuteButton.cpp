/*
 * Forwards each tap to the help panel's counter, when one is set.
 */
#include "parents/MuteButton.h"

#include "parents/MuteHelpPanel.h"

void MuteButton::ToggleMute() {
    if (MuteHelpPanel* help = muteHelpPanel.get()) help->IncreaseClickCount();
}

void MuteButton::DisplayMuteStatus() {}
