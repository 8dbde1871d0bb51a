/*
 * Moves the camera by tweening its object to a destination. Each public move takes the current
 * position, replaces one axis and passes the result to Move, which cancels what runs, picks delay
 * and ease, and remembers the new tween's id. That id and isMoving together tell the next call
 * whether it interrupts a move. The vertical moves to a game and back also schedule the pan cue,
 * after Move, because Move's cancel would remove it. Awake must have run first, as the way down
 * uses the height stored there.
 */
#include "core/CameraController.h"

#include <utility>

#include "characters/NewCharacterManager.h"
#include "core/Manager.h"
#include "engine/AudioManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/render/Camera.h"

namespace {
/// Row spacing when no character loader can be asked.
constexpr float DEFAULT_CHARACTER_OFFSET = 7;
/// Seconds of the move back down when no transition data is given.
constexpr float DEFAULT_DOWN_DURATION = 2;
}  // namespace

void CameraController::Awake() {
    mainCamera = GetComponent<engine::Camera>();
    startingPosition = transform()->position();
    startingRotation = transform()->rotation();
}

void CameraController::OnDestroy() {
    // Drops the running move and a pan still waiting; their callbacks do not run.
    engine::Tween::Cancel(gameObject());
}

float CameraController::CharacterOffset() const {
    // Both the manager and its character loader may be absent; either gap leads to the default
    // spacing of 7.
    if (Manager* manager = Manager::Existing())
        if (NewCharacterManager* characters = manager->CharacterManager.get())
            return characters->CharacterOffset();
    return DEFAULT_CHARACTER_OFFSET;
}

void CameraController::Move(engine::Vector3 destination, float duration, float delay, Callback callback,
                            engine::EaseType ease) {
    // A move counts as in progress only while its tween still runs: a move cancelled from
    // outside (song mode's own camera tweens) must not make the next one skip its delay.
    const bool wasMoving = isMoving && engine::TweenDescr(moveTweenId_).IsActive();
    isMoving = true;
    // Has to come after the IsActive check above, which would otherwise find the old tween already
    // cancelled and take every move as one from rest.
    engine::Tween::Cancel(gameObject());

    engine::TweenDescr move = engine::Tween::Move(gameObject(), destination, duration);
    if (wasMoving)
        move.SetEase(engine::EaseType::EaseOutQuad);
    else
        move.SetDelay(delay).SetEase(ease);
    engine::Ref<CameraController> self = this;
    move.SetOnComplete([self, callback = std::move(callback)] {
        CameraController* controller = self.get();
        if (!controller) return;
        // Cleared before the callback, so a move started inside it counts as one from rest and
        // keeps its delay. Clearing it afterwards would also wipe the flag that the new move had
        // just set.
        controller->isMoving = false;
        if (callback) callback();
    });
    moveTweenId_ = move.id();
}

void CameraController::MoveHorizontalToCharacter(int characterId, float delay, float overrideDuration,
                                                 Callback onComplete) {
    engine::Vector3 destination = transform()->position();
    // With a start x of 2 and a spacing of 7, character 3 is at 2 + 7 * 3 = 23, and character 0 at
    // the start x itself.
    destination.x = characterStartPos.x + CharacterOffset() * static_cast<float>(characterId);
    // Zero or a negative override means the scene's duration.
    const float duration = overrideDuration > 0 ? overrideDuration : horizontalDuration;
    Move(destination, duration, delay, std::move(onComplete), engine::EaseType::EaseInOutQuad);
}

void CameraController::MoveHorizontallyToFirstCharacterGameMode(float delay, float overrideDuration,
                                                                Callback onComplete) {
    engine::Vector3 destination = transform()->position();
    destination.x = characterStartPos.x;
    const float duration = overrideDuration > 0 ? overrideDuration : horizontalDuration;
    Move(destination, duration, delay, std::move(onComplete), engine::EaseType::EaseInOutQuad);
}

void CameraController::MoveHorizontalBackToHome(float duration, float delay) {
    engine::Vector3 destination = transform()->position();
    destination.x = 0;
    Move(destination, duration, delay, {}, engine::EaseType::EaseInOutSine);
}

void CameraController::MoveVertical(const GameTransitionData& data, Callback callback) {
    engine::Vector3 destination = transform()->position();
    // An absolute height, unlike the offset in MoveVerticalCloudsGame.
    destination.y = data.CameraVerticalOffset;
    Move(destination, data.DurationUp, data.DelayUp, std::move(callback), easeUpType);
    // With DelayUp 1 and panSoundUpDelay 0.5 the cue sounds 1.5 seconds after this call.
    PlayPanAfter(data.DelayUp + data.panSoundUpDelay);
}

void CameraController::MoveVerticalBackToGround(const GameTransitionData* data, Callback callback) {
    const float duration = data ? data->DurationDown : DEFAULT_DOWN_DURATION;
    const float delay = data ? data->DelayDown : 0.0f;
    const float panDelay = data ? data->panSoundDownDelay : 0.0f;
    engine::Vector3 destination = transform()->position();
    destination.y = startingPosition.y;
    Move(destination, duration, delay, std::move(callback), engine::EaseType::EaseInOutQuad);
    PlayPanAfter(delay + panDelay);
}

void CameraController::MoveVerticalCloudsGame(float verticalOffset, float duration, float delay) {
    engine::Vector3 destination = transform()->position();
    // Relative to the height at the time of the call: from y 10 an offset of 5 leads to 15. Called
    // during another vertical move, it adds to the height reached so far, not to that move's
    // target.
    destination.y += verticalOffset;
    Move(destination, duration, delay, {}, engine::EaseType::EaseInOutQuad);
}

void CameraController::PlayPanAfter(float delay) {
    if (soundPan.empty()) return;
    // Bound to the camera: the next move cancels a pan that has not sounded yet.
    std::string cue = soundPan;
    engine::Tween::DelayedCall(gameObject(), delay, [cue] { engine::AudioManager::Instance().Play(cue); });
}
