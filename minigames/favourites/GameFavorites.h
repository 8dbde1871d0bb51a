#pragma once
// GameFavorites: the third mini-game of every letter. Five pictures pop in around a heart; some
// are the letter's favourite things (the correct items), the others are not. Dragging an item
// onto the heart, or simply tapping it, chooses it:
//   correct  it flies into a slot of the heart, the heart grows (elastic), and the item's line
//            plays ("Ball! Ball starts with /b/.")
//   wrong    a soft "not this one" sound; it springs back, fades away and cannot be chosen again
// Pressing any item says its name. A drag released away from the heart springs back and stays
// in play. Once every correct item is in the heart, the wrong ones shrink away, the celebration
// plays, the win is reported for saving, and pauseAtEnd seconds later the game reports
// completion.
//
// Life: Init (letter) builds the items at zero scale under shuffled spawn points and reports
// ready → scene start: the items are scheduled to pop in, the drop area switches on → the
// camera slides in (soundNameHeartRise) → on arrival the intro line letter + "_start_favorites"
// → play → CheckForComplete (a restartable timer after each correct choice) → complete.
//
// Bad data never leaves a blank, stuck screen: a letter without an entry gets no items, and one
// with too few templates gets what there is (each logged as an error naming the letter). Either
// way the intro plays and back leaves the game; with too few, placing the correct items that are
// there still wins.
#include <string>
#include <vector>

#include "core/Game.h"
#include "engine/Ref.h"
#include "minigames/favourites/FavoritePrefabs.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class DragItem;
class DragTarget;

class GameFavorites : public Game {
public:
    /// The game always shows this many items.
    static constexpr int ITEMS_SHOWN = 5;

    // --- Scene values --------------------------------------------------------------------------
    /// Correct items per game; ITEMS_SHOWN − this are wrong.
    int numCorrectItems = 3;
    /// Seconds from scene start to the first item popping in, and between one item and the next.
    float showDelay = 8;
    float itemAppearInc = 0.15f;
    /// The drop area over the heart.
    engine::Ref<DragTarget> dragTarget;
    /// Seconds between completion and GameCompleteEvent.
    float pauseAtEnd = 2;
    /// Cues: the camera starts moving to the game; each item starts to appear; a correct
    /// choice; a wrong choice; any press.
    std::string soundNameHeartRise;
    std::string soundNameItemAppear;
    std::string soundNameItemCorrect;
    std::string soundNameItemWrong;
    std::string soundNameItemPress;
    /// Spawn points (at least ITEMS_SHOWN).
    std::vector<engine::Ref<engine::Transform>> spawns;
    /// One entry per letter.
    std::vector<FavoritePrefabs> favoritePrefabs;
    /// The heart; carries the TargetSlots.
    engine::Ref<engine::GameObject> heartGO;
    /// The heart's scale after the 1st, 2nd, … correct item (at least numCorrectItems entries).
    std::vector<float> heartScales;
    /// Seconds of the heart's growth, and the wait before it.
    float heartDuration = 1;
    float heartDelay = 0;

    // --- State (built by Init) -----------------------------------------------------------------
    /// Every item, correct ones first.
    std::vector<engine::Ref<engine::GameObject>> allItems;
    /// Correct items placed in the heart, in the order they were chosen.
    std::vector<engine::Ref<DragItem>> selectedItems;
    std::vector<engine::Ref<DragItem>> incorrectItems;
    /// Correct items placed so far; the index into heartScales.
    int dropCount = 0;

    // --- Game ----------------------------------------------------------------------------------
    /// Builds the items for the letter (see the header comment) and reports ready.
    void Init(const std::string& letter) override;
    void StartGame() override {}
    /// Cancels the game's tweens and the pending completion check, and locks every item: a
    /// game that is being closed takes no more choices.
    void StopGame() override;
    /// The base slide in, then soundNameHeartRise.
    void TransitionIn(const GameTransitionData& transitionData) override;
    /// The intro line, then the base behaviour.
    void TransitionInComplete() override;

    // --- Choices -------------------------------------------------------------------------------
    /// Any press: soundNameItemPress, then the item's name (letter + "_favorites_" + type).
    void OnItemDragPress(DragItem* item);
    /// A drag released away from the heart: the item springs back and stays in play.
    void OnItemDragEnd(DragItem* item);
    /// A tap without a drag chooses the item, like a drop.
    void OnItemPressUpNoDrag(DragItem* item);
    /// A drop on the heart chooses the dropped item.
    void OnTargetDrop(DragTarget* target, engine::GameObject* dropped);
    /// Answers one choice (see the header comment).
    void ItemIsCorrect(DragItem* item, bool isCorrect);
    /// Won once every correct item in play is in the heart; run only by its timed call.
    void CheckForComplete();

    /// Correct items this game was built with: numCorrectItems unless the data had fewer.
    int CorrectItemsInPlay() const { return correctInPlay_; }

    void Start() override;
    void OnDestroy() override;

private:
    /// Builds one item under the spawn point and subscribes to it; null when it cannot.
    DragItem* PrepareItem(const engine::TemplatePtr& prefab, engine::Transform* spawn, bool isCorrect);
    void Unsubscribe(DragItem* item);
    float HeartScaleAt(int index) const;

    int correctInPlay_ = 0;
};
