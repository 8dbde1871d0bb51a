/*
 * Runs one round of choosing pictures, from building the items to reporting the win. Init fills
 * allItems and counts in correctInPlay_ the correct items it managed to build; Start then scales
 * up what Init left at zero size, so it has to run after Init. A tap and a drop both lock the item
 * and meet in ItemIsCorrect, which sends a wrong item back, or places a correct one and restarts
 * the timed CheckForComplete. That check compares selectedItems with correctInPlay_ and, on a
 * match, ends the round through a delayed call on the game's own object.
 */
#include "minigames/favourites/GameFavorites.h"

#include <algorithm>

#include "core/Debug.h"
#include "engine/AudioManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "minigames/common/ExtensionsList.h"
#include "minigames/favourites/DragItem.h"
#include "minigames/favourites/DragTarget.h"
#include "minigames/favourites/TargetSlots.h"

namespace {
/// Seconds of each item's pop in.
constexpr float APPEAR_SECONDS = 0.5f;
/// The placed item's line waits for the heart to start growing, and this much more.
constexpr float LINE_AFTER_HEART = 0.2f;
/// The completion check runs when this much of the heart's growth has passed.
constexpr float CHECK_AT_HEART_FRACTION = 0.7f;
/// Seconds the wrong items take to shrink away at the end.
constexpr float SHRINK_SECONDS = 0.2f;
// The key shared by Invoke and each CancelInvoke; they must use the same text, or a pending check
// would survive the cancel.
const std::string CHECK_FOR_COMPLETE = "CheckForComplete";

// A cue left blank in the scene is skipped here, so callers pass scene values unchecked.
void Play(const std::string& cue) {
    if (!cue.empty()) engine::AudioManager::Instance().Play(cue);
}
}  // namespace

// --- Setting up -------------------------------------------------------------------------------

void GameFavorites::Init(const std::string& letter) {
    Game::Init(letter);
    allItems.clear();
    incorrectItems.clear();
    dropCount = 0;
    correctInPlay_ = 0;

    ExtensionsList::Shuffle(spawns);
    if (spawns.size() < static_cast<size_t>(ITEMS_SHOWN))
        Debug::LogErrorCat("[GameFavorites] The scene has ", spawns.size(), " spawn points; the game needs ",
                           ITEMS_SHOWN, ".");
    // Held to the number shown, so the wrong count cannot go negative: 7 gives 5 correct and 0
    // wrong, -1 gives 0 and 5.
    const int correctWanted = std::clamp(numCorrectItems, 0, ITEMS_SHOWN);
    const int wrongWanted = ITEMS_SHOWN - correctWanted;

    auto entry = std::find_if(favoritePrefabs.begin(), favoritePrefabs.end(),
                              [&](const FavoritePrefabs& e) { return e.name == letter; });
    if (entry == favoritePrefabs.end()) {
        Debug::LogError("[GameFavorites] The favourites data has no entry for the letter '" + letter +
                        "': the game has no items.");
    } else {
        // Shuffled in place, so taking templates from the front below gives a random choice
        // without using one list entry twice.
        ExtensionsList::Shuffle(entry->correctPrefabs);
        ExtensionsList::Shuffle(entry->wrongPrefabs);
        const int correctCount = static_cast<int>(entry->correctPrefabs.size());
        const int wrongCount = static_cast<int>(entry->wrongPrefabs.size());
        if (correctCount < correctWanted || wrongCount < wrongWanted)
            Debug::LogErrorCat("[GameFavorites] The letter '", letter, "' has ", correctCount,
                               " correct and ", wrongCount, " wrong item templates; the game needs ",
                               correctWanted, " and ", wrongWanted, ".");
        // An index past the last spawn point gives null, which PrepareItem turns into "no item"
        // instead of a read outside the list.
        auto spawnAt = [this](int index) -> engine::Transform* {
            return index < static_cast<int>(spawns.size()) ? spawns[static_cast<size_t>(index)].get()
                                                           : nullptr;
        };
        // Only items really built are counted, because the win compares against this number;
        // counting a failed one would make the round impossible to finish.
        for (int i = 0; i < std::min(correctWanted, correctCount); ++i)
            if (PrepareItem(entry->correctPrefabs[static_cast<size_t>(i)], spawnAt(i), true))
                ++correctInPlay_;
        // Wrong items start at spawn index correctWanted even when correct ones are lacking: with
        // 3 wanted and 2 available, spawns 0 and 1 are filled, 2 stays empty and the wrong items
        // take 3 and 4.
        for (int i = 0; i < std::min(wrongWanted, wrongCount); ++i)
            if (DragItem* item = PrepareItem(entry->wrongPrefabs[static_cast<size_t>(i)],
                                             spawnAt(correctWanted + i), false))
                incorrectItems.push_back(item);
    }

    if (DragTarget* target = dragTarget.get()) {
        // Removed before it is added, so a repeated Init leaves one subscription and a drop is not
        // answered twice.
        target->DropEvent.Remove(this, &GameFavorites::OnTargetDrop);
        target->DropEvent.Add(this, &GameFavorites::OnTargetDrop);
        target->gameObject()->SetActive(false);
    }
    selectedItems.clear();
    // Comes last, once the items, counters and drop area are set up for whoever acts on the ready
    // report.
    GameReady();
}

// Every failure returns null before the item enters allItems, so Init counts and lists usable
// items only.
DragItem* GameFavorites::PrepareItem(const engine::TemplatePtr& prefab, engine::Transform* spawn,
                                     bool isCorrect) {
    if (!prefab) {
        Debug::LogError("[GameFavorites] An item template of the letter '" + characterLetter +
                        "' is missing.");
        return nullptr;
    }
    if (!spawn) return nullptr;  // too few spawn points: logged by Init
    engine::GameObject* go = prefab->Instantiate(spawn);
    if (!go) return nullptr;
    DragItem* item = go->GetComponent<DragItem>();
    if (!item) {
        Debug::LogError("[GameFavorites] The item '" + go->name() + "' has no DragItem.");
        // The instance is already in the scene but in no list, so nothing else here would remove
        // it.
        engine::Object::Destroy(go);
        return nullptr;
    }
    go->transform()->SetLocalPosition(engine::Vector3::zero());
    go->transform()->SetLocalScale(engine::Vector3::zero());
    allItems.push_back(go);
    item->DragEndEvent.Add(this, &GameFavorites::OnItemDragEnd);
    item->DragPressEvent.Add(this, &GameFavorites::OnItemDragPress);
    item->PressUpNoDragEvent.Add(this, &GameFavorites::OnItemPressUpNoDrag);
    item->Init(characterLetter, isCorrect, gameCamera.get());
    return item;
}

void GameFavorites::Start() {
    engine::Ref<GameFavorites> self = this;
    // The index sets the delay, so items appear in list order, correct ones first, at shuffled
    // places. With the default timings the first starts at 8 s and the fifth at 8 + 4 × 0.15 = 8.6
    // s.
    for (size_t i = 0; i < allItems.size(); ++i) {
        engine::GameObject* item = allItems[i].get();
        if (!item) continue;
        engine::Tween::Scale(item, engine::Vector3::one(), APPEAR_SECONDS)
            .SetEase(engine::EaseType::EaseOutBack)
            .SetDelay(showDelay + itemAppearInc * static_cast<float>(i))
            .SetOnStart([self] {
                if (GameFavorites* game = self.get()) Play(game->soundNameItemAppear);
            });
    }
    if (DragTarget* target = dragTarget.get()) target->gameObject()->SetActive(true);
}

// --- The game's life --------------------------------------------------------------------------

void GameFavorites::StopGame() {
    // Also drops the delayed GameComplete call from CheckForComplete, which is bound to this
    // object, so a game closed during the final pause does not report completion.
    engine::Tween::Cancel(gameObject());
    CancelInvoke(CHECK_FOR_COMPLETE);
    for (const auto& entry : allItems)
        if (engine::GameObject* go = entry.get())
            if (DragItem* item = go->GetComponent<DragItem>()) item->Lock(true);
}

void GameFavorites::TransitionIn(const GameTransitionData& transitionData) {
    Game::TransitionIn(transitionData);
    Play(soundNameHeartRise);
}

void GameFavorites::TransitionInComplete() {
    Play(characterLetter + "_start_favorites");
    Game::TransitionInComplete();
}

// --- Choices ----------------------------------------------------------------------------------

void GameFavorites::OnItemDragPress(DragItem* item) {
    if (!item) return;
    Play(soundNameItemPress);
    Play(characterLetter + "_favorites_" + item->ItemType());
}

void GameFavorites::OnItemDragEnd(DragItem* item) {
    // A drop that has already chosen the item has locked it; without this check the end of the
    // same drag would pull it back out of the heart.
    if (item && !item->IsLocked()) item->ReturnToStartingPosition(false);
}

void GameFavorites::OnItemPressUpNoDrag(DragItem* item) {
    if (!item || item->IsLocked()) return;
    // Locked before the answer, so a drop of the same item can't choose it a second time.
    item->Lock(true);
    ItemIsCorrect(item, item->IsCorrect());
}

void GameFavorites::OnTargetDrop(DragTarget*, engine::GameObject* dropped) {
    if (!dropped) return;
    DragItem* item = dropped->GetComponent<DragItem>();
    // Only root objects built by this game count; a draggable from elsewhere is ignored.
    const bool ours =
        std::any_of(allItems.begin(), allItems.end(),
                    [&](const engine::Ref<engine::GameObject>& go) { return go.get() == dropped; });
    // A placed or spent item is locked: each item is chosen once.
    if (!item || !ours || item->IsLocked()) return;
    item->Lock(true);
    ItemIsCorrect(item, item->IsCorrect());
}

// Without scales the heart is set to 1. Past the end the last scale is repeated: with 3 entries,
// index 3 (the fourth item) logs an error and returns entry 2.
float GameFavorites::HeartScaleAt(int index) const {
    if (heartScales.empty()) return 1;
    if (index >= static_cast<int>(heartScales.size())) {
        Debug::LogErrorCat("[GameFavorites] The heart has ", heartScales.size(), " scales for ", index + 1,
                           " items; it keeps the last.");
        return heartScales.back();
    }
    return heartScales[static_cast<size_t>(index)];
}

// Both callers lock the item first; this method does not check the lock, so a direct call could
// place an item twice.
void GameFavorites::ItemIsCorrect(DragItem* item, bool isCorrect) {
    if (!item) return;
    if (!isCorrect) {
        Play(soundNameItemWrong);
        item->ReturnToStartingPosition(true);
        return;
    }
    Play(soundNameItemCorrect);
    selectedItems.push_back(item);

    engine::GameObject* heart = heartGO.get();
    item->HitTarget(heart ? heart->GetComponent<TargetSlots>() : nullptr);
    // Read before dropCount goes up, so the first correct item uses heartScales[0].
    const float s = HeartScaleAt(dropCount);
    ++dropCount;
    if (heart) {
        // A growth still running from the previous choice is dropped, so two tweens do not set the
        // heart's scale at once.
        engine::Tween::Cancel(heart);
        engine::Tween::Scale(heart, {s, s, 1}, heartDuration)
            .SetEase(engine::EaseType::EaseOutElastic)
            .SetDelay(heartDelay);
    }

    // Not bound to the game: stopping the game leaves a line that is due in place. The handle
    // keeps it from reaching an item that has gone.
    engine::Ref<DragItem> placed = item;
    engine::Tween::DelayedCall(heartDelay + LINE_AFTER_HEART, [placed] {
        if (DragItem* i = placed.get(); i && i->HasCompleteAudio())
            Play(i->Letter() + "_favorites_correct_" + i->ItemType());
    });

    // Every correct choice restarts the timer, so quick choices check once, after the last.
    CancelInvoke(CHECK_FOR_COMPLETE);
    // With the defaults this is 0 + 1 × 0.7 = 0.7 s: correct choices at 0 s and 0.5 s lead to a
    // single check at 1.2 s.
    Invoke(CHECK_FOR_COMPLETE, heartDelay + heartDuration * CHECK_AT_HEART_FRACTION,
           [this] { CheckForComplete(); });
}

void GameFavorites::CheckForComplete() {
    // An early check just returns, as the next correct choice schedules another. The zero test
    // matters because an empty selection would otherwise equal a count of 0 and win a round
    // without correct items.
    if (static_cast<int>(selectedItems.size()) != correctInPlay_ || correctInPlay_ == 0) return;
    ShowCongratulationsParticles();
    SaveGameCompleteStatus();
    for (const auto& entry : incorrectItems) {
        DragItem* item = entry.get();
        if (!item) continue;
        item->Lock(true);  // the game is won: nothing more to choose
        if (item->transform()->localScale().x <= 0) continue;
        // A spent item still shrinking to its faded size goes all the way.
        engine::Tween::Cancel(item->gameObject());
        engine::Tween::Scale(item->gameObject(), {0, 0, 1}, SHRINK_SECONDS)
            .SetEase(engine::EaseType::EaseOutSine);
    }
    engine::Ref<GameFavorites> self = this;
    // Bound to the game's object, unlike the item's line, so that StopGame can cancel it.
    engine::Tween::DelayedCall(gameObject(), pauseAtEnd, [self] {
        if (GameFavorites* game = self.get()) game->GameComplete();
    });
}

// --- Destruction ------------------------------------------------------------------------------

void GameFavorites::Unsubscribe(DragItem* item) {
    item->DragEndEvent.Remove(this, &GameFavorites::OnItemDragEnd);
    item->DragPressEvent.Remove(this, &GameFavorites::OnItemDragPress);
    item->PressUpNoDragEvent.Remove(this, &GameFavorites::OnItemPressUpNoDrag);
}

void GameFavorites::OnDestroy() {
    CancelInvoke(CHECK_FOR_COMPLETE);
    if (DragTarget* target = dragTarget.get()) target->DropEvent.Remove(this, &GameFavorites::OnTargetDrop);
    // Must run before the lists are cleared, since allItems is the way to reach the items that
    // still hold handlers of this game.
    for (const auto& entry : allItems)
        if (engine::GameObject* go = entry.get())
            if (DragItem* item = go->GetComponent<DragItem>()) Unsubscribe(item);
    allItems.clear();
    selectedItems.clear();
    incorrectItems.clear();
}
