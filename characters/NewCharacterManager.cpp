/*
 * Keeps track of the current letter of the row and switches between interactive and song mode.
 * Swipes, arrows and forced steps meet in UserInteraction, which locks the row; a random jump
 * locks it itself. Both move on through GlideToCurrent, and CharactersReady unlocks the row at the
 * end. currentId_ is the shared state, and SetCurrentCharacter must follow a change to it wherever
 * the current object and body are needed. A mode chosen while characters are missing waits for the
 * loader's EventLoadComplete. During song mode the linear mode's events set currentId_ instead.
 */
#include "characters/NewCharacterManager.h"

#include <algorithm>

#include "characters/Body.h"
#include "characters/CharacterDynamicLoader.h"
#include "characters/SongModeWrapper.h"
#include "core/CameraController.h"
#include "core/Debug.h"
#include "core/Globals.h"
#include "core/Manager.h"
#include "core/MiniGameTable.h"
#include "core/SaveGameData.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "ui/UIManager.h"

using Direction = Enums::Direction;
using Anim = Enums::CharacterAnimations;

namespace {
constexpr int LAST_ID = CharacterDynamicLoader::CHARACTER_COUNT - 1;
/// Draws of a random jump before the last draw is taken whatever it is.
constexpr int RANDOM_DRAWS = 20;

// A single unfinished game decides the answer, so the remaining rows are not looked up.
bool AllGamesComplete(const SaveGameData& saved, const std::string& letter) {
    for (const MiniGameTable::Row& row : MiniGameTable::Rows())
        if (!saved.GetSaveGame(letter, row.Number())) return false;
    return true;
}

SaveGameData* SavedData() {
    Manager* manager = Manager::Instance();
    return manager ? manager->SavedData() : nullptr;
}

UIManager* UI() {
    return UIManager::Instance();
}
}  // namespace

// ---- Creation and destruction ----------------------------------------------------------------

void NewCharacterManager::Awake() {
    swipeDetector = GetComponent<SwipeDetector>();
    if (SwipeDetector* swipe = swipeDetector.get()) {
        // Swiping stays off until EnableInteractivity turns it on, so no swipe can move the row
        // before it is ready.
        swipe->SetEnabled(false);
        swipe->SwipeDirectionEvent.Add(this, &NewCharacterManager::OnSwipe);
    }

    if (UIManager* ui = UI()) {
        // The event sources are remembered so that OnDestroy unsubscribes from the very objects
        // subscribed to here.
        uiManager_ = ui;
        ui->GameScreenArrowClickedEvent.Add(this, &NewCharacterManager::OnArrowClicked);
    }
    if (Manager* manager = Manager::Instance()) {
        manager_ = manager;
        manager->MiniGameClosedEvent.Add(this, &NewCharacterManager::OnMiniGameClosing);
    }

    songModeWrapper = GetComponent<SongModeWrapper>();
    if (SongModeWrapper* wrapper = songModeWrapper.get()) {
        CharactersLinearMode& mode = wrapper->LinearMode();
        mode.CompleteEvent.Add(this, &NewCharacterManager::OnCharacterLinearModeComplete);
        mode.CharacterReadyEvent.Add(this, &NewCharacterManager::OnCharacterLinearModeCharacterReady);
        mode.CharacterFinishedEvent.Add(this, &NewCharacterManager::OnCharacterLinearModeCharacterFinished);
    }

    if (CharacterDynamicLoader* loader = characterDynamicLoader.get()) {
        // The loader is set up before SetCurrentCharacter below, which looks the character up in
        // the loader's slots.
        loader->Init(gameObject()->GetComponentsInChildren<Body>());
        loader->EventLoadComplete.Add(this, &NewCharacterManager::OnCharactersLoadedComplete);
    } else {
        Debug::LogError("[CharacterManager] No character loader is set; the row is empty.");
    }

    currentId_ = 0;
    previousId = 0;
    SetCurrentCharacter();
}

void NewCharacterManager::OnDestroy() {
    if (SwipeDetector* swipe = swipeDetector.get())
        swipe->SwipeDirectionEvent.Remove(this, &NewCharacterManager::OnSwipe);
    if (UIManager* ui = uiManager_.get())
        ui->GameScreenArrowClickedEvent.Remove(this, &NewCharacterManager::OnArrowClicked);
    if (Manager* manager = manager_.get())
        manager->MiniGameClosedEvent.Remove(this, &NewCharacterManager::OnMiniGameClosing);
    if (SongModeWrapper* wrapper = songModeWrapper.get()) {
        CharactersLinearMode& mode = wrapper->LinearMode();
        mode.CompleteEvent.Remove(this, &NewCharacterManager::OnCharacterLinearModeComplete);
        mode.CharacterReadyEvent.Remove(this, &NewCharacterManager::OnCharacterLinearModeCharacterReady);
        mode.CharacterFinishedEvent.Remove(this,
                                           &NewCharacterManager::OnCharacterLinearModeCharacterFinished);
    }
    if (CharacterDynamicLoader* loader = characterDynamicLoader.get()) {
        loader->EventLoadComplete.Remove(this, &NewCharacterManager::OnCharactersLoadedComplete);
        // The mode start handlers are added by ReloadCharacters, not by Awake, and one may still
        // be waiting for a load, so they are removed as well.
        DropPendingModeStart();
    }
}

// ---- Properties and the current character ----------------------------------------------------

float NewCharacterManager::CharacterOffset() const {
    const CharacterDynamicLoader* loader = characterDynamicLoader.get();
    return loader ? loader->CharacterOffset() : 7.0f;
}

Body* NewCharacterManager::BodyOf(engine::GameObject* go) {
    return go ? go->GetComponent<Body>() : nullptr;
}

// Gives null for an id outside the row, which includes the -1 that song mode leaves in currentId_,
// as well as for a slot that is empty.
engine::GameObject* NewCharacterManager::Slot(int id) const {
    const CharacterDynamicLoader* loader = characterDynamicLoader.get();
    if (!loader || id < 0 || id >= static_cast<int>(loader->CharacterGOs().size())) return nullptr;
    return loader->CharacterGOs()[static_cast<size_t>(id)].get();
}

void NewCharacterManager::SetCurrentCharacter() {
    engine::GameObject* go = Slot(currentId_);
    // Set even when it is null, while currentCharacterBody keeps its former value in that case.
    // Code that needs the two to match has to compare them, as CharactersReady does.
    currentCharacterGO = go;
    if (!go) {
        // A character the loader has unloaded and will load back is no mismatch: whoever waits
        // for it looks it up again once it is back.
        const CharacterDynamicLoader* loader = characterDynamicLoader.get();
        if (!loader || !loader->IsWaitingToLoad(currentId_))
            Debug::LogWarning("[CharacterManager] Character GO is null. The letters do not match.");
        return;
    }
    currentCharacterBody = BodyOf(go);
}

void NewCharacterManager::ResetCurrentCharacter() {
    currentId_ = 0;
    previousId = 0;
    SetCurrentCharacter();
}

// ---- Interactivity ---------------------------------------------------------------------------

void NewCharacterManager::EnableInteractivity(bool value, bool hideArrows) {
    if (SwipeDetector* swipe = swipeDetector.get()) swipe->SetEnabled(value);
    if (UIManager* ui = UI()) ui->ShowHideGameScreenButtons(value, hideArrows);
    // Locking also deselects the current body. Unlocking does not select it again: CharactersReady
    // and SubGameRemoved do that themselves, each with its own argument.
    if (!value)
        if (Body* body = currentCharacterBody.get()) body->Deselected();
}

void NewCharacterManager::CancelAllAnimations() {
    const CharacterDynamicLoader* loader = characterDynamicLoader.get();
    if (!loader) return;
    for (const auto& slot : loader->CharacterGOs())
        if (Body* body = BodyOf(slot.get())) body->Reset();
}

void NewCharacterManager::EnableAllCharacters() {
    const CharacterDynamicLoader* loader = characterDynamicLoader.get();
    if (!loader) return;
    for (const auto& slot : loader->CharacterGOs())
        if (engine::GameObject* go = slot.get()) go->SetActive(true);
}

// ---- Moving along the row --------------------------------------------------------------------

void NewCharacterManager::UserInteraction(Direction direction) {
    // Every direction other than Right means the previous letter, at the ends of the row too: a
    // request beyond either end changes nothing, interactivity included.
    const Direction step = direction == Direction::Right ? Direction::Right : Direction::Left;
    // Checked before the lock below, because no glide would follow to unlock the row. With
    // currentId_ at -1 after song mode, Left is refused and Right leads to id 0.
    if ((currentId_ >= LAST_ID && step == Direction::Right) || (currentId_ <= 0 && step == Direction::Left))
        return;

    EnableInteractivity(false, false);
    const int target = currentId_ + (step == Direction::Right ? 1 : -1);
    if (target >= 0 && target <= LAST_ID) ChangeCharacters(step);
}

void NewCharacterManager::ForceNextCharacter() {
    UserInteraction(Direction::Right);
}

void NewCharacterManager::ChangeCharacters(Direction direction) {
    CharacterDynamicLoader* loader = characterDynamicLoader.get();
    if (!loader) return;
    // The load is requested first and the target checked afterwards, so a letter becomes current
    // only once its object is there. Until then currentId_ and previousId stay as they were.
    loader->LoadAllCharacters(direction);
    const int target = currentId_ + (direction == Direction::Right ? 1 : -1);
    if (!loader->IsLoaded(target)) return;  // stays non-interactive until a later request succeeds

    // The old body has to be reset here, before SetCurrentCharacter replaces currentCharacterBody
    // with the new one.
    if (Body* body = currentCharacterBody.get()) body->Reset();
    previousId = currentId_;
    currentId_ = target;
    SetCurrentCharacter();
    GlideToCurrent();
}

void NewCharacterManager::GoToRandomCharacter() {
    EnableInteractivity(false, true);
    CancelAllAnimations();

    const CharacterDynamicLoader* loader = characterDynamicLoader.get();
    const int numToSave = loader ? loader->NumToSave() : 5;
    // The window is cut off at the ends of the row, and its upper end is treated as exclusive,
    // hence LAST_ID + 1. With currentId_ 2 and numToSave 5 the bounds are 0 and 7, so ids 0 to 6
    // can be drawn.
    const int low = std::max(0, currentId_ - numToSave);
    const int high = std::min(LAST_ID + 1, currentId_ + numToSave);
    int draw = currentId_;
    // The limit on draws keeps the loop from running forever when the window offers nothing but
    // the current and previous letters; the last draw then stands, even if it is one of those.
    for (int attempt = 0; attempt < RANDOM_DRAWS; ++attempt) {
        draw = engine::Random::Range(low, high);
        if (draw != currentId_ && draw != previousId) break;
    }

    if (Body* body = currentCharacterBody.get()) body->Reset();
    previousId = currentId_;
    currentId_ = draw;
    SetCurrentCharacter();
    GlideToCurrent();

    // The jump asks for no load, so no completion event comes from it; with the row already
    // complete, listeners are told here instead.
    if (loader && loader->NumCharactersLoaded() == CharacterDynamicLoader::CHARACTER_COUNT)
        ActionAllCharactersLoaded.Raise();
}

void NewCharacterManager::GlideToCurrent() {
    Manager* manager = Manager::Instance();
    CameraController* camera = manager ? manager->CameraController.get() : nullptr;
    if (!camera) {
        // Without a camera there is nothing to wait for; the row must not stay locked.
        Debug::LogWarning("[CharacterManager] No camera controller; the character is selected in place.");
        CharactersReady();
        return;
    }
    // The glide may outlive this component, so the callback holds a reference and does nothing
    // once the component is gone.
    engine::Ref<NewCharacterManager> self(this);
    camera->MoveHorizontalToCharacter(currentId_, 0, 0, [self] {
        if (NewCharacterManager* characters = self.get()) characters->CharactersReady();
    });
}

void NewCharacterManager::MoveToCurrentCharacter() {
    GlideToCurrent();
}

void NewCharacterManager::CharactersReady() {
    EnableInteractivity(true, false);
    // Only the current character's own body is selected: after a jump onto a slot that is still
    // empty, the body kept from before belongs to another letter.
    if (Body* body = currentCharacterBody.get(); body && currentCharacterGO.get() == body->gameObject())
        body->Selected(false);
    // Raised last, so listeners find the row unlocked and the current body already selected.
    ActionCharactersReady.Raise();
}

void NewCharacterManager::OnSwipe(SwipeDetector::SwipeDirection direction) {
    // A swipe to the left pushes the row to the left and brings in the letter on the right, so the
    // directions are crossed over.
    UserInteraction(direction == SwipeDetector::SwipeDirection::Left ? Direction::Right : Direction::Left);
}

void NewCharacterManager::OnArrowClicked(Direction direction) {
    UserInteraction(direction);
}

// ---- Modes -----------------------------------------------------------------------------------

void NewCharacterManager::CheckForAutoPlayCharacter() {
    const SaveGameData* saved = SavedData();
    if (!saved || saved->AutoPlayCharacters() != 1) return;
    // The first letter with an unfinished game becomes current: if ids 0 to 2 are complete and 3
    // is not, it is 3. When all are complete, the character the caller has set stays.
    for (int id = 0; id <= LAST_ID; ++id) {
        if (!AllGamesComplete(*saved, Globals::ALPHABET_ARR[static_cast<size_t>(id)])) {
            currentId_ = id;
            SetCurrentCharacter();
            return;
        }
    }
}

void NewCharacterManager::ModeSelectedFromTitleScreen(bool /*isInteractiveMode*/) {
    previousId = 0;
    backToTitle = false;
    currentId_ = 0;
    SetCurrentCharacter();
    // A start still waiting for an earlier load belongs to a mode that was left.
    DropPendingModeStart();

    EnableAllCharacters();
    CheckForAutoPlayCharacter();

    const Manager* manager = Manager::Instance();
    // The mode comes from the manager's game state, not from the ignored parameter, so without a
    // manager the song branch is taken.
    const bool interactive = manager && manager->GameState() == Enums::GameState::Interactive;
    const CharacterDynamicLoader* loader = characterDynamicLoader.get();
    const bool allLoaded = loader && loader->NumCharactersLoaded() == CharacterDynamicLoader::CHARACTER_COUNT;
    if (interactive) {
        if (!allLoaded)
            ReloadCharactersAndStartInteractive();
        else
            MoveToCurrentCharacter();
    } else {
        if (!allLoaded)
            ReloadCharactersAndStartSong();
        else
            StartSongMode();
    }
}

void NewCharacterManager::StartSongMode() {
    SongModeWrapper* wrapper = songModeWrapper.get();
    const CharacterDynamicLoader* loader = characterDynamicLoader.get();
    if (!wrapper || !loader) {
        Debug::LogError("[CharacterManager] Song mode needs a SongModeWrapper and a loader.");
        return;
    }
    // The linear mode copies the row at this point, and characters loaded later would not join it.
    // This is why a start with characters missing waits for the load to end.
    wrapper->LinearMode().Init(loader->CharacterGOs());
}

void NewCharacterManager::ReloadCharactersAndStartInteractive() {
    ReloadCharacters(&NewCharacterManager::OnCharactersLoadedStartInteractiveMode);
}

void NewCharacterManager::ReloadCharactersAndStartSong() {
    ReloadCharacters(&NewCharacterManager::OnCharactersLoadedStartSongMode);
}

void NewCharacterManager::ReloadCharacters(void (NewCharacterManager::*onLoaded)()) {
    CharacterDynamicLoader* loader = characterDynamicLoader.get();
    if (!loader) return;
    if (UIManager* ui = UI()) ui->ShowLoadingWheel(true);
    // Clears an earlier start before adding the new one. If song mode was chosen and left, and
    // interactive mode is chosen during the same load, only the interactive start runs at its end.
    DropPendingModeStart();
    // Subscribed before the load is requested, so a completion raised during that very call is not
    // missed.
    loader->EventLoadComplete.Add(this, onLoaded);
    // A pass that is already running (one started by a move before the title screen) loads
    // everything still missing; its end is the start signal. Asking again would answer "done"
    // at once, with characters still missing.
    if (loader->isLoadingCharacters) return;
    loader->LoadAllCharacters(Direction::Right);
}

// Nothing records which of the two starts is waiting, so both are removed.
void NewCharacterManager::DropPendingModeStart() {
    CharacterDynamicLoader* loader = characterDynamicLoader.get();
    if (!loader) return;
    loader->EventLoadComplete.Remove(this, &NewCharacterManager::OnCharactersLoadedStartInteractiveMode);
    loader->EventLoadComplete.Remove(this, &NewCharacterManager::OnCharactersLoadedStartSongMode);
}

void NewCharacterManager::OnCharactersLoadedStartInteractiveMode() {
    // The handler runs once and removes itself: moves along the row cause loads too, and their
    // completion would otherwise start the mode again.
    if (CharacterDynamicLoader* loader = characterDynamicLoader.get())
        loader->EventLoadComplete.Remove(this, &NewCharacterManager::OnCharactersLoadedStartInteractiveMode);
    // Back on the title screen by now: gliding away and unlocking the row would act behind it.
    if (backToTitle) {
        backToTitle = false;
        return;
    }
    // The current character may have been one of those just loaded back: the row and the buttons
    // need its own object and body, not the ones kept from before the reload.
    SetCurrentCharacter();
    // The glide's end is what unlocks the row, through CharactersReady.
    MoveToCurrentCharacter();
}

void NewCharacterManager::OnCharactersLoadedStartSongMode() {
    // Removes itself for the same reason as the interactive start: a later load must not restart
    // the song.
    if (CharacterDynamicLoader* loader = characterDynamicLoader.get())
        loader->EventLoadComplete.Remove(this, &NewCharacterManager::OnCharactersLoadedStartSongMode);
    currentId_ = 0;
    if (backToTitle) {
        backToTitle = false;
        return;
    }
    SetCurrentCharacter();
    StartSongMode();
}

void NewCharacterManager::OnCharactersLoadedComplete() {
    ActionAllCharactersLoaded.Raise();
}

// ---- Mini-games ------------------------------------------------------------------------------

void NewCharacterManager::SubGameSelected(const std::string& characterLetter) {
    // Locks the row before the unloading, so that the current body is deselected while it is still
    // in place.
    EnableInteractivity(false, true);
    if (CharacterDynamicLoader* loader = characterDynamicLoader.get())
        loader->UnloadAllCharacters(characterLetter);
}

void NewCharacterManager::OnMiniGameClosing() {
    const Manager* manager = Manager::Instance();
    // Without a manager the id is 0, which passes both tests below: the character is activated and
    // returns to idle.
    const int gameId = manager ? manager->GameId() : 0;
    if (gameId != 3)
        if (engine::GameObject* go = currentCharacterGO.get()) go->SetActive(true);
    if (gameId != 2)
        if (Body* body = currentCharacterBody.get()) body->PlayAnimation(Anim::Idle);
}

void NewCharacterManager::SubGameRemoved() {
    bool allComplete = false;
    // The range check keeps an id of -1 from indexing the alphabet. Without saved data, or with
    // such an id, the letter counts as not complete.
    if (const SaveGameData* saved = SavedData(); saved && currentId_ >= 0 && currentId_ <= LAST_ID)
        allComplete = AllGamesComplete(*saved, Globals::ALPHABET_ARR[static_cast<size_t>(currentId_)]);
    if (Body* body = currentCharacterBody.get()) body->Selected(allComplete);
    EnableInteractivity(true, true);
}

void NewCharacterManager::BackToTitleScreen() {
    // A load still running keeps its start handler; on completion the handler sees this flag,
    // clears it and starts nothing. Choosing a mode clears the flag as well.
    backToTitle = true;
    EnableInteractivity(false, true);
    CancelAllAnimations();
    // Done before SetCurrentCharacter below, so that the idle animation goes to the character
    // being left, not to the first one.
    if (Body* body = currentCharacterBody.get()) body->PlayAnimation(Anim::Idle);
    currentId_ = 0;
    previousId = 0;
    SetCurrentCharacter();
    if (UIManager* ui = UI()) ui->ShowLoadingWheel(false);
}

// ---- Song mode -------------------------------------------------------------------------------

void NewCharacterManager::OnCharacterLinearModeCharacterReady(int id) {
    // Only the ids follow the performer here; currentCharacterGO and currentCharacterBody keep
    // what they held before song mode.
    previousId = currentId_;
    currentId_ = id;
}

void NewCharacterManager::OnCharacterLinearModeCharacterFinished() {
    previousId = currentId_;
    // -1 means that nobody performs between two turns. When id 3 ends, previousId is 3 and
    // currentId_ is -1; when id 4 is ready, they become -1 and 4.
    currentId_ = -1;
}

void NewCharacterManager::OnCharacterLinearModeComplete(float duration) {
    currentId_ = -1;
    if (const CharacterDynamicLoader* loader = characterDynamicLoader.get()) {
        // Walks the loader's row, since the linear mode has already emptied its own list by the
        // time this event arrives.
        for (const auto& slot : loader->CharacterGOs()) {
            engine::GameObject* go = slot.get();
            if (!go) continue;
            if (Body* body = BodyOf(go)) body->PlayAnimation(Anim::Idle);
            // The whole row stays hidden after the song until EnableAllCharacters shows it again
            // when a mode is chosen.
            go->SetActive(false);
        }
    }
    ActionSongModeComplete.Raise(duration);
}
