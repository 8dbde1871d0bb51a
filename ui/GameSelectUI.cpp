/*
 * Keeps two copies of a letter's progress, one flag per button and one flag for the whole letter,
 * and drives the buttons from them. Init and Show both refresh these from the save data, and Show
 * then schedules ShowGameComplete to compare the save with what is on display. A press raises
 * GameSelectedEvent before Hide starts the exit animations and the timed destruction. Delayed
 * calls are tied to this object, so Hide and OnDestroy can cancel them.
 */
#include "ui/GameSelectUI.h"

#include "core/Debug.h"
#include "core/Manager.h"
#include "core/MiniGameTable.h"
#include "core/SaveGameData.h"
#include "engine/AudioManager.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "ui/GameButton.h"

namespace {

SaveGameData* SavedData() {
    Manager* manager = Manager::Instance();
    return manager ? manager->SavedData() : nullptr;
}
}  // namespace

void GameSelectUI::Init(const std::string& letter) {
    characterLetter = letter;
    CheckGamesCompleteStatus();
}

void GameSelectUI::CheckGamesCompleteStatus() {
    const SaveGameData* saved = SavedData();
    if (!saved)
        Debug::LogWarning("[GameSelectUI] No saved data; every game of " + characterLetter +
                          " shows unfinished.");
    // Without saved data this yields false for each id, so the display still opens, with its games
    // unfinished.
    auto finished = [&](int gameId) { return saved && saved->GetSaveGame(characterLetter, gameId); };

    gamesCompleteList.assign(gameButtons.size(), false);
    // Game ids start at 1 and list positions at 0: gameButtons[2] shows game 3.
    for (size_t i = 0; i < gameButtons.size(); ++i) gamesCompleteList[i] = finished(static_cast<int>(i) + 1);
    // Read from every game of the table itself, so a display with fewer buttons never reports a letter
    // finished that is not (with one button per game in game order this is every entry of the list).
    allGamesComplete_ = true;
    for (const MiniGameTable::Row& row : MiniGameTable::Rows())
        allGamesComplete_ = allGamesComplete_ && finished(row.Number());
}

void GameSelectUI::Show() {
    CheckGamesCompleteStatus();
    for (size_t i = 0; i < gameButtons.size(); ++i) {
        GameButton* button = gameButtons[i].get();
        if (!button) continue;
        button->Reset();
        button->Show(showDelay * static_cast<float>(i), gamesCompleteList[i], soundAppear, allGamesComplete_);
    }
    // The delayed call holds a Ref, not a bare this, and does nothing if the display has gone by
    // then.
    engine::Ref<GameSelectUI> self(this);
    engine::Tween::DelayedCall(gameObject(), showCompleteDelay, [self] {
        if (GameSelectUI* ui = self.get()) ui->ShowGameComplete();
    });
}

void GameSelectUI::ShowGameComplete() {
    const SaveGameData* saved = SavedData();
    if (!saved) return;
    for (size_t i = 0; i < gameButtons.size() && i < gamesCompleteList.size(); ++i) {
        const bool now = saved->GetSaveGame(characterLetter, static_cast<int>(i) + 1);
        // Only a difference from the displayed state counts. The entry is updated and the loop
        // left at once, so one call changes at most one button; a second difference waits for
        // another call.
        if (now == gamesCompleteList[i]) continue;
        if (GameButton* button = gameButtons[i].get()) button->ShowCompleteButton(allGamesComplete_);
        gamesCompleteList[i] = now;
        return;
    }
}

void GameSelectUI::OnButtonClicked(int gameId) {
    engine::AudioManager::Instance().Play(soundPop);
    GameSelectedEvent.Raise(characterLetter, gameId, SELECTED_DELAY);
    Hide(gameId);
}

void GameSelectUI::Hide(int gameId) {
    // Drops the pending ShowGameComplete, so no star lights on a button that is leaving.
    engine::Tween::Cancel(gameObject());
    for (size_t i = 0; i < gameButtons.size(); ++i) {
        GameButton* button = gameButtons[i].get();
        if (!button) continue;
        // A second Hide (the Body hides the display while a press is being handled) re-times the
        // buttons; it must not count them twice.
        button->animationOutCompleteEvent.Remove(this, &GameSelectUI::OnButtonOutComplete);
        button->animationOutCompleteEvent.Add(this, &GameSelectUI::OnButtonOutComplete);
        // With the default hideDelay and gameId 3, the four buttons leave after 0, 0.1, 0 and 0.3
        // s. An id of −1 matches no position, so the plain stagger applies.
        const bool pressed = static_cast<int>(i) + 1 == gameId;
        button->Hide(pressed ? 0.0f : hideDelay * static_cast<float>(i));
    }
    engine::Object::Destroy(gameObject(), DESTROY_DELAY);
}

void GameSelectUI::OnButtonOutComplete(GameButton* button) {
    if (button) button->animationOutCompleteEvent.Remove(this, &GameSelectUI::OnButtonOutComplete);
    ++buttonsOut_;
}

void GameSelectUI::OnDestroy() {
    engine::Tween::Cancel(gameObject());
    for (auto& ref : gameButtons)
        if (GameButton* button = ref.get())
            button->animationOutCompleteEvent.Remove(this, &GameSelectUI::OnButtonOutComplete);
}
