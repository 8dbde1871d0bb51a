/*
 * Keeps the rating state in the stored preferences and decides from it whether to ask. Init must
 * run first: it counts the session, records the first launch and notes the engine time from which
 * the launch delay is measured. AreConditionsMet only reads, while ShowRatePrompt opens the dialog
 * whose three answers write the flags and times that later checks use.
 */
#include "parents/RatePrompt.h"

#include <chrono>

#include "core/Debug.h"
#include "engine/Engine.h"
#include "engine/PlayerPrefs.h"
#include "engine/StoredPreferences.h"
#include "engine/UrlOpener.h"
#include "engine/net/Reachability.h"
#include "parents/AlertDialog.h"

namespace {

engine::PlayerPrefs& Store() {
    return engine::StoredPreferences::Get();
}

// Times are stored as text and read back as 64-bit numbers. A missing entry and one that cannot be
// parsed both give 0, which the callers take as "not recorded".
int64_t ReadTime(const std::string& key) {
    const std::string text = Store().GetString(key);
    if (text.empty()) return 0;
    try {
        return std::stoll(text);
    } catch (...) {
        return 0;
    }
}

}  // namespace

int64_t RatePrompt::Now() const {
    if (clock) return clock();
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

bool RatePrompt::IsOnline() const {
    return isOnline ? isOnline() : engine::Reachability::IsReachable();
}

double RatePrompt::SecondsSinceLaunch() const {
    // Unscaled time keeps a slowed or paused game from stretching the launch delay.
    return engine::Engine::Current().unscaledTimeAsDouble() - launchTime_;
}

std::string RatePrompt::BuildRateUrl(const std::string& iosAppStoreAppId,
                                     const std::string& androidBundleId) {
    // The Android identifier wins when both are set.
    if (!androidBundleId.empty()) return "https://play.google.com/store/apps/details?id=" + androidBundleId;
    if (!iosAppStoreAppId.empty()) return "https://apps.apple.com/app/id" + iosAppStoreAppId;
    return {};
}

void RatePrompt::Init(const std::string& rateUrl, const Conditions& conditions, const Texts& texts,
                      const Settings& settings) {
    rateUrl_ = rateUrl;
    conditions_ = conditions;
    texts_ = texts;
    settings_ = settings;
    launchTime_ = engine::Engine::Current().unscaledTimeAsDouble();
    engine::PlayerPrefs& store = Store();
    // Counted before any check, so the running session is included: with a minimum of 2, the
    // second launch already passes.
    store.SetInt(KEY_SESSIONS, store.GetInt(KEY_SESSIONS) + 1);
    // Written only while no usable time is stored, so later launches keep the first one's time.
    if (ReadTime(KEY_INSTALLED) == 0) store.SetString(KEY_INSTALLED, std::to_string(Now()));
    store.Save();
}

bool RatePrompt::AreConditionsMet() const {
    const engine::PlayerPrefs& store = Store();
    // Either answer is final for as long as the store keeps it; only a postponed prompt can come
    // back.
    if (store.GetInt(KEY_RATED) == 1 || store.GetInt(KEY_REJECTED) == 1) return false;
    if (store.GetInt(KEY_SESSIONS) < conditions_.minSessionCount) return false;
    if (store.GetInt(KEY_EVENTS) < conditions_.minCustomEventsCount) return false;
    const int64_t now = Now();
    const int64_t installed = ReadTime(KEY_INSTALLED);
    if (static_cast<double>(now - installed) < conditions_.delayAfterInstall) return false;
    if (SecondsSinceLaunch() < conditions_.delayAfterLaunch) return false;
    // Zero means the prompt was never postponed, so no cooldown applies. With a cooldown of 3600,
    // a postponement 600 seconds ago still blocks, and one 3600 seconds ago no longer does.
    if (const int64_t postponed = ReadTime(KEY_POSTPONED);
        postponed != 0 && static_cast<double>(now - postponed) < conditions_.postponeCooldown)
        return false;
    if (conditions_.requireInternetConnection && !IsOnline()) return false;
    return true;
}

void RatePrompt::IncreaseCustomEvents() {
    engine::PlayerPrefs& store = Store();
    store.SetInt(KEY_EVENTS, store.GetInt(KEY_EVENTS) + 1);
    store.Save();
}

void RatePrompt::ShowRatePrompt() {
    // The callbacks hold a bare this, so this object must outlive the dialog or the dialog must be
    // closed first, as RateMe does in its OnDestroy.
    AlertDialog::Open(dialogTemplate, {.title = texts_.title,
                                       .message = texts_.message,
                                       .yes = texts_.rate,
                                       .no = texts_.reject,
                                       .later = texts_.postpone,
                                       .onYes = [this] { Rate(); },
                                       .onNo = [this] { Reject(); },
                                       .onLater = [this] { Postpone(); },
                                       .gateBeforeYes = true});
}

void RatePrompt::Rate() {
    Store().SetInt(KEY_RATED, 1);
    Store().Save();
    if (rateUrl_.empty()) {
        Debug::LogWarning("[RatePrompt] No store address to rate the game at.");
        return;
    }
    engine::UrlOpener::OpenURL(rateUrl_);
}

void RatePrompt::Reject() {
    Store().SetInt(KEY_REJECTED, 1);
    Store().Save();
}

void RatePrompt::Postpone() {
    // Replaces any earlier time, so the cooldown runs from the latest postponement.
    Store().SetString(KEY_POSTPONED, std::to_string(Now()));
    Store().Save();
}
