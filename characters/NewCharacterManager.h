#pragma once
// NewCharacterManager: owns the row of the 26 letter characters and the system-wide current
// letter. It moves the selection along the row (swipes, arrows, autoplay, random jumps), switches
// the row's interactivity, asks the camera to glide to the current character, starts interactive
// or song mode after the title screen, hands the row to a mini-game and takes it back.
//
// It wires the loader (CharacterDynamicLoader), the song sequence (SongModeWrapper's
// CharactersLinearMode), the swipe detector and the characters' Body components together; it
// loads, animates and reads touches through them, never itself.
//
// Lives on the scene object that holds the 26 characters as children, in alphabet order, each
// named by its letter, with its SwipeDetector and SongModeWrapper on the same object.
#include <string>

#include "characters/SwipeDetector.h"
#include "core/Enums.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"

class Body;
class CharacterDynamicLoader;
class Manager;
class SongModeWrapper;
class UIManager;

class NewCharacterManager : public engine::Component {
public:
    // --- Events --------------------------------------------------------------------------------
    /// The camera arrived at a newly selected character and the row is interactive again.
    engine::Event<> ActionCharactersReady;
    /// The loader ended a load request (or found nothing to load), or a random jump landed while
    /// all 26 characters are loaded.
    engine::Event<> ActionAllCharactersLoaded;
    /// Song mode finished; the argument is the song sequence's closing duration, seconds.
    engine::Event<float> ActionSongModeComplete;

    // --- Scene values --------------------------------------------------------------------------
    /// The loader holding the 26 character slots.
    engine::Ref<CharacterDynamicLoader> characterDynamicLoader;

    // --- State ---------------------------------------------------------------------------------
    /// The value CurrentId had before its last change.
    int previousId = 0;
    /// The current character's object; null while its slot is empty.
    engine::Ref<engine::GameObject> currentCharacterGO;
    /// The Body of the last current character whose slot was filled.
    engine::Ref<Body> currentCharacterBody;
    /// Set on the way back to the title screen; a song start waiting for characters is dropped.
    bool backToTitle = false;
    /// Found on this object at creation.
    engine::Ref<SongModeWrapper> songModeWrapper;
    /// Found on this object at creation; enabled only while the row is interactive.
    engine::Ref<SwipeDetector> swipeDetector;

    // --- Properties ----------------------------------------------------------------------------
    /// Index of the current character in Globals::ALPHABET_ARR, 0..25; −1 in song mode while no
    /// character performs and after song mode has ended.
    int CurrentId() const { return currentId_; }
    void SetCurrentId(int value) { currentId_ = value; }
    engine::GameObject* CurrentCharacterGO() const { return currentCharacterGO.get(); }
    /// The loader's row spacing, world units (7 when there is no loader).
    float CharacterOffset() const;

    // --- Operations ----------------------------------------------------------------------------
    /// Starts interactive or song mode; the mode is read from the application manager's
    /// GameState (set before the call), the flag is not consulted.
    void ModeSelectedFromTitleScreen(bool isInteractiveMode);
    /// One character to the right for Right, to the left for any other direction.
    void UserInteraction(Enums::Direction direction);
    /// UserInteraction(Right).
    void ForceNextCharacter();
    /// Jumps to a random character within NumToSave of the current one.
    void GoToRandomCharacter();
    /// The row stops being interactive; characters far from `characterLetter` are unloaded.
    void SubGameSelected(const std::string& characterLetter);
    /// After a mini-game has been taken down: the current character is selected again.
    void SubGameRemoved();
    /// Resets the row to "a" for the title screen.
    void BackToTitleScreen();
    /// CurrentId and previousId become 0, then SetCurrentCharacter.
    void ResetCurrentCharacter();
    /// Swipe detector and game-screen buttons on or off; off also deselects the current body.
    /// With value false the buttons are hidden only when hideArrows is true.
    void EnableInteractivity(bool value, bool hideArrows);
    /// Reset of the Body of every loaded character.
    void CancelAllAnimations();
    /// Activates every loaded character.
    void EnableAllCharacters();

    // --- Handlers ------------------------------------------------------------------------------
    void OnSwipe(SwipeDetector::SwipeDirection direction);
    void OnArrowClicked(Enums::Direction direction);
    void OnMiniGameClosing();
    void OnCharacterLinearModeCharacterReady(int id);
    void OnCharacterLinearModeCharacterFinished();
    void OnCharacterLinearModeComplete(float duration);
    void OnCharactersLoadedComplete();
    void OnCharactersLoadedStartInteractiveMode();
    void OnCharactersLoadedStartSongMode();

    // --- Steps ---------------------------------------------------------------------------------
    /// currentCharacterGO (and, for a filled slot, currentCharacterBody) from slot CurrentId.
    void SetCurrentCharacter();
    void ChangeCharacters(Enums::Direction direction);
    /// The camera arrived: interactive again, the body selected, ActionCharactersReady.
    void CharactersReady();
    void CheckForAutoPlayCharacter();
    void MoveToCurrentCharacter();
    void ReloadCharactersAndStartInteractive();
    void ReloadCharactersAndStartSong();

    void Awake() override;
    void OnDestroy() override;

private:
    /// Asks the camera controller to glide to CurrentId, with CharactersReady on arrival.
    void GlideToCurrent();
    /// Body of a slot's object, or null.
    static Body* BodyOf(engine::GameObject* go);
    /// The loader's slot `id`; null when empty or out of range.
    engine::GameObject* Slot(int id) const;
    /// Init of the linear mode with the loader's slots.
    void StartSongMode();
    /// Shows the loading wheel and starts `onLoaded` once every character is back.
    void ReloadCharacters(void (NewCharacterManager::*onLoaded)());
    /// Forgets a mode start that waits for the loader.
    void DropPendingModeStart();

    int currentId_ = 0;
    /// Whom the creation step subscribed to, for unsubscribing at destruction.
    engine::Ref<Manager> manager_;
    engine::Ref<UIManager> uiManager_;
};
