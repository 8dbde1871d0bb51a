#pragma once
// CloudRound: one round of the clouds game — three clouds, one carrying the game's letter. It
// lights its clouds one at a time in a cycle (a timed routine), each speaking its letter, until
// the child taps the right one. A tap pauses the cycle before anything else; a wrong cloud leaves
// the cycle, which resumes 2 s later without it; a right one ends the round revealDuration
// seconds later (RoundCompleteEvent).
//
// IsRunning is one flag for every round (only one round runs at a time): clouds take taps only
// while it is set.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

class Cloud;
class GameClouds;

class CloudRound : public engine::Component {
public:
    /// True while a lighting cycle may run; taps on clouds count only then.
    static bool IsRunning() { return isRunning_; }
    static void SetIsRunning(bool value) { isRunning_ = value; }

    /// Raised when the round has been won.
    engine::Event<> RoundCompleteEvent;

    // --- Scene values --------------------------------------------------------------------------
    /// The round's clouds; three are used, one per round letter.
    std::vector<engine::Ref<Cloud>> clouds;
    /// Seconds between two lightings.
    float cloundInterval = 4;
    /// Seconds from a right choice to the end of the round.
    float revealDuration = 2;

    // --- State ---------------------------------------------------------------------------------
    engine::Ref<GameClouds> gameClouds;
    /// The cloud carrying the game's letter.
    engine::Ref<Cloud> selectedCloud;
    /// Index in `clouds` of the next cloud to light.
    int currentCloundIndex = 0;
    std::string soundCorrect;
    std::string soundWrong;
    bool isInteractive = false;

    /// Gives the clouds the round letters (in reverse scene order, then shuffled into the order
    /// they light in) and starts the cycle: at once for round 0, 1.5 s later for later rounds.
    /// A cloud left without a letter (too few letters) is hidden and takes no part.
    void Init(GameClouds* game, const std::string& letter, const std::vector<std::string>& roundLetters,
              const std::string& correctCue, const std::string& wrongCue, int roundId);
    /// The lighting cycle: waits `delay`, makes the clouds interactive, then lights the next
    /// cloud every cloundInterval seconds while IsRunning.
    engine::Routine RunGame(float delay);
    /// The handler of every cloud's SelectedEvent.
    void OnCloudSelected(Cloud* cloud, bool isCorrect);
    /// Unsubscribes from the clouds still in play and raises RoundCompleteEvent.
    void RoundComplete();
    void ToggleInteractive(bool interactive);
    /// Clears IsRunning; pausing stops the cycle and the clouds' taps, resuming restarts the
    /// cycle after `delay` seconds.
    void TogglePauseGame(bool isPaused, float delay);
    /// Clears IsRunning, makes the clouds non-interactive and stops the cycle.
    void Stop();
    void IncrementCloudIndex();
    /// Forwarded to the right cloud's character.
    void AnimateCharacterJump(float duration, float offset, float delay);
    void AnimateCharacterBackToGround(float depthDelay, float completeDelay);

    void Start() override;
    void OnDestroy() override;

private:
    void SwitchAllOff();

    static inline bool isRunning_ = false;
};
