#pragma once
// RateMe: asks grown-ups, now and then, to rate the game. At creation it configures the rate
// prompt facility (RatePrompt) once; initialDelayInSeconds after the scene starts it enables
// itself, shows the question (or the rate prompt) when the facility's conditions are met, and
// then counts one custom event (so a start's check sees only the counts of earlier starts).
//
// Every show request before the initial delay has passed is ignored silently, the one after a
// progress reset included. Yes on the question shows the rate prompt whatever the conditions;
// no shows nothing more. The dialogs are drawn by the game (AlertDialog) from `alertTemplate`.
#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "parents/RatePrompt.h"

class RateMe : public engine::Component {
public:
    static inline const std::string RESET_NOTE = "Your progress has been reset.\n\n";

    // --- Scene values (with their defaults) ----------------------------------------------------
    float initialDelayInSeconds = 2;
    bool showAlertFirst = true;
    std::string alertTitle = "Feedback";
    std::string alertMessage = "Are you enjoying the game?";
    std::string alertYes = "Yes";
    std::string alertNo = "No";
    int minSessionCount = 2;
    int DelayAfterLaunchInMinutes = 0;
    int MinCustomEventsCount = 2;
    std::string title = "Rate Game?";
    std::string message = "Would you like to rate the game?";
    std::string rate = "Yes";
    std::string reject = "No";
    std::string postpone = "Maybe later";
    std::string zb_iosAppStoreAppId = "IOS_APP_ID";
    std::string zb_androidPlayStoreAppBundleId = "ANDROID_BUNDLE_ID";
    /// The dialogs' template.
    std::string alertTemplate = "Prefabs/AlertDialog";

    /// Set when the initial delay has passed.
    bool isEnabled = false;

    void ShowAlertPopup();
    void ShowAlertPopupAfterReset();
    void ShowRatePopup();

    RatePrompt& facility() { return facility_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine StartUp();
    void ShowQuestion(const std::string& text);

    RatePrompt facility_;
};
