#pragma once
// Body: a letter character's own controller. It knows whether the character is the selected one,
// shows and hides the character's four game buttons (a GameSelectUI made from gameUIPrefab),
// decides what a tap does, makes the character sing when all its games are done, and asks the
// row to move on after the song when autoplay is on.
//
// States, from the row's point of view: unselected (collider off, no buttons, idle); selected
// with buttons; singing (IsAnimating, buttons hidden); loading a mini-game (isLoadingMiniGame,
// collider off, buttons leaving). StopAnimation marks the interrupted animation's completion to
// be ignored once (animationForceStopped).
#include <string>

#include "core/Enums.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Template.h"
#include "engine/Vector3.h"

class BodyAnimation;
class BodyInteraction;
class GameSelectUI;

class Body : public engine::Component {
public:
    // --- Scene values --------------------------------------------------------------------------
    /// The game-selection display created above the character.
    engine::TemplatePtr gameUIPrefab;
    /// Local position of that display relative to the character.
    engine::Vector3 gameUIPos{0, 0.54f, 0.5f};
    /// Seconds between showing the game buttons and the Look_At_Stars animation.
    float lookAtStarsDelay = 1;
    /// Seconds before the character sings when selected with all games complete.
    float completeSongDelay = 0.2f;

    // --- State ---------------------------------------------------------------------------------
    engine::Ref<engine::GameObject> gameSelectUIGO;
    /// Cleared when the buttons are hidden.
    engine::Ref<GameSelectUI> gameSelectUI;
    engine::Ref<BodyAnimation> bodyAnimation;
    engine::Ref<BodyInteraction> bodyInteraction;
    /// The character's letter: its object's name.
    std::string characterLetter;
    /// A mini-game was chosen on this character and is loading; taps are ignored.
    bool isLoadingMiniGame = false;
    /// The running animation was stopped from outside; its completion is ignored once.
    bool animationForceStopped = false;
    /// When the current song ends, the row moves to the next letter.
    bool autoMoveToNextCharacterWhenSongComplete = false;

    /// True while a non-idle animation requested through PlayAnimation runs.
    bool IsAnimating() const { return isAnimating_; }
    void SetIsAnimating(bool value) { isAnimating_ = value; }

    // --- Operations ----------------------------------------------------------------------------
    /// The character becomes the selected one: game buttons, or (all games complete) its song.
    void Selected(bool justCompletedAllGames);
    /// Untappable, game buttons hidden.
    void Deselected();
    /// Stop everything, back to idle, unselected.
    void Reset();
    /// Stops the current animation and starts another.
    void PlayAnimation(Enums::CharacterAnimations animation);
    void StopAnimation();

    // --- Handlers ------------------------------------------------------------------------------
    /// A tap on the character (the kind it carries is not used).
    void OnBodyClick(Enums::CharacterAnimations animation);
    void OnBodyAnimationComplete(Enums::CharacterAnimations animation);
    /// A game button was pressed.
    void OnGameSelectSelected(const std::string& letter, int gameId, float delay);

    // --- Steps ---------------------------------------------------------------------------------
    /// Creates the game-selection display when none is held (deactivated, alpha 0).
    void CreateGameSelectUI();
    void ShowGameButtons();
    void HideGameButtons();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void EnableCollider(bool value);

    bool isAnimating_ = false;
    bool subscribed_ = false;
    /// Counts selections, deselections and resets; a pending song checks it has stayed the same.
    int selectionCount_ = 0;
};
