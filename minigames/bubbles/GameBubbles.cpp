#include "minigames/bubbles/GameBubbles.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "core/Debug.h"
#include "core/Globals.h"
#include "core/SaveGameData.h"
#include "engine/AudioManager.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/SoundHandle.h"
#include "engine/SystemRandom.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/bubbles/Bubble.h"
#include "minigames/bubbles/BubbleShowLetter.h"

namespace {
/// Letters in one distractor group, and the groups the configuration holds per letter.
constexpr int GROUP_SIZE = 5;
constexpr int GROUP_COUNT = 3;
/// Seconds from the winning pop to the congratulation line.
constexpr float CONGRATULATION_DELAY = 0.5f;
/// The popped letter is what the game teaches: it starts once the pop has sounded, so the pop's
/// burst never covers the letter's first sound. A long pop holds it back no longer than this.
constexpr float MOST_LETTER_DELAY = 0.2f;

using BubbleList = std::vector<engine::Ref<Bubble>>;

/// The list in a random order: every entry gets a random non-negative key from `random`, and
/// the entries are sorted stably by key.
BubbleList OrderedByRandomKey(const BubbleList& list, engine::SystemRandom& random) {
    std::vector<std::pair<int, engine::Ref<Bubble>>> keyed;
    keyed.reserve(list.size());
    for (const auto& bubble : list) keyed.emplace_back(random.Next(0, INT_MAX), bubble);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    BubbleList out;
    out.reserve(list.size());
    for (auto& entry : keyed) out.push_back(entry.second);
    return out;
}

/// The first `count` entries, or all of them when the list is shorter.
BubbleList Take(const BubbleList& list, int count) {
    const auto n = std::min(list.size(), static_cast<size_t>(std::max(count, 0)));
    return BubbleList(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(n));
}

bool Contains(const BubbleList& list, const engine::Ref<Bubble>& bubble) {
    return std::find(list.begin(), list.end(), bubble) != list.end();
}

void AppendToName(Bubble& bubble, const std::string& letter) {
    engine::GameObject* go = bubble.gameObject();
    go->SetName(go->name() + " " + letter);
}

/// "sound" or "name" from the saved settings; letter sounds when no settings are registered.
std::string LetterModeWord() {
    const SaveGameData* saved = Globals::CurrentSavedData();
    return saved ? saved->GetLetterNameOrSound() : "sound";
}
}  // namespace

// --- Setting up -------------------------------------------------------------------------------

void GameBubbles::Init(const std::string& letter) {
    Game::Init(letter);

    for (const auto& decoration : animatedBubbles) {
        if (BubbleShowLetter* show = decoration.get()) {
            const engine::SpriteRenderer* body = show->bubble.get();
            show->Show(letter, body ? body->sortingOrder : 0);
        }
    }
    correctCount = 0;
    won_ = false;

    // Which bubbles take part, and which of those are correct, is drawn from a generator of its
    // own, independent of the engine's random source.
    engine::SystemRandom random;
    activeBubbles = Take(OrderedByRandomKey(allBubbles, random), numBubbles);
    correctBubbles = Take(OrderedByRandomKey(activeBubbles, random), numCorrectBubbles);
    incorrectBubbles.clear();
    for (const auto& bubble : activeBubbles)
        if (!Contains(correctBubbles, bubble)) incorrectBubbles.push_back(bubble);
    unusedBubbles.clear();
    for (const auto& bubble : allBubbles)
        if (!Contains(activeBubbles, bubble)) unusedBubbles.push_back(bubble);
    for (const auto& bubble : unusedBubbles)
        if (Bubble* b = bubble.get()) engine::Object::Destroy(b->gameObject());

    // Every wrong bubble of one game takes its letter from the same group of five. A wrong
    // bubble the group has no letter for (a short configuration, or more than five wrong
    // bubbles) is left without a letter: an empty bubble that says nothing when popped.
    const std::vector<std::optional<std::string>> group = DistractorGroup(letter);
    for (size_t j = 0; j < incorrectBubbles.size(); ++j) {
        Bubble* bubble = incorrectBubbles[j].get();
        if (!bubble) continue;
        const std::optional<std::string> distractor = j < group.size() ? group[j] : std::nullopt;
        if (distractor) AppendToName(*bubble, *distractor);
        bubble->Init(false, distractor);
    }
    for (const auto& entry : correctBubbles) {
        if (Bubble* bubble = entry.get()) {
            AppendToName(*bubble, letter);
            bubble->Init(true, letter);
        }
    }

    GameReady();
}

std::vector<std::optional<std::string>> GameBubbles::DistractorGroup(const std::string& letter) const {
    const engine::JsonValue letters = Globals::Config[Globals::GAME_BUBBLES][letter];
    if (letters.Count() <= static_cast<size_t>(GROUP_SIZE * GROUP_COUNT - 1))
        Debug::LogError(
            "[GameBubbles] Bubble config does not have enough alternative letters. It must be 15.");
    const int group = engine::Random::Range(0, GROUP_COUNT);
    std::vector<std::optional<std::string>> out;
    for (int i = 0; i < GROUP_SIZE; ++i) {
        const engine::JsonValue entry = letters[group * GROUP_SIZE + i];
        std::string text = entry.IsNull() ? std::string() : entry.AsString();
        out.push_back(text.empty() ? std::nullopt : std::optional<std::string>(std::move(text)));
    }
    return out;
}

// --- Play -------------------------------------------------------------------------------------

void GameBubbles::StopGame() {
    engine::Tween::Cancel(gameObject());
    introSound.reset();
    SetBubblesInteractive(false);
}

void GameBubbles::TransitionInComplete() {
    introSound = engine::AudioManager::Instance().PlayWithHandle(characterLetter + "_start_bubbles_" +
                                                                 LetterModeWord());
    EnableBubbleInterctivity();
    Game::TransitionInComplete();
}

void GameBubbles::EnableBubbleInterctivity() {
    for (const auto& entry : activeBubbles) {
        if (Bubble* bubble = entry.get()) {
            // Removed first, so a second call never makes a bubble count twice.
            bubble->BubbleClickedEvent.Remove(this, &GameBubbles::BubbleClicked);
            bubble->BubbleClickedEvent.Add(this, &GameBubbles::BubbleClicked);
            bubble->EnableInteractivity();
        }
    }
}

void GameBubbles::SetBubblesInteractive(bool value) {
    for (const auto& entry : activeBubbles)
        if (Bubble* bubble = entry.get())
            value ? bubble->EnableInteractivity() : bubble->DisableInteractivity();
}

void GameBubbles::BubbleClicked(Bubble* bubble, bool isCorrect) {
    if (!bubble) return;
    if (introSound && introSound->IsPlaying()) {
        introSound->Stop();
        introSound.reset();
    }
    engine::AudioManager& audio = engine::AudioManager::Instance();
    audio.Play(soundPopId);
    bubble->BubbleClickedEvent.Remove(this, &GameBubbles::BubbleClicked);

    if (isCorrect) ++correctCount;
    audio.Play(isCorrect ? soundCorrectId : soundInCorrectId);
    if (!bubble->Letter().empty()) {
        const auto afterThePop =
            static_cast<float>(std::min<double>(audio.CueLength(soundPopId), MOST_LETTER_DELAY));
        Globals::PlayLetterSoundOrName(bubble->Letter(), {.delay = afterThePop});
    }

    if (won_ || correctCount != static_cast<int>(correctBubbles.size())) return;
    won_ = true;
    // The bubbles still shrinking away take no more taps: the win is reported once.
    SetBubblesInteractive(false);
    HideOtherBubbles();
    ShowCongratulationsParticles();
    SaveGameCompleteStatus();

    // Not bound to this object: cancelling the game's tweens leaves the line in place. The
    // handle keeps it from reaching a game that has been destroyed in the meantime.
    const std::string cue = CongratulationCue();
    engine::Ref<GameBubbles> self = this;
    engine::Tween::DelayedCall(CONGRATULATION_DELAY, [self, cue] {
        if (GameBubbles* game = self.get()) game->PlayCongratulation(cue);
    });
}

std::string GameBubbles::CongratulationCue() const {
    return characterLetter + "_letter_congrats" + std::to_string(engine::Random::Range(1, 2));
}

void GameBubbles::PlayCongratulation(const std::string& cue) {
    gameCompleteSound = engine::AudioManager::Instance().PlayWithHandle(cue);
    gameCompleteSound->FinishedEvent.Add(this, &GameBubbles::OnSoundFinished);
}

void GameBubbles::HideOtherBubbles() {
    for (const auto& entry : incorrectBubbles)
        if (Bubble* bubble = entry.get()) bubble->ScaleOut();
}

void GameBubbles::OnSoundFinished() {
    if (gameCompleteSound) gameCompleteSound->FinishedEvent.Remove(this, &GameBubbles::OnSoundFinished);
    engine::Ref<GameBubbles> self = this;
    engine::Tween::DelayedCall(gameObject(), pauseAtEnd, [self] {
        if (GameBubbles* game = self.get()) game->GameComplete();
    });
}

void GameBubbles::DebugPopulateBubblesList() {
    allBubbles.clear();
    for (engine::Transform* child : transform()->children())
        allBubbles.push_back(child->GetComponent<Bubble>());
}

void GameBubbles::OnDestroy() {
    engine::Tween::Cancel(gameObject());
    if (gameCompleteSound) gameCompleteSound->FinishedEvent.Remove(this, &GameBubbles::OnSoundFinished);
    for (const auto& entry : activeBubbles)
        if (Bubble* bubble = entry.get())
            bubble->BubbleClickedEvent.Remove(this, &GameBubbles::BubbleClicked);
    gameCompleteSound.reset();
}
