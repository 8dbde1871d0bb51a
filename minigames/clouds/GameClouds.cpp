/*
 * Drives the whole game from the way in to the congratulations, one round after another. Init
 * reads the letter pairs and starts loading the characters; the end of the start sound then
 * triggers StartRound, which moves the camera up and initialises the round on arrival. Each won
 * round comes back through OnRoundComplete, which advances currentRoundID and leads to the next
 * climb or to EndGame. Delayed steps are tweens bound to the game's object, so cancelling those
 * and setting hasStopped halts the sequence at any point.
 */
#include "minigames/clouds/GameClouds.h"

#include <memory>
#include <set>

#include "characters/NewCharacterManager.h"
#include "core/CameraController.h"
#include "core/Debug.h"
#include "core/Globals.h"
#include "core/Manager.h"
#include "engine/AudioManager.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/ResourceRequest.h"
#include "engine/Resources.h"
#include "engine/SoundHandle.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/render/Camera.h"
#include "minigames/clouds/Cloud.h"
#include "minigames/clouds/CloudRound.h"
#include "minigames/common/ExtensionsList.h"

using engine::Vector3;

namespace {
/// Seconds into the way in when the row's character is hidden (it has jumped out of sight).
constexpr float HIDE_ROW_CHARACTER_AFTER = 1.6f;
/// Seconds of the climb to a round, for both cameras.
constexpr float CLIMB_SECONDS = 1;
/// Seconds from the end of a round to the level-up cue.
constexpr float LEVEL_UP_DELAY = 0.3f;

/// The running application manager, looked up so that a game played on its own creates none.
Manager* RunningManager() {
    return engine::GameObject::FindObjectOfType<Manager>();
}
}  // namespace

// --- Creation ---------------------------------------------------------------------------------

void GameClouds::Awake() {
    for (const auto& entry : rounds)
        if (CloudRound* round = entry.get()) {
            round->RoundCompleteEvent.Remove(this, &GameClouds::OnRoundComplete);
            round->RoundCompleteEvent.Add(this, &GameClouds::OnRoundComplete);
        }
    // While currentRound is still empty this hides every round; Init shows the current one again.
    DisableOtherRounds();
    LetterSprites = engine::Resources::LoadAllSprites(LETTER_SPRITES_FOLDER);
}

void GameClouds::Init(const std::string& letter) {
    Game::Init(letter);
    hasStopped = false;
    if (currentRoundID >= 0 && currentRoundID < static_cast<int>(rounds.size())) {
        currentRound = rounds[static_cast<size_t>(currentRoundID)];
        if (CloudRound* round = currentRound.get()) round->gameObject()->SetActive(true);
    }

    const engine::JsonValue letters = Globals::Config[Globals::GAME_CLOUDS][letter];
    const size_t count = letters.Count();
    if (count < static_cast<size_t>(CONFIG_LETTERS))
        Debug::LogError("[GameClouds] The clouds configuration for '" + letter + "' has " +
                        std::to_string(count) + " letters; it must have " + std::to_string(CONFIG_LETTERS) +
                        ". The rounds play with the pairs it has.");
    availableLetters.clear();
    for (int r = 0; r < ROUND_COUNT; ++r) {
        std::vector<std::vector<std::string>> pairs;
        for (int p = 0; p < PAIRS_PER_ROUND; ++p) {
            std::vector<std::string> pair;
            for (int k = 0; k < 2; ++k) {
                // The configuration is one flat list, six letters to a round and two to a pair: r
                // = 1, p = 1, k = 1 reads entry 6 + 2 + 1 = 9. A null or empty entry is dropped,
                // so a pair may end up with a single letter, and its round then plays with one
                // cloud fewer.
                const engine::JsonValue entry = letters[static_cast<size_t>(6 * r + 2 * p + k)];
                const std::string text = entry.IsNull() ? std::string() : entry.AsString();
                if (!text.empty()) pair.push_back(text);
            }
            // A pair the configuration gives no letter at all is no pair.
            if (!pair.empty()) pairs.push_back(std::move(pair));
        }
        // Added even when it holds no pairs, so that the position in availableLetters stays equal
        // to the round's id.
        availableLetters.push_back(std::move(pairs));
    }
    // Needs the finished availableLetters, since it collects the letters to load from there.
    PrepareCharacters();
    GameReady();
}

// --- The way in -------------------------------------------------------------------------------

void GameClouds::TransitionIn(const GameTransitionData& transitionData) {
    Game::TransitionIn(transitionData);
    const std::string start = soundNameStart;
    engine::Tween::DelayedCall(gameObject(), jumpSoundDelay,
                               [start] { engine::AudioManager::Instance().Play(start); });
    if (Manager* manager = RunningManager())
        if (NewCharacterManager* characters = manager->CharacterManager.get()) {
            // Held as a Ref because the character may be destroyed before the delay has passed;
            // the callback then does nothing.
            engine::Ref<engine::GameObject> rowCharacter = characters->CurrentCharacterGO();
            engine::Tween::DelayedCall(gameObject(), HIDE_ROW_CHARACTER_AFTER, [rowCharacter] {
                if (engine::GameObject* go = rowCharacter.get()) go->SetActive(false);
            });
        }
}

void GameClouds::TransitionInComplete() {
    // The handle is kept so that the handler can be taken off again, either when the sound
    // finishes or when the game is destroyed first.
    soundStart = engine::AudioManager::Instance().PlayWithHandle(characterLetter + "_start_clouds");
    soundStart->FinishedEvent.Add(this, &GameClouds::OnStartSoundFinished);
    Game::TransitionInComplete();
}

void GameClouds::OnStartSoundFinished() {
    if (soundStart) soundStart->FinishedEvent.Remove(this, &GameClouds::OnStartSoundFinished);
    StartRound(0);
}

// --- Rounds -----------------------------------------------------------------------------------

void GameClouds::StartRound(float delay) {
    // The start sound can finish after StopGame, which leaves its handler in place; this test
    // keeps such a late call from starting a round.
    if (hasStopped) return;
    if (currentRoundID < 0 || currentRoundID >= static_cast<int>(rounds.size())) return;
    // Drawn once, before the climb, and carried by value to the completion callback, so the round
    // gets exactly this selection.
    const std::vector<std::string> roundLetters = GetRoundLetters();
    currentRound = rounds[static_cast<size_t>(currentRoundID)];
    // Shown before the climb starts, so the clouds are already there as the camera approaches.
    if (CloudRound* round = currentRound.get()) round->gameObject()->SetActive(true);

    // The climb is bound to the game's own object, so StopGame ends it with everything else; the
    // round is initialised only if the game is still running when the camera arrives.
    engine::Camera* camera = gameCamera.get();
    engine::Ref<engine::Transform> cameraTransform = camera ? camera->transform() : nullptr;
    const float height = cameraRoundSpacing * static_cast<float>(currentRoundID);
    // Shared between two callbacks: the start callback fills it and the update callback reads it.
    auto from = std::make_shared<Vector3>();
    engine::Ref<GameClouds> self = this;
    const int roundId = currentRoundID;
    engine::Tween::Value(gameObject(), 0.0f, 1.0f, CLIMB_SECONDS,
                         [cameraTransform, from, height](float t) {
                             if (engine::Transform* tr = cameraTransform.get()) {
                                 // The camera ends at x = 0 and keeps its own depth. With a
                                 // spacing of 10, round 2 would lie at height 20, and from height
                                 // 10 the camera is at 15 when the eased t is 0.5.
                                 const Vector3 to{0, height, from->z};
                                 tr->SetLocalPosition(*from + (to - *from) * t);
                             }
                         })
        .SetDelay(delay)
        .SetEase(engine::EaseType::EaseInOutQuad)
        .SetOnStart([cameraTransform, from] {
            // Read when the tween starts rather than now, because the camera may still move during
            // the delay.
            if (engine::Transform* tr = cameraTransform.get()) *from = tr->localPosition();
        })
        .SetOnComplete([self, roundLetters, roundId] {
            GameClouds* game = self.get();
            if (!game || game->hasStopped) return;
            // The previous round is hidden only on arrival, so its clouds and jumping character
            // stay visible during the climb.
            game->DisableOtherRounds();
            if (CloudRound* round = game->currentRound.get())
                round->Init(game, game->characterLetter, roundLetters, game->soundNameCorrect,
                            game->soundNameWrong, roundId);
        });

    // The main camera gets the same duration and delay, which keeps both cameras climbing
    // together. The first round needs no such move.
    if (currentRoundID > 0)
        if (Manager* manager = RunningManager())
            if (CameraController* main = manager->CameraController.get())
                main->MoveVerticalCloudsGame(roundOffsetY, CLIMB_SECONDS, delay);
}

std::vector<std::string> GameClouds::GetRoundLetters() {
    std::vector<std::string> out{characterLetter};
    if (currentRoundID >= 0 && currentRoundID < static_cast<int>(availableLetters.size())) {
        const auto& pairs = availableLetters[static_cast<size_t>(currentRoundID)];
        if (!pairs.empty()) {
            // The pick is used directly as an index, so the upper bound has to be exclusive. For
            // the letter b and the pair d, p the round gets b, d and p in random order.
            const int pick = engine::Random::Range(0, static_cast<int>(pairs.size()));
            for (const std::string& l : pairs[static_cast<size_t>(pick)]) out.push_back(l);
        }
    }
    ExtensionsList::Shuffle(out);
    return out;
}

void GameClouds::OnRoundComplete() {
    // Only the id moves on here; currentRound still refers to the round just won, and EndRound and
    // EndGame rely on that to reach its character. With three rounds the id goes 1, 2, 3, and 3
    // leads to EndGame.
    ++currentRoundID;
    if (currentRoundID < static_cast<int>(rounds.size()))
        EndRound();
    else
        EndGame();
}

void GameClouds::EndRound() {
    const std::string levelUp = soundNameLevelUp;
    engine::Tween::DelayedCall(gameObject(), LEVEL_UP_DELAY,
                               [levelUp] { engine::AudioManager::Instance().Play(levelUp); });
    // Must precede StartRound, which replaces currentRound and would send the jump to the next
    // round's cloud.
    if (CloudRound* round = currentRound.get())
        round->AnimateCharacterJump(characterJumpDuration, characterJumpOffset, characterJumpDelay);
    StartRound(characterJumpDuration + roundDelay);
}

void GameClouds::EndGame() {
    ShowCongratulationsParticles();
    SaveGameCompleteStatus();
    soundComplete = engine::AudioManager::Instance().PlayWithHandle(CongratulationCue());
    if (CloudRound* round = currentRound.get())
        round->AnimateCharacterBackToGround(characterSwapDepthDelay, characterJumpDownDelay);
    GameComplete();
}

void GameClouds::PrepareCharacters() {
    // The set makes a letter that occurs in several pairs load only once.
    std::set<std::string> letters{characterLetter};
    for (const auto& pairs : availableLetters)
        for (const auto& pair : pairs) letters.insert(pair.begin(), pair.end());
    characterRequests_.clear();
    // The path has to match the one Cloud builds for its character: the same folder followed by
    // the letter.
    for (const std::string& l : letters)
        characterRequests_.push_back(engine::Resources::LoadTemplateAsync(Cloud::CHARACTER_FOLDER + l));
}

std::string GameClouds::CongratulationCue() const {
    return characterLetter + "_letter_congrats" + std::to_string(engine::Random::Range(1, 2));
}

void GameClouds::DisableOtherRounds() {
    for (const auto& entry : rounds)
        if (CloudRound* round = entry.get())
            if (round != currentRound.get()) round->gameObject()->SetActive(false);
}

// --- Stopping ---------------------------------------------------------------------------------

void GameClouds::StopGame() {
    // Set before anything is cancelled, so that a callback still arriving finds the game stopped.
    hasStopped = true;
    engine::Tween::Cancel(gameObject());
    for (const auto& entry : rounds)
        if (CloudRound* round = entry.get()) {
            // A round won shortly before may still raise its event after its reveal time; without
            // this handler it can no longer start another round or end the game.
            round->RoundCompleteEvent.Remove(this, &GameClouds::OnRoundComplete);
            round->Stop();
        }
    if (CloudRound* round = currentRound.get()) round->Stop();
}

void GameClouds::OnDestroy() {
    engine::Tween::Cancel(gameObject());
    // The sound handle can outlive this object, so its reference to the handler is removed here.
    if (soundStart) soundStart->FinishedEvent.Remove(this, &GameClouds::OnStartSoundFinished);
    StopGame();
    LetterSprites.clear();
}
