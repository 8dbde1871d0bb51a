/*
 * Drives the camera along the row as a chain of callbacks. Init places the opening move, whose end
 * calls Play; Play activates one performer, starts its song and hands the song's length to
 * MoveCameraToCharacterPos; the end of that pan reaches CameraAnimationComplete, which goes back
 * to Play or on to Finish. currentId, startPos and endPos carry the state from one link to the
 * next, so they must be set before the move that reads them. Init has to run first, since the
 * camera moves do nothing without cam.
 */
#include "characters/CharactersLinearMode.h"

#include "characters/Body.h"
#include "characters/BodyAnimation.h"
#include "core/CameraController.h"
#include "core/Debug.h"
#include "core/Manager.h"
#include "engine/AudioManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/render/Camera.h"

using engine::Tween;
using engine::Vector3;

namespace {
/// The camera's x start of the opening move lies this many pan offsets left of the first character.
constexpr float OPENING_OFFSET_FACTOR = 1.1f;
/// Shares of a performer's song: the short move to the pan's start, then the pan.
constexpr float MOVE_IN_SHARE = 0.1f;
// Together the shares make 0.95: a 10-second song gives a 1-second move and an 8.5-second pan, so
// the next turn begins half a second before the clip's length is up.
constexpr float PAN_SHARE = 0.85f;
/// Seconds a missing BodyAnimation's performer is given, as for a missing song clip.
constexpr float FALLBACK_SONG_SECONDS = BodyAnimation::MISSING_CLIP_SECONDS;
}  // namespace

engine::GameObject* CharactersLinearMode::CameraObject() const {
    const engine::Camera* camera = cam.get();
    return camera ? camera->gameObject() : nullptr;
}

// The search by name runs again on each call until it succeeds; after that the found object is
// kept in zBed.
engine::GameObject* CharactersLinearMode::FindBed() {
    if (!zBed) zBed = engine::GameObject::Find(zBedName);
    return zBed.get();
}

void CharactersLinearMode::Init(const std::vector<engine::Ref<engine::GameObject>>& characterList) {
    currentId = 0;
    characters = characterList;

    Manager* manager = Manager::Instance();
    const CameraController* controller = manager ? manager->CameraController.get() : nullptr;
    cam = controller ? controller->MainCamera() : nullptr;
    engine::GameObject* camera = CameraObject();
    if (!camera) {
        Debug::LogError("[CharactersLinearMode] No main camera; song mode cannot start.");
        return;
    }
    if (characters.empty()) {
        Debug::LogWarning("[CharactersLinearMode] No characters to sing.");
        return;
    }

    const Vector3 camPos = camera->transform()->position();
    engine::GameObject* first = characters.front().get();
    const float firstX = first ? first->transform()->position().x : camPos.x;
    // With cameraOffset 0.2 and the first character at x = 5, the opening move ends at 4.78; Play
    // then starts its own move to 4.8. An empty first slot uses the camera's own x instead of 5.
    startPos = {firstX - OPENING_OFFSET_FACTOR * cameraOffset, camPos.y, camPos.z};
    endPos.y = camPos.y;
    endPos.z = camPos.z;

    // Hidden during the opening move; Play activates it again when its turn comes.
    if (first) first->SetActive(false);
    MoveCameraToStartForSongMode(0, introSongDuration);

    if (engine::GameObject* bed = FindBed()) Tween::Scale(bed, Vector3::one(), 0);
    engine::AudioManager::Instance().Play(soundSongIntro);
}

void CharactersLinearMode::MoveCameraToStartForSongMode(float /*delay*/, float duration) {
    if (duration <= 0) duration = cameraMoveOnDuration;
    engine::GameObject* camera = CameraObject();
    if (!camera) return;
    Tween::Cancel(camera);
    std::weak_ptr<int> alive = lifetime_.token;
    Tween::Move(camera, startPos, duration).SetEase(engine::EaseType::Linear).SetOnComplete([this, alive] {
        if (!alive.expired()) Play();
    });
    // Scheduled after Tween::Cancel above, because the delayed call is bound to the same camera
    // and would be cancelled with its tweens.
    DispatchCharacterReady(duration);
}

void CharactersLinearMode::Play() {
    // A slot left empty by a failed load has nobody to sing; the row goes on with the next one.
    while (currentId < static_cast<int>(characters.size()) && !characters[static_cast<size_t>(currentId)]) {
        Debug::LogWarningCat("[CharactersLinearMode] No character at ", currentId, "; skipping it.");
        ++currentId;
    }
    if (currentId >= static_cast<int>(characters.size())) {
        // Also reached when every slot is empty, so the outro and CompleteEvent still follow.
        Finish();
        return;
    }
    engine::GameObject* camera = CameraObject();
    if (!camera) return;

    engine::GameObject* performer = characters[static_cast<size_t>(currentId)].get();
    if (Body* body = performer->GetComponent<Body>()) body->SetIsAnimating(true);
    const Vector3 camPos = camera->transform()->position();
    const float x = performer->transform()->position().x;
    startPos = {x - cameraOffset, camPos.y, camPos.z};
    endPos = {x + cameraOffset, camPos.y, camPos.z};
    performer->SetActive(true);

    float length = FALLBACK_SONG_SECONDS;
    if (BodyAnimation* animation = performer->GetComponent<BodyAnimation>())
        length = animation->Play(Enums::CharacterAnimations::Song, Enums::GameState::Song);
    else
        Debug::LogWarning("[CharactersLinearMode] " + performer->name() +
                          " has no BodyAnimation to sing with.");
    MoveCameraToCharacterPos(length);
}

void CharactersLinearMode::MoveCameraToCharacterPos(float duration) {
    engine::GameObject* camera = CameraObject();
    if (!camera) return;
    Tween::Cancel(camera);
    std::weak_ptr<int> alive = lifetime_.token;
    engine::Ref<engine::GameObject> cameraRef(camera);
    Tween::Move(camera, startPos, MOVE_IN_SHARE * duration)
        .SetEase(engine::EaseType::EaseInOutSine)
        .SetOnComplete([this, alive, cameraRef, duration] {
            // The camera may be gone by the time the first move ends, so it is held by reference
            // and looked up again. endPos is read here, at the start of the pan, not when the
            // callback is made.
            engine::GameObject* go = cameraRef.get();
            if (alive.expired() || !go) return;
            Tween::Move(go, endPos, PAN_SHARE * duration)
                .SetEase(cameraOffsetEase)
                .SetOnComplete([this, alive] {
                    if (!alive.expired()) CameraAnimationComplete();
                });
        });
    DispatchCharacterReady(0);
}

void CharactersLinearMode::DispatchCharacterReady(float delay) {
    engine::GameObject* camera = CameraObject();
    if (!camera) return;
    std::weak_ptr<int> alive = lifetime_.token;
    Tween::DelayedCall(camera, delay, [this, alive] {
        // currentId is read when the call fires, so the event names whoever is current then.
        if (!alive.expired()) CharacterReadyEvent.Raise(currentId);
    });
}

void CharactersLinearMode::DispatchComplete(float duration) {
    engine::GameObject* camera = CameraObject();
    if (!camera) return;
    std::weak_ptr<int> alive = lifetime_.token;
    Tween::DelayedCall(camera, duration, [this, alive] {
        if (alive.expired()) return;
        // Reset comes before the event: a listener that calls Init from it would otherwise have
        // its new list and camera wiped.
        Reset();
        CompleteEvent.Raise(outroDuration);
    });
}

void CharactersLinearMode::CameraAnimationComplete() {
    // Raised before currentId advances, so listeners can still read the index of the performer
    // that has just ended.
    CharacterFinishedEvent.Raise();
    ++currentId;
    if (currentId < static_cast<int>(characters.size()))
        Play();
    else
        Finish();
}

void CharactersLinearMode::Finish() {
    currentId = 0;
    engine::AudioManager::Instance().Play(soundSongOutro);
    if (engine::GameObject* bed = FindBed())
        Tween::Scale(bed, Vector3::zero(), 0.1f).SetEase(engine::EaseType::EaseOutSine);
    DispatchComplete(outroSongDuration);
}

void CharactersLinearMode::Reset() {
    if (!characters.empty()) {
        const size_t index = static_cast<size_t>(currentId);
        // A negative currentId turns into a huge size_t and fails this check as well.
        if (index < characters.size())
            if (engine::GameObject* go = characters[index].get()) Tween::Cancel(go);
    }
    characters.clear();
    cam.Reset();
}
