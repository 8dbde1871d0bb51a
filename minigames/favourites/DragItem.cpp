/*
 * Carries one picture from a press to its place in the heart, back to its start, or out of play. A
 * press claims the item in heldBy_, and the later pointer handlers ignore other fingers. A lift
 * without a drag hands the claim to tapBy_ for the click, while a drag keeps it until OnEndDrag.
 * Handlers only set destPosition; Update does the moving while the item is held. After the
 * release, tweens move the item, so a new press cancels them first.
 */
#include "minigames/favourites/DragItem.h"

#include <algorithm>

#include "characters/RandomMovement.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/PointerEventData.h"
#include "minigames/favourites/TargetSlots.h"

namespace {
/// Seconds of the press and release scale changes.
constexpr float PRESS_SECONDS = 0.05f;
constexpr float RELEASE_SECONDS = 0.1f;
/// A wrong choice springs back quicker than a drag released away.
constexpr float WRONG_RETURN_FACTOR = 0.7f;
/// A disabled item fades out over this, and shrinks to DISABLED_SCALE.
constexpr float DISABLE_FADE_SECONDS = 0.3f;
constexpr float DISABLED_SCALE = 0.6f;
/// World units below which the item counts as arrived where it follows to.
constexpr float FOLLOW_EPSILON = 0.01f;
}  // namespace

// Without a dash the whole name is used. Copies of copies carry the marker more than once, hence
// the loop: "fav-big ball(Clone)(Clone)" becomes "big ball", then "bigball" once the spaces go.
std::string DragItem::TypeFromName(const std::string& objectName) {
    const size_t dash = objectName.rfind('-');
    std::string type = dash == std::string::npos ? objectName : objectName.substr(dash + 1);
    static const std::string CLONE = "(Clone)";
    for (size_t at = type.find(CLONE); at != std::string::npos; at = type.find(CLONE))
        type.erase(at, CLONE.size());
    std::erase(type, ' ');
    return type;
}

void DragItem::Awake() {
    hitCollider = GetComponent<engine::Collider2D>();
    spriteRenderer = GetComponent<engine::SpriteRenderer>();
    randomMovement = GetComponent<RandomMovement>();
}

void DragItem::Start() {
    startPosition = transform()->position();
    destPosition = startPosition;
    // A camera already stored by Init is kept.
    if (!gameCamera) gameCamera = engine::Camera::main();
    itemType = TypeFromName(gameObject()->name());
}

void DragItem::Init(const std::string& letter, bool isCorrect, engine::Camera* camera) {
    letter_ = letter;
    isCorrect_ = isCorrect;
    gameCamera = camera ? camera : engine::Camera::main();
}

// Switching the collider off also stops Update from following the finger, so an item locked in
// mid-drag halts. SetIsLocked changes the flag alone.
void DragItem::Lock(bool value) {
    isLocked_ = value;
    if (engine::Collider2D* collider = hitCollider.get()) collider->SetEnabled(!value);
}

void DragItem::SetSortingOrder(int order) {
    if (engine::SpriteRenderer* picture = spriteRenderer.get()) picture->sortingOrder = order;
}

void DragItem::SetDrifting(bool value) {
    if (RandomMovement* drift = randomMovement.get()) drift->SetEnabled(value);
}

// --- Input ------------------------------------------------------------------------------------

void DragItem::OnPointerDown(engine::PointerEventData& eventData) {
    if (isLocked_ || heldBy_) return;
    heldBy_ = eventData.pointerId;
    // Drops a tap whose click never came, so it cannot be taken for a tap of this new press.
    tapBy_.reset();
    hasDragged = false;
    // Must come before the press scale below, which is itself a tween on this object.
    engine::Tween::Cancel(gameObject());
    // Held still where it is: neither the drift nor an interrupted spring back moves it now.
    SetDrifting(false);
    // After a spring back destPosition still holds startPosition, and Update would pull the held
    // item there.
    destPosition = transform()->position();
    engine::Tween::Scale(gameObject(), {clickScale, clickScale, 1}, PRESS_SECONDS)
        .SetEase(engine::EaseType::EaseOutQuint);
    DragPressEvent.Raise(this);
    SetSortingOrder(ORDER_HELD);
}

void DragItem::OnPointerUp(engine::PointerEventData& eventData) {
    if (!IsHeldBy(eventData.pointerId)) return;
    if (isLocked_) {
        // Locked while held (the game ended meanwhile): nothing more to choose.
        if (!hasDragged) heldBy_.reset();
        return;
    }
    engine::Tween::Scale(gameObject(), engine::Vector3::one(), RELEASE_SECONDS)
        .SetEase(engine::EaseType::EaseOutQuint);
    // The hold has to outlast the lift here, because DragTarget::OnDrop and OnEndDrag both check
    // IsHeldBy.
    if (hasDragged) return;  // the drag end releases it
    heldBy_.reset();
    tapBy_ = eventData.pointerId;
}

void DragItem::OnPointerClick(engine::PointerEventData& eventData) {
    if (!tapBy_ || *tapBy_ != eventData.pointerId) return;
    tapBy_.reset();
    // Checked again because the item may have been locked between the lift and the click.
    if (!isLocked_) PressUpNoDragEvent.Raise(this);
}

void DragItem::OnBeginDrag(engine::PointerEventData& eventData) {
    if (!IsHeldBy(eventData.pointerId)) return;
    DragBeginEvent.Raise(this);
    // Set after the event, so listeners of DragBeginEvent still see hasDragged as false.
    hasDragged = true;
}

void DragItem::OnDrag(engine::PointerEventData& eventData) {
    if (!IsHeldBy(eventData.pointerId) || isLocked_) return;
    engine::Camera* camera = gameCamera.get();
    if (!camera) return;
    // The third value is the depth from the camera to the plane z = 0: a camera at z = -10 gives
    // 10.
    mousePos = {eventData.position.x, eventData.position.y, -camera->transform()->position().z};
    destPosition = camera->ScreenToWorldPoint(mousePos);
    DragEvent.Raise(this, destPosition);
}

void DragItem::OnEndDrag(engine::PointerEventData& eventData) {
    if (!IsHeldBy(eventData.pointerId)) return;
    // Released before the event, so listeners already see the item as free and can start a spring
    // back.
    heldBy_.reset();
    if (hasDragged) DragEndEvent.Raise(this);
}

// --- Moves ------------------------------------------------------------------------------------

void DragItem::Update() {
    // Follows the finger while held; the spring back takes over after the release.
    const engine::Collider2D* collider = hitCollider.get();
    if (!heldBy_ || !collider || !collider->enabled()) return;
    const engine::Vector3 p = transform()->position();
    if (engine::Vector3::Distance(p, destPosition) <= FOLLOW_EPSILON) return;
    // Covers a share of the remaining distance: at dragSpeed 10 a 0.02 s frame moves 0.2 of the
    // way. A 0.25 s frame would give 2.5, and the clamp to 1 stops it overshooting.
    const float factor = std::clamp(engine::Time::deltaTime() * dragSpeed, 0.0f, 1.0f);
    transform()->SetPosition(engine::Vector3::Lerp(p, destPosition, factor));
}

void DragItem::ReturnToStartingPosition(bool disableAfter) {
    destPosition = startPosition;
    const float seconds = disableAfter ? returnTweenDuration * WRONG_RETURN_FACTOR : returnTweenDuration;
    // The callback runs later, when the item may be gone, so it holds a Ref and tests it instead
    // of capturing this. Drifting resumes only if the item is neither locked nor held by then.
    engine::Ref<DragItem> self = this;
    engine::Tween::Move(gameObject(), startPosition, seconds)
        .SetEase(engine::EaseType::EaseOutElastic)
        .SetOnComplete([self, disableAfter] {
            DragItem* item = self.get();
            if (!item) return;
            item->SetSortingOrder(ORDER_AT_REST);
            if (disableAfter)
                item->Disable();
            else if (!item->isLocked_ && !item->heldBy_)
                item->SetDrifting(true);
        });
}

void DragItem::HitTarget(TargetSlots* slots) {
    hasHitTarget_ = true;
    if (slots) {
        slots->AddItemToSlot();
        // Reparented before the flight, so that the local zero MoveLocal aims for is the slot's
        // own origin.
        if (engine::Transform* slot = slots->CurrentSlotTransform()) transform()->SetParent(slot, true);
    }
    SetDrifting(false);
    destPosition = engine::Vector3::zero();
    // Ends the release scale or a spring back, which would otherwise compete with the two tweens
    // started next.
    engine::Tween::Cancel(gameObject());
    engine::Tween::MoveLocal(gameObject(), engine::Vector3::zero(), targetTweenDuration)
        .SetEase(engine::EaseType::EaseOutQuad);
    engine::Tween::Scale(gameObject(), {targetTweenScale, targetTweenScale, 1}, targetTweenDuration)
        .SetEase(engine::EaseType::EaseOutBack);
    SetSortingOrder(ORDER_IN_HEART);
}

// Locked first, so no press can interrupt the fade. With the default durations the fade ends at
// 0.3 s, well before the shrink at 1 s.
void DragItem::Disable() {
    Lock(true);
    engine::Tween::Alpha(gameObject(), 0, DISABLE_FADE_SECONDS).SetEase(engine::EaseType::EaseOutQuad);
    engine::Tween::Scale(gameObject(), {DISABLED_SCALE, DISABLED_SCALE, 1}, targetTweenDuration)
        .SetEase(engine::EaseType::EaseOutQuad);
}

void DragItem::OnDestroy() {
    engine::Tween::Cancel(gameObject());
}
