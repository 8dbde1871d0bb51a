#pragma once
// GameClouds: the fourth mini-game of every letter. A column of rounds stacked one above the
// other, three clouds each; the clouds light up in turn and say their letters, and the child taps
// the one that said the game's letter. A right choice brings a rainbow and ends the round; a
// wrong one brings a little storm, and that cloud leaves the cycle.
//
// Life: Init (letter) builds the table of distractor pairs (config "clouds", 18 letters per
// letter: three rounds × three pairs) and reports ready → the host slides the camera in (the
// start cue jumpSoundDelay in, the row's character hidden 1.6 s in) → on arrival the intro line
// letter + "_start_clouds"; when it ends, round 0 → between rounds the level-up cue, the
// character's jump off the screen and the camera's climb (the game camera by cameraRoundSpacing,
// the main camera by roundOffsetY) → after the last round the celebration, the saved status, the
// congratulation line, the character's jump back down and completion, at once. There is no way to
// lose. StopGame (or destruction) blocks further rounds, even during a climb.
//
// The game camera moves in the game's own space: it is a child of the game's world object, and
// the rounds stand at heights cameraRoundSpacing × round id in that space.
#include <memory>
#include <string>
#include <vector>

#include "core/Game.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"

namespace engine {
class ResourceRequest;
class SoundHandle;
}  // namespace engine
class CloudRound;

class GameClouds : public Game {
public:
    /// The resource folder of the letter pictures, one sprite per letter named by it.
    static inline const std::string LETTER_SPRITES_FOLDER = "Textures/letters";
    /// Every sprite of LETTER_SPRITES_FOLDER, loaded at creation (and let go at destruction).
    static inline std::vector<engine::SpritePtr> LetterSprites;
    /// Letters the configuration holds per letter: three rounds of three pairs.
    static constexpr int ROUND_COUNT = 3;
    static constexpr int PAIRS_PER_ROUND = 3;
    static constexpr int CONFIG_LETTERS = ROUND_COUNT * PAIRS_PER_ROUND * 2;

    // --- Scene values --------------------------------------------------------------------------
    /// Vertical distance between rounds.
    float cameraRoundSpacing = 7.7f;
    /// Seconds from the start of the camera's move in to soundNameStart.
    float jumpSoundDelay = 1;
    /// The rounds, bottom first; at most three.
    std::vector<engine::Ref<CloudRound>> rounds;
    /// Extra seconds before the camera climbs to the next round.
    float roundDelay = 1;
    /// Extra climb of the main camera per round after the first.
    float roundOffsetY = 4;
    /// The right character's jump off the screen: height, seconds, delay.
    float characterJumpOffset = 8;
    float characterJumpDuration = 1;
    float characterJumpDelay = 0.4f;
    /// After the last round: seconds until the character is in front of the clouds, and hidden.
    float characterSwapDepthDelay = 1;
    float characterJumpDownDelay = 5;
    std::string soundNameCorrect;
    std::string soundNameWrong;
    std::string soundNameStart;
    std::string soundNameLevelUp;

    // --- State ---------------------------------------------------------------------------------
    engine::Ref<CloudRound> currentRound;
    int currentRoundID = 0;
    /// Distractor pairs: rounds → pairs → two letters.
    std::vector<std::vector<std::vector<std::string>>> availableLetters;
    /// Set by StopGame: no further round starts.
    bool hasStopped = false;
    std::shared_ptr<engine::SoundHandle> soundStart;
    std::shared_ptr<engine::SoundHandle> soundComplete;

    // --- Game ----------------------------------------------------------------------------------
    /// Builds the letter table and reports ready. A configuration entry short of 18 letters is
    /// an error naming the letter; the rounds play with the pairs it has.
    void Init(const std::string& letter) override;
    void StartGame() override {}
    void StopGame() override;
    /// The base slide, the start cue after jumpSoundDelay, the row's character hidden after 1.6 s.
    void TransitionIn(const GameTransitionData& transitionData) override;
    /// The intro line; its end starts round 0.
    void TransitionInComplete() override;

    // --- Rounds --------------------------------------------------------------------------------
    void OnStartSoundFinished();
    /// Climbs to round currentRoundID after `delay` seconds and initialises it there.
    void StartRound(float delay);
    /// The game's letter and both letters of one pair of the current round, shuffled.
    std::vector<std::string> GetRoundLetters();
    void OnRoundComplete();
    void EndRound();
    void EndGame();
    /// Deactivates every round but currentRound.
    void DisableOtherRounds();

    void Awake() override;
    void OnDestroy() override;

private:
    /// The congratulation line: letter + "_letter_congrats" + N, N drawn from [1, 2).
    std::string CongratulationCue() const;
    /// Starts preparing, in the background, the character of every letter the table can put on
    /// a cloud, so that a round starts without drawing them.
    void PrepareCharacters();

    std::vector<std::shared_ptr<engine::ResourceRequest>> characterRequests_;
};
