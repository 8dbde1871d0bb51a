/*
 * Runs one selectable character: it idles, sings, offers its mini-game buttons and passes a chosen
 * game to Manager. Selecting it leads to the song if all its games are complete, otherwise
 * straight to the buttons; the song's end then shows the buttons or moves on to the next
 * character. Animation endings, body clicks and game choices arrive as events and drive these
 * steps. Two pieces of state tie them together: animationForceStopped marks an ending to ignore,
 * and selectionCount_ makes a delayed song from an earlier selection lapse.
 */
#include "characters/Body.h"

#include "characters/BodyAnimation.h"
#include "characters/BodyInteraction.h"
#include "characters/NewCharacterManager.h"
#include "characters/RisingLetter.h"
#include "core/Debug.h"
#include "core/Globals.h"
#include "core/Manager.h"
#include "core/SaveGameData.h"
#include "engine/GameObject.h"
#include "engine/Quaternion.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "ui/GameSelectUI.h"

using Anim = Enums::CharacterAnimations;

// The object's name serves as the character's letter, so it must be set before this runs;
// BodyAnimation gets the letter here, GameSelectUI later through Init.
void Body::Awake() {
    bodyAnimation = GetComponent<BodyAnimation>();
    bodyInteraction = GetComponent<BodyInteraction>();
    characterLetter = gameObject()->name();
    if (BodyAnimation* animation = bodyAnimation.get()) animation->letter = characterLetter;
}

void Body::OnEnable() {
    // Pairs with OnDisable: a second call without a disable in between adds no duplicate handlers.
    if (!subscribed_) {
        if (BodyAnimation* animation = bodyAnimation.get())
            animation->AnimationCompleteEvent.Add(this, &Body::OnBodyAnimationComplete);
        if (BodyInteraction* interaction = bodyInteraction.get())
            interaction->BodyInteractionEvent.Add(this, &Body::OnBodyClick);
        subscribed_ = true;
    }
    animationForceStopped = false;
    autoMoveToNextCharacterWhenSongComplete = false;
    PlayAnimation(Anim::Idle);
}

void Body::OnDisable() {
    if (!subscribed_) return;
    if (BodyAnimation* animation = bodyAnimation.get())
        animation->AnimationCompleteEvent.Remove(this, &Body::OnBodyAnimationComplete);
    if (BodyInteraction* interaction = bodyInteraction.get())
        interaction->BodyInteractionEvent.Remove(this, &Body::OnBodyClick);
    subscribed_ = false;
}

void Body::OnDestroy() {
    engine::Tween::Cancel(gameObject());
    if (GameSelectUI* ui = gameSelectUI.get())
        ui->GameSelectedEvent.Remove(this, &Body::OnGameSelectSelected);
}

void Body::PlayAnimation(Anim animation) {
    StopAnimation();
    // StopAnimation has just set this flag; left set, it would make OnBodyAnimationComplete
    // swallow the new animation's own ending, and no buttons would appear after a song.
    animationForceStopped = false;
    isAnimating_ = animation != Anim::Idle;
    if (BodyAnimation* a = bodyAnimation.get()) a->Play(animation);
}

void Body::StopAnimation() {
    isAnimating_ = false;
    animationForceStopped = true;
    if (BodyAnimation* a = bodyAnimation.get()) a->Stop();
    isLoadingMiniGame = false;
    // Also cancels the look-at-stars call that ShowGameButtons binds to this object, which would
    // otherwise replace whatever plays next.
    engine::Tween::Cancel(gameObject());
}

void Body::Selected(bool justCompletedAllGames) {
    animationForceStopped = false;
    autoMoveToNextCharacterWhenSongComplete = false;
    CreateGameSelectUI();

    const GameSelectUI* ui = gameSelectUI.get();
    if (ui && ui->AllGamesComplete()) {
        // Not bound to the character: the song must survive the StopAnimation that selecting
        // runs into. It is dropped when the character was deselected or reset meanwhile, so a
        // child who has already moved on never hears it (nor is moved on by it).
        const int selection = ++selectionCount_;
        engine::Ref<Body> self(this);
        engine::Tween::DelayedCall(completeSongDelay, [self, selection, justCompletedAllGames] {
            Body* body = self.get();
            // If this selection made the count 5, Deselected or Reset makes it 6, so the captured
            // 5 no longer matches and the call does nothing.
            if (!body || body->selectionCount_ != selection) return;
            if (justCompletedAllGames) {
                const Manager* manager = Manager::Instance();
                const SaveGameData* saved = manager ? manager->SavedData() : nullptr;
                body->autoMoveToNextCharacterWhenSongComplete = saved && saved->AutoPlayCharacters() == 1;
            }
            body->PlayAnimation(Anim::Song);
        });
    } else {
        ShowGameButtons();
    }
    EnableCollider(true);
}

void Body::CreateGameSelectUI() {
    // A live UI is kept, so Selected and ShowGameButtons can both call this.
    if (gameSelectUI) return;
    if (!gameUIPrefab) {
        Debug::LogError("[Body] " + characterLetter + " has no game-selection template.");
        return;
    }
    engine::GameObject* display = gameUIPrefab->Instantiate(transform());
    if (!display) return;  // the template logged why
    display->transform()->SetLocalRotation(engine::Quaternion::Euler(6.5f, 180.0f, 0.0f));
    display->transform()->SetLocalPosition(gameUIPos);
    engine::Tween::Alpha(display, 0, 0);

    gameSelectUIGO = display;
    GameSelectUI* ui = display->GetComponent<GameSelectUI>();
    if (!ui) {
        Debug::LogError("[Body] The game-selection template of " + characterLetter + " has no GameSelectUI.");
        engine::Object::Destroy(display);
        gameSelectUIGO.Reset();
        return;
    }
    gameSelectUI = ui;
    ui->GameSelectedEvent.Add(this, &Body::OnGameSelectSelected);
    ui->Init(characterLetter);
    // Stays inactive until ShowGameButtons, but already exists so that Selected can ask it whether
    // all games are complete.
    display->SetActive(false);
}

void Body::ShowGameButtons() {
    CreateGameSelectUI();
    if (GameSelectUI* ui = gameSelectUI.get()) {
        ui->gameObject()->SetActive(true);
        ui->Show();
    }
    BodyAnimation* animation = bodyAnimation.get();
    if (!animation) return;
    // Goes to BodyAnimation directly rather than through PlayAnimation, so animationForceStopped
    // keeps its value and no tweens are cancelled.
    animation->Stop();
    animation->Play(Anim::Idle);
    engine::Ref<BodyAnimation> animationRef(animation);
    engine::Tween::DelayedCall(gameObject(), lookAtStarsDelay, [animationRef] {
        if (BodyAnimation* a = animationRef.get()) a->Play(Anim::Look_At_Stars);
    });
}

void Body::HideGameButtons() {
    isAnimating_ = false;
    if (GameSelectUI* ui = gameSelectUI.get()) {
        // Must come before the reference is dropped: OnDestroy reaches the UI only through
        // gameSelectUI and could no longer remove the handler.
        ui->GameSelectedEvent.Remove(this, &Body::OnGameSelectSelected);
        ui->Hide(-1);
    }
    gameSelectUI.Reset();
    gameSelectUIGO.Reset();
}

void Body::Deselected() {
    ++selectionCount_;
    EnableCollider(false);
    HideGameButtons();
}

void Body::Reset() {
    ++selectionCount_;
    StopAnimation();
    // Played directly, so the flag that StopAnimation set stays on and the next completion event
    // is ignored unless something clears the flag first.
    if (BodyAnimation* animation = bodyAnimation.get()) animation->Play(Anim::Idle);
    EnableCollider(false);
    HideGameButtons();
    isLoadingMiniGame = false;
}

void Body::OnBodyClick(Anim /*animation*/) {
    animationForceStopped = false;
    const GameSelectUI* ui = gameSelectUI.get();
    if (isLoadingMiniGame || !ui) return;
    // With all games complete a click plays the song; hiding the buttons first empties
    // gameSelectUI, so further clicks return early until ShowGameButtons creates a new UI.
    if (ui->AllGamesComplete()) {
        HideGameButtons();
        PlayAnimation(Anim::Song);
        return;
    }
    Manager* manager = Manager::Instance();
    if (!manager) return;
    RisingLetter* rising = manager->RisingLetter.get();
    const NewCharacterManager* characters = manager->CharacterManager.get();
    if (!rising || !characters) {
        Debug::LogWarning("[Body] No rising letter or character manager to show the letter of " +
                          characterLetter + ".");
        return;
    }
    const int id = characters->CurrentId();
    if (id < 0 || id >= static_cast<int>(Globals::ALPHABET_ARR.size())) return;
    rising->CreateLetter(Globals::ALPHABET_ARR[static_cast<size_t>(id)]);
}

void Body::OnBodyAnimationComplete(Anim animation) {
    // A forced stop uses up one completion event: the flag is cleared and nothing follows.
    if (animationForceStopped) {
        animationForceStopped = false;
        return;
    }
    Manager* manager = Manager::Instance();
    if (!manager || manager->GameState() != Enums::GameState::Interactive) return;
    // Moving on takes precedence over showing the buttons, and clearing the flag first makes it
    // count for one ending only.
    if (autoMoveToNextCharacterWhenSongComplete) {
        autoMoveToNextCharacterWhenSongComplete = false;
        manager->AutoMoveToNextCharacter();
    } else if (animation == Anim::Song) {
        ShowGameButtons();
    }
}

void Body::OnGameSelectSelected(const std::string& letter, int gameId, float delay) {
    animationForceStopped = false;
    EnableCollider(false);
    // Makes OnBodyClick ignore clicks while the game loads; StopAnimation clears it, and so does
    // PlayAnimation, which calls that first.
    isLoadingMiniGame = true;
    if (Manager* manager = Manager::Instance()) manager->MiniGameSelected(letter, gameId, delay);
    HideGameButtons();
}

void Body::EnableCollider(bool value) {
    if (BodyInteraction* interaction = bodyInteraction.get()) interaction->ToggleInteractivity(value);
}
