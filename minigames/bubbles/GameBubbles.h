#pragma once
// GameBubbles: the first mini-game of every letter. A field of floating bubbles, some carrying
// the game's letter (the correct bubbles) and the others distractor letters; the child pops
// them by tapping. Popping every correct bubble wins: the wrong bubbles shrink away, the
// celebration plays, the win is reported for saving, the congratulation line plays, and the
// game then reports completion to its host.
//
// Life: Init (letter) partitions the scene's bubbles and assigns their letters, then reports
// ready → the host slides the camera in → TransitionInComplete plays the intro line and makes
// the bubbles tappable → pops (the first one cuts the intro short) → won: completion status at
// once, the congratulation cue 0.5 s later, GameComplete pauseAtEnd seconds after that cue ends.
// Wrong pops never end the game and cost nothing.
//
// Scene contract: numBubbles − numCorrectBubbles ≤ 5, because one distractor group holds five
// letters; a wrong bubble beyond the fifth has no letter and shows an empty bubble.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Game.h"
#include "engine/Ref.h"

namespace engine {
class SoundHandle;
}
class Bubble;
class BubbleShowLetter;

class GameBubbles : public Game {
public:
    // --- Scene values --------------------------------------------------------------------------
    /// Every bubble placed in the scene, in scene order.
    std::vector<engine::Ref<Bubble>> allBubbles;
    /// Decorative bubbles that only show the game's letter.
    std::vector<engine::Ref<BubbleShowLetter>> animatedBubbles;
    /// How many bubbles take part in a game, and how many of those carry the game's letter.
    int numBubbles = 0;
    int numCorrectBubbles = 0;
    /// Cues: every pop; added for a correct pop; added for a wrong pop.
    std::string soundPopId;
    std::string soundCorrectId;
    std::string soundInCorrectId;
    /// Seconds between the end of the congratulation cue and completion.
    float pauseAtEnd = 1;

    // --- State (built by Init) -----------------------------------------------------------------
    std::vector<engine::Ref<Bubble>> activeBubbles;
    std::vector<engine::Ref<Bubble>> correctBubbles;
    std::vector<engine::Ref<Bubble>> incorrectBubbles;
    /// Scene bubbles not taking part; destroyed by Init.
    std::vector<engine::Ref<Bubble>> unusedBubbles;
    /// Correct bubbles popped so far.
    int correctCount = 0;
    /// The intro line while it may still be playing.
    std::shared_ptr<engine::SoundHandle> introSound;
    /// The congratulation line.
    std::shared_ptr<engine::SoundHandle> gameCompleteSound;

    // --- Game ----------------------------------------------------------------------------------
    /// Sets up a new game for the letter and reports ready. Called once, at creation.
    void Init(const std::string& letter) override;
    void StartGame() override {}
    /// Cancels the game's tweens and bound delayed calls (the pause before completion among
    /// them) and forgets the intro line without stopping it. A stopped game takes no more taps.
    void StopGame() override;
    /// The camera has arrived: intro line, bubbles tappable, then TransitionInCompleteEvent.
    void TransitionInComplete() override;

    // --- Bubbles -------------------------------------------------------------------------------
    /// The handler of every active bubble's BubbleClickedEvent; counts each bubble once.
    void BubbleClicked(Bubble* bubble, bool isCorrect);
    /// Subscribes BubbleClicked to every active bubble and makes each one tappable.
    void EnableBubbleInterctivity();
    /// Shrinks away every wrong bubble, in list order.
    void HideOtherBubbles();
    /// The congratulation cue has ended: completion after pauseAtEnd seconds.
    void OnSoundFinished();
    /// Development aid, not used in play: allBubbles from the direct children of this object.
    void DebugPopulateBubblesList();

    void OnDestroy() override;

private:
    /// The five distractor letters of one group, drawn for this game; an entry the configuration
    /// lacks is nullopt.
    std::vector<std::optional<std::string>> DistractorGroup(const std::string& letter) const;
    void SetBubblesInteractive(bool value);
    /// Letter + "_letter_congrats" + N, N drawn from [1, 2).
    std::string CongratulationCue() const;
    void PlayCongratulation(const std::string& cue);

    /// Set by the winning pop; later pops (on bubbles still shrinking) change nothing.
    bool won_ = false;
};
