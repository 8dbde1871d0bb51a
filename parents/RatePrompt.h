#pragma once
// RatePrompt: our own rate-prompt facility. It decides whether to ask for a rating now (from
// session counts, custom-event counts and delays), shows the rate prompt as an AlertDialog (rate,
// reject, postpone), and remembers the answers.
//
// Everything it remembers lives in the stored preferences under keys of its own, all starting
// with "rateprompt_" (the game's own keys are "alphabet_*" and "settings_*"), so a progress reset,
// which clears the whole store, starts it afresh too:
//   rateprompt_sessions (int)     sessions counted: one per Init
//   rateprompt_events (int)       custom events counted
//   rateprompt_installed (string) first Init, seconds since the Unix epoch
//   rateprompt_postponed (string) last "maybe later", seconds since the Unix epoch
//   rateprompt_rejected (int)     1 after "no"
//   rateprompt_rated (int)        1 after the store page was opened
//
// Rating: "rate" shows the dialog's sum gate first (a store page is never opened without a
// grown-up) and then opens the rate address with the system. Main thread only.
#include <cstdint>
#include <functional>
#include <string>

class RatePrompt {
public:
    struct Conditions {
        int minSessionCount = 0;
        int minCustomEventsCount = 0;
        /// Seconds.
        double delayAfterInstall = 0;
        double delayAfterLaunch = 0;
        double postponeCooldown = 0;
        bool requireInternetConnection = false;
    };
    struct Texts {
        std::string title, message, rate, reject, postpone;
    };
    struct Settings {
        /// On iOS: the system's in-app review instead of our prompt (unused on the desktop).
        bool useIosInAppReview = false;
    };

    static inline const std::string KEY_SESSIONS = "rateprompt_sessions";
    static inline const std::string KEY_EVENTS = "rateprompt_events";
    static inline const std::string KEY_INSTALLED = "rateprompt_installed";
    static inline const std::string KEY_POSTPONED = "rateprompt_postponed";
    static inline const std::string KEY_REJECTED = "rateprompt_rejected";
    static inline const std::string KEY_RATED = "rateprompt_rated";

    void SetDebugMode(bool on) { debugMode_ = on; }
    bool debugMode() const { return debugMode_; }

    /// Counts a session and notes the launch (and, the first time, the install) time.
    void Init(const std::string& rateUrl, const Conditions& conditions, const Texts& texts,
              const Settings& settings);
    /// The store page of the app: the Android store's page of the package (the desktop opens it
    /// in the browser); empty when neither identifier is set.
    static std::string BuildRateUrl(const std::string& iosAppStoreAppId, const std::string& androidBundleId);

    /// Whether every condition holds now (never after a rating or a rejection).
    bool AreConditionsMet() const;
    void IncreaseCustomEvents();
    /// Shows the rate prompt at once, whatever the conditions.
    void ShowRatePrompt();

    /// The template of the dialogs ("Prefabs/AlertDialog" in the game).
    std::string dialogTemplate;
    /// Whether the device is online; unset, it asks the system's reachability (the game's
    /// --network option, in headless runs none unless told).
    std::function<bool()> isOnline;
    /// Seconds since the Unix epoch; tests replace it.
    std::function<int64_t()> clock;

    const std::string& rateUrl() const { return rateUrl_; }
    const Conditions& conditions() const { return conditions_; }
    const Texts& texts() const { return texts_; }

private:
    int64_t Now() const;
    bool IsOnline() const;
    double SecondsSinceLaunch() const;
    void Rate();
    void Reject();
    void Postpone();

    bool debugMode_ = true;
    std::string rateUrl_;
    Conditions conditions_;
    Texts texts_;
    Settings settings_;
    /// Engine time (unscaled seconds) at Init.
    double launchTime_ = 0;
};
