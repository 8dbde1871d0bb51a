#pragma once
// DragItem: one picture of the favourites game that a child drags onto the heart or simply taps.
//
// Input, from the finger that pressed it (another finger on the same item is ignored until that
// one is lifted, so several fingers on one item count once):
//   press         scale to clickScale over 0.05 s, DragPressEvent, drawn on top (order 100)
//   lift          scale back to 1 over 0.1 s; PressUpNoDragEvent when it never turned into a drag
//                 (raised with the event system's click, so a touch the system takes away, which
//                 is released without a click, chooses nothing)
//   drag begin    DragBeginEvent; from then on the press is a drag
//   drag step     destPosition = the finger's point in the world; DragEvent; the item follows it
//                 by a factor of frame time × dragSpeed per frame
//   drag end      DragEndEvent (also after a drop on the heart, which comes first)
// The game answers a choice with HitTarget (into the heart) or ReturnToStartingPosition.
//
// The item drifts gently (RandomMovement on its object) while nobody holds it; the drift stops
// while it is held and for good once it is in the heart. While locked it takes no presses (its
// collider is off).
//
// Its object holds the picture's SpriteRenderer, a Collider2D, the RandomMovement and this.
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {
class Camera;
class Collider2D;
class SpriteRenderer;
}  // namespace engine
class RandomMovement;
class TargetSlots;

class DragItem : public engine::Component,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
public:
    engine::Event<DragItem*> DragBeginEvent;
    engine::Event<DragItem*> DragEndEvent;
    engine::Event<DragItem*> DragPressEvent;
    engine::Event<DragItem*> PressUpNoDragEvent;
    /// Every drag step, with the world point the item now moves towards.
    engine::Event<DragItem*, engine::Vector3> DragEvent;

    /// Sorting orders of the picture: at rest, inside the heart, held (over everything else).
    static constexpr int ORDER_AT_REST = 0;
    static constexpr int ORDER_IN_HEART = 50;
    static constexpr int ORDER_HELD = 100;

    // --- Scene values --------------------------------------------------------------------------
    /// Follow factor per second while dragged.
    float dragSpeed = 10;
    /// Seconds of the spring back (0.7 × this for a wrong choice).
    float returnTweenDuration = 1;
    /// Seconds of the flight into the heart, and of the shrink of a disabled item.
    float targetTweenDuration = 1;
    /// The item's scale inside the heart.
    float targetTweenScale = 0.4f;
    /// The item's scale while pressed.
    float clickScale = 1.1f;
    /// Whether the letter has a voice line for this item once it is placed.
    bool hasCompleteAudio = false;

    // --- State ---------------------------------------------------------------------------------
    engine::Ref<engine::Collider2D> hitCollider;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<RandomMovement> randomMovement;
    /// For screen-to-world conversion; the main camera when Init gives none.
    engine::Ref<engine::Camera> gameCamera;
    /// The last pointer point used for dragging: screen x, y; z = −(camera's z).
    engine::Vector3 mousePos;
    /// World position when the scene started.
    engine::Vector3 startPosition;
    /// World point the item moves towards while held.
    engine::Vector3 destPosition;
    /// Whether the current press has turned into a drag.
    bool hasDragged = false;
    /// The item's kind, from its object name (TypeFromName); set when the scene starts.
    std::string itemType;

    /// "fav-ball(Clone)" → "ball": the part after the last "-", without "(Clone)" or blanks.
    static std::string TypeFromName(const std::string& objectName);

    // --- Overridable, in this order ------------------------------------------------------------
    /// Stores the letter, the item's role and the camera (null: the main camera).
    virtual void Init(const std::string& letter, bool isCorrect, engine::Camera* camera);
    /// Locks or unlocks the item; a locked item's collider is off.
    virtual void Lock(bool value);
    /// Springs back to startPosition with an elastic ease over returnTweenDuration (× 0.7 when
    /// `disableAfter`), then draws at rest again and, when `disableAfter`, is disabled.
    virtual void ReturnToStartingPosition(bool disableAfter);
    /// Takes the next slot of the heart and flies into it (targetTweenDuration), shrinking to
    /// targetTweenScale; it stays there, drawn over the heart.
    virtual void HitTarget(TargetSlots* slots);

    /// Leaves play: locked, faded out over 0.3 s, shrunk to 0.6 over targetTweenDuration.
    void Disable();

    const std::string& ItemType() const { return itemType; }
    bool IsLocked() const { return isLocked_; }
    void SetIsLocked(bool value) { isLocked_ = value; }
    bool IsCorrect() const { return isCorrect_; }
    void SetIsCorrect(bool value) { isCorrect_ = value; }
    const std::string& Letter() const { return letter_; }
    void SetLetter(const std::string& value) { letter_ = value; }
    bool HasHitTarget() const { return hasHitTarget_; }
    void SetHasHitTarget(bool value) { hasHitTarget_ = value; }
    bool HasCompleteAudio() const { return hasCompleteAudio; }
    /// True while the pointer with this id holds the item (from its press to its release).
    bool IsHeldBy(int pointerId) const { return heldBy_ && *heldBy_ == pointerId; }
    bool IsHeld() const { return heldBy_.has_value(); }

    // --- Input ---------------------------------------------------------------------------------
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetSortingOrder(int order);
    void SetDrifting(bool value);

    bool isLocked_ = false;
    bool isCorrect_ = false;
    bool hasHitTarget_ = false;
    std::string letter_;
    /// The pointer that holds the item, from its press to its release.
    std::optional<int> heldBy_;
    /// The pointer that was just lifted without a drag; its click makes the tap.
    std::optional<int> tapBy_;
};
