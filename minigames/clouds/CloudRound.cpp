/*
 * Runs a round as a repeating routine over a list of clouds that shrinks with each choice. Init
 * hands out the letters, drops clouds without one, shuffles the rest and starts RunGame, which
 * lights one cloud, moves the index on and waits. A tap arrives through SelectedEvent in
 * OnCloudSelected, which ends that routine, takes the cloud out of the list and either starts a
 * new routine or schedules RoundComplete. The running flag is shared by all rounds, so stopping
 * one round closes taps for every round.
 */
#include "minigames/clouds/CloudRound.h"

#include <algorithm>

#include "engine/AudioManager.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "minigames/clouds/Cloud.h"
#include "minigames/clouds/GameClouds.h"
#include "minigames/common/ExtensionsList.h"

namespace {
/// Seconds before the cycle of a round after the first starts (the camera has just arrived).
constexpr float LATER_ROUND_DELAY = 1.5f;
/// Seconds the cycle rests after a choice.
constexpr float PAUSE_AFTER_CHOICE = 2;
constexpr const char* ROUND_COMPLETE = "RoundComplete";
}  // namespace

void CloudRound::Start() {
    isInteractive = true;
    for (const auto& entry : clouds)
        if (Cloud* cloud = entry.get()) {
            // Removing first keeps a single subscription per cloud, so one tap is not handled
            // twice.
            cloud->SelectedEvent.Remove(this, &CloudRound::OnCloudSelected);
            cloud->SelectedEvent.Add(this, &CloudRound::OnCloudSelected);
        }
}

void CloudRound::Init(GameClouds* game, const std::string& letter,
                      const std::vector<std::string>& roundLetters, const std::string& correctCue,
                      const std::string& wrongCue, int roundId) {
    gameClouds = game;
    soundCorrect = correctCue;
    soundWrong = wrongCue;

    std::reverse(clouds.begin(), clouds.end());
    std::vector<engine::Ref<Cloud>> playing;
    for (size_t i = 0; i < clouds.size(); ++i) {
        Cloud* cloud = clouds[i].get();
        if (!cloud) continue;
        // The index runs over the reversed list: with two letters for three clouds, i = 2 hides
        // the cloud that came first in the scene list. An empty entry in the list still uses up
        // its letter.
        if (i >= roundLetters.size()) {
            cloud->gameObject()->SetActive(false);
            continue;
        }
        const bool correct = roundLetters[i] == letter;
        cloud->Init(game, correct, roundLetters[i]);
        // Held apart from the list because the choice removes this cloud from it, while its
        // character is still animated after the round is won.
        if (correct) selectedCloud = cloud;
        playing.push_back(cloud);
    }
    clouds = std::move(playing);
    ExtensionsList::Shuffle(clouds);

    SetIsRunning(true);
    // Taps stay closed although the running flag is set; RunGame opens them once its delay is
    // over.
    ToggleInteractive(false);
    currentCloundIndex = 0;
    StartCoroutine(RunGame(roundId == 0 ? 0.0f : LATER_ROUND_DELAY));
}

engine::Routine CloudRound::RunGame(float delay) {
    // No wait at all for no delay: the first cloud lights as the round starts.
    if (delay > 0) co_await engine::WaitForSeconds{delay};
    SetIsRunning(true);
    ToggleInteractive(true);
    while (true) {
        if (IsRunning() && !clouds.empty()) {
            // Settling every cloud first leaves at most one of them lit.
            SwitchAllOff();
            if (currentCloundIndex >= static_cast<int>(clouds.size())) currentCloundIndex = 0;
            if (Cloud* cloud = clouds[static_cast<size_t>(currentCloundIndex)].get())
                cloud->ToggleOnState(true, false);
            IncrementCloudIndex();
        }
        co_await engine::WaitForSeconds{cloundInterval};
    }
}

void CloudRound::OnCloudSelected(Cloud* cloud, bool isCorrect) {
    if (!isInteractive || !cloud) return;
    // The pause must come before the removal below, so that the tapped cloud is made
    // non-interactive along with the others.
    TogglePauseGame(true, PAUSE_AFTER_CHOICE);
    SwitchAllOff();

    std::erase_if(clouds, [cloud](const engine::Ref<Cloud>& c) { return c.get() == cloud; });
    cloud->CloudSelected(isCorrect);
    for (const auto& entry : clouds)
        if (Cloud* other = entry.get()) other->OtherCloudSelected();
    cloud->SelectedEvent.Remove(this, &CloudRound::OnCloudSelected);
    // The index already pointed past the last lit cloud. With A, B, C and A just lit it is 1;
    // tapping A leaves B, C, the step gives 2, which wraps to 0, and B lights next.
    IncrementCloudIndex();

    engine::AudioManager& audio = engine::AudioManager::Instance();
    if (isCorrect) {
        audio.Play(soundCorrect);
        Invoke(ROUND_COMPLETE, revealDuration, [this] { RoundComplete(); });
    } else {
        audio.Play(soundWrong);
        // The restarted routine reopens the taps only after its wait, so the remaining clouds
        // ignore taps until then.
        TogglePauseGame(false, PAUSE_AFTER_CHOICE);
    }
}

void CloudRound::RoundComplete() {
    for (const auto& entry : clouds)
        if (Cloud* cloud = entry.get()) cloud->SelectedEvent.Remove(this, &CloudRound::OnCloudSelected);
    RoundCompleteEvent.Raise();
}

void CloudRound::ToggleInteractive(bool interactive) {
    isInteractive = interactive;
    for (const auto& entry : clouds)
        if (Cloud* cloud = entry.get()) cloud->SetInteractive(interactive);
}

void CloudRound::TogglePauseGame(bool isPaused, float delay) {
    SetIsRunning(false);
    if (isPaused) {
        StopAllCoroutines();
        ToggleInteractive(false);
    } else {
        StartCoroutine(RunGame(delay));
    }
}

void CloudRound::Stop() {
    SetIsRunning(false);
    ToggleInteractive(false);
    StopAllCoroutines();
}

void CloudRound::IncrementCloudIndex() {
    ++currentCloundIndex;
    // An empty list also gives 0; RunGame tests for that case before it uses the index.
    if (currentCloundIndex >= static_cast<int>(clouds.size())) currentCloundIndex = 0;
}

void CloudRound::AnimateCharacterJump(float duration, float offset, float delay) {
    if (Cloud* cloud = selectedCloud.get()) cloud->AnimateCharacterJumpingOffScreen(duration, offset, delay);
}

void CloudRound::AnimateCharacterBackToGround(float depthDelay, float completeDelay) {
    if (Cloud* cloud = selectedCloud.get()) cloud->AnimateCharacterBackToGround(depthDelay, completeDelay);
}

void CloudRound::SwitchAllOff() {
    for (const auto& entry : clouds)
        if (Cloud* cloud = entry.get()) cloud->ToggleOnState(false, false);
}

void CloudRound::OnDestroy() {
    CancelInvoke();
    engine::Tween::Cancel(gameObject());
    for (const auto& entry : clouds)
        if (Cloud* cloud = entry.get()) cloud->SelectedEvent.Remove(this, &CloudRound::OnCloudSelected);
    // The right cloud may already have left the list, so it is unsubscribed separately.
    if (Cloud* cloud = selectedCloud.get()) cloud->SelectedEvent.Remove(this, &CloudRound::OnCloudSelected);
}
