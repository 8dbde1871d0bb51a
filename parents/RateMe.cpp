/*
 * Decides when the rating question appears and passes the answer on to the rate prompt. Awake sets
 * up the facility, then Start launches a coroutine that waits, opens the gate isEnabled and checks
 * the conditions once. The show methods return early until that gate is open.
 */
#include "parents/RateMe.h"

#include "parents/AlertDialog.h"

void RateMe::Awake() {
    facility_.SetDebugMode(false);
    // The two zero delays hold nothing back unless the device's clock has been set back. The
    // launch delay is given in minutes and converted to seconds.
    RatePrompt::Conditions conditions{.minSessionCount = minSessionCount,
                                      .minCustomEventsCount = MinCustomEventsCount,
                                      .delayAfterInstall = 0,
                                      .delayAfterLaunch = DelayAfterLaunchInMinutes * 60.0,
                                      .postponeCooldown = 0,
                                      .requireInternetConnection = true};
    RatePrompt::Texts texts{
        .title = title, .message = message, .rate = rate, .reject = reject, .postpone = postpone};
    RatePrompt::Settings settings{.useIosInAppReview = true};
    facility_.dialogTemplate = alertTemplate;
    facility_.Init(RatePrompt::BuildRateUrl(zb_iosAppStoreAppId, zb_androidPlayStoreAppBundleId), conditions,
                   texts, settings);
}

void RateMe::Start() {
    StartCoroutine(StartUp());
}

engine::Routine RateMe::StartUp() {
    co_await engine::WaitForSeconds{initialDelayInSeconds};
    // Must come before the show calls below, which do nothing while it is false.
    isEnabled = true;
    if (facility_.AreConditionsMet()) {
        if (showAlertFirst)
            ShowAlertPopup();
        else
            ShowRatePopup();
    }
    // Counting after the check matters: with the default minimum of 2 and no other counting, the
    // first three starts see 0, 1 and 2 events, so the third is the first that can ask.
    facility_.IncreaseCustomEvents();
}

void RateMe::ShowQuestion(const std::string& text) {
    AlertDialog::Open(alertTemplate,
                      {.title = alertTitle, .message = text, .yes = alertYes, .no = alertNo, .onYes = [this] {
                           ShowRatePopup();
                       }});
}

void RateMe::ShowAlertPopup() {
    if (!isEnabled) return;
    ShowQuestion(alertMessage);
}

void RateMe::ShowAlertPopupAfterReset() {
    if (!isEnabled) return;
    ShowQuestion(RESET_NOTE + alertMessage);
}

void RateMe::ShowRatePopup() {
    if (!isEnabled) return;
    facility_.ShowRatePrompt();
}

void RateMe::OnDestroy() {
    // Its dialogs call back into this component.
    if (AlertDialog* dialog = AlertDialog::Current()) dialog->Close();
}
