#include "ui/GameScreen.h"

#include "characters/NewCharacterManager.h"
#include "core/Manager.h"
#include "engine/AudioManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace {

/// Seconds of the home and random buttons' pop in, and of the pops out of the presses.
constexpr float BUTTON_SHOW_SECONDS = 0.5f;
constexpr float BUTTON_HIDE_SECONDS = 0.3f;
/// Seconds between the screen's enabling in song mode and the home button's pop in.
constexpr float SONG_HOME_DELAY = 0.4f;
/// Seconds a pop in waits before it starts.
constexpr float SHOW_LEAD = 0.05f;
/// Number of characters in the row.
constexpr int ROW_LENGTH = 26;

void Play(const std::string& cue) {
    if (!cue.empty()) engine::AudioManager::Instance().Play(cue);
}

Enums::GameState CurrentGameState() {
    const Manager* manager = Manager::Existing();
    return manager ? manager->GameState() : Enums::GameState::None;
}

}  // namespace

void GameScreen::OnEnable() {
    Manager* manager = Manager::Existing();
    characterManager = manager ? manager->CharacterManager.get() : nullptr;
    if (NewCharacterManager* characters = characterManager.get()) {
        // One subscription however often the screen is enabled; the handlers are idempotent.
        characters->ActionCharactersReady.Remove(this, &GameScreen::OnActionCharacterReady);
        characters->ActionAllCharactersLoaded.Remove(this, &GameScreen::OnAllCharacterLoaded);
        characters->ActionCharactersReady.Add(this, &GameScreen::OnActionCharacterReady);
        characters->ActionAllCharactersLoaded.Add(this, &GameScreen::OnAllCharacterLoaded);
        currentId = characters->CurrentId();
    }
    totalIds = ROW_LENGTH;

    for (const engine::Ref<engine::Button>& button :
         {homeButton, backButton, randomButton, arrowPreviousButton, arrowNextButton}) {
        if (engine::Button* b = button.get()) {
            b->gameObject()->SetActive(false);
            HideButton(b, 0);
        }
    }

    if (CurrentGameState() == Enums::GameState::Song) {
        engine::Ref<GameScreen> self = this;
        engine::Tween::DelayedCall(gameObject(), SONG_HOME_DELAY, [self] {
            if (GameScreen* screen = self.get())
                screen->ShowIfHidden(screen->homeButton.get(), BUTTON_SHOW_SECONDS);
        });
    }
    isRandomVisible = true;
    rowButtonsAway_ = true;  // until the camera has arrived at a character
}

// ---- Showing and hiding one button ------------------------------------------------------------

void GameScreen::ShowButton(engine::Button* button, float duration) {
    if (!button) return;
    engine::GameObject* go = button->gameObject();
    // The latest show or hide of a button wins: one still running would undo this one.
    engine::Tween::Cancel(go);
    hiding_.erase(go->GetInstanceID());
    // It reacts only once fully in, whatever unlocked it while it was away (a click lock's timer).
    button->interactable = false;
    go->SetActive(true);
    if (engine::Image* image = go->GetComponent<engine::Image>()) image->SetAlpha(0);
    go->transform()->SetLocalScale(engine::Vector3::zero());

    engine::Tween::Alpha(go, 1, duration).SetDelay(SHOW_LEAD).SetEase(engine::EaseType::EaseOutQuad);
    engine::Ref<engine::Button> ref = button;
    engine::Tween::Scale(go, engine::Vector3::one(), duration)
        .SetDelay(SHOW_LEAD)
        .SetEase(engine::EaseType::EaseOutBack)
        .SetOnComplete([ref] {
            if (engine::Button* b = ref.get()) b->interactable = true;
        });
}

void GameScreen::HideButton(engine::Button* button, float duration) {
    if (!button) return;
    button->interactable = false;  // presses are ignored from now on
    engine::GameObject* go = button->gameObject();
    engine::Tween::Cancel(go);
    hiding_.insert(go->GetInstanceID());

    engine::Tween::Alpha(go, 0, duration).SetEase(engine::EaseType::EaseOutSine);
    engine::Ref<GameScreen> self = this;
    engine::Ref<engine::GameObject> ref = go;
    engine::Tween::Scale(go, engine::Vector3::zero(), duration)
        .SetEase(engine::EaseType::EaseOutSine)
        .SetOnComplete([self, ref] {
            engine::GameObject* hidden = ref.get();
            if (!hidden) return;
            hidden->SetActive(false);
            if (GameScreen* screen = self.get()) screen->hiding_.erase(hidden->GetInstanceID());
        });
}

void GameScreen::ShowIfHidden(engine::Button* button, float duration) {
    if (!button) return;
    engine::GameObject* go = button->gameObject();
    // Shown means active and not on its way out; a button being hidden is brought back.
    const bool shown = go->activeSelf() && !hiding_.count(go->GetInstanceID());
    if (!shown) ShowButton(button, duration);
}

// ---- What the character manager and the UI manager report -------------------------------------

void GameScreen::CheckArrowButtons() {
    if (NewCharacterManager* characters = characterManager.get()) currentId = characters->CurrentId();
    if (currentId == 0) {
        HideButton(arrowPreviousButton.get(), hideDuration);
        ShowIfHidden(arrowNextButton.get(), showDuration);
    } else if (currentId + 1 == totalIds) {
        HideButton(arrowNextButton.get(), hideDuration);
        ShowIfHidden(arrowPreviousButton.get(), showDuration);
    } else {
        ShowIfHidden(arrowPreviousButton.get(), showDuration);
        ShowIfHidden(arrowNextButton.get(), showDuration);
    }
}

void GameScreen::OnActionCharacterReady() {
    rowButtonsAway_ = false;
    CheckArrowButtons();
    ShowIfHidden(homeButton.get(), BUTTON_SHOW_SECONDS);
    if (isRandomVisible) ShowIfHidden(randomButton.get(), BUTTON_SHOW_SECONDS);
}

void GameScreen::OnAllCharacterLoaded() {
    isRandomVisible = true;
    // Loads also finish in song mode and during a mini-game, where the random button has no place,
    // and while the row's buttons are away (a random jump gliding, a mode starting): the button
    // then comes back with the others when the camera arrives.
    if (CurrentGameState() == Enums::GameState::Interactive && !rowButtonsAway_)
        ShowIfHidden(randomButton.get(), BUTTON_SHOW_SECONDS);
}

void GameScreen::ShowButtons(bool value, bool disableArrows) {
    if (value) {
        rowButtonsAway_ = false;
        CheckArrowButtons();
        ShowIfHidden(homeButton.get(), BUTTON_SHOW_SECONDS);
        if (isRandomVisible) ShowIfHidden(randomButton.get(), BUTTON_SHOW_SECONDS);
    } else if (disableArrows) {
        rowButtonsAway_ = true;
        HideButton(arrowPreviousButton.get(), BUTTON_HIDE_SECONDS);
        HideButton(arrowNextButton.get(), BUTTON_HIDE_SECONDS);
        HideButton(homeButton.get(), BUTTON_HIDE_SECONDS);
        HideButton(randomButton.get(), BUTTON_HIDE_SECONDS);
    }
}

void GameScreen::ShowBackButton(bool isVisible) {
    if (isVisible)
        ShowIfHidden(backButton.get(), BUTTON_SHOW_SECONDS);
    else
        HideButton(backButton.get(), BUTTON_HIDE_SECONDS);
}

// ---- Presses ----------------------------------------------------------------------------------

void GameScreen::OnArrowClickNext() {
    ArrowClickEvent.Raise(Enums::Direction::Right);
    Play(soundPop);
    Play(soundSwoosh);
}

void GameScreen::OnArrowClickPrevious() {
    ArrowClickEvent.Raise(Enums::Direction::Left);
    Play(soundPop);
    Play(soundSwoosh);
}

void GameScreen::OnHomeClick() {
    engine::AudioManager::Instance().StopAll();
    Play(soundPop);
    for (const engine::Ref<engine::Button>& button :
         {homeButton, backButton, randomButton, arrowPreviousButton, arrowNextButton})
        HideButton(button.get(), BUTTON_HIDE_SECONDS);
    rowButtonsAway_ = true;
    HomeClickEvent.Raise();
}

void GameScreen::OnBackClick() {
    engine::AudioManager::Instance().StopAll();
    Play(soundPop);
    HideButton(backButton.get(), BUTTON_HIDE_SECONDS);
    HomeClickEvent.Raise();
}

void GameScreen::OnRandomClick() {
    isRandomVisible = false;
    HideButton(randomButton.get(), BUTTON_HIDE_SECONDS);
}
