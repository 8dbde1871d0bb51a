#pragma once
// CameraController: moves the main camera — sideways along the character row, back to the title
// screen's home position, up to a mini-game and back down to the ground.
//
// Every move first cancels every tween and bound delayed call of the camera's object, without
// their completions: an interrupted move's callback never runs, and song mode (carried by camera
// tweens) ends at once. A move that interrupts another starts at once with ease-out quad; a move
// from rest waits its delay and uses its own ease. Moves keep the camera's current y and z unless
// they say otherwise. Durations and delays are seconds; positions are world units.
#include <cstdint>
#include <functional>
#include <string>

#include "core/GameTransitionData.h"
#include "engine/Component.h"
#include "engine/Ease.h"
#include "engine/Quaternion.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"

namespace engine {
class Camera;
}

class CameraController : public engine::Component {
public:
    using Callback = std::function<void()>;

    // --- Scene values --------------------------------------------------------------------------
    /// Duration of a move along the row.
    float horizontalDuration = 1;
    /// Ease of the move up to a mini-game.
    engine::EaseType easeUpType = engine::EaseType::EaseInOutQuad;
    /// The camera's whoosh cue.
    std::string soundPan;
    /// Camera position that shows character 0 ("a").
    engine::Vector3 characterStartPos{};

    // --- State ---------------------------------------------------------------------------------
    /// The camera on this object, taken at creation.
    engine::Ref<engine::Camera> mainCamera;
    /// Placement at creation.
    engine::Vector3 startingPosition{};
    engine::Quaternion startingRotation = engine::Quaternion::identity();
    /// A move is in progress.
    bool isMoving = false;

    float HorizontalDuration() const { return horizontalDuration; }
    void SetHorizontalDuration(float value) { horizontalDuration = value; }
    engine::EaseType EaseUpType() const { return easeUpType; }
    void SetEaseUpType(engine::EaseType value) { easeUpType = value; }
    engine::Camera* MainCamera() const { return mainCamera.get(); }

    // --- Moves ---------------------------------------------------------------------------------
    /// To the character's x (characterStartPos.x + row spacing × id); overrideDuration > 0
    /// replaces horizontalDuration; ease-in-out quad.
    void MoveHorizontalToCharacter(int characterId, float delay, float overrideDuration, Callback onComplete);
    /// To x = characterStartPos.x, like MoveHorizontalToCharacter.
    void MoveHorizontallyToFirstCharacterGameMode(float delay, float overrideDuration, Callback onComplete);
    /// To x = 0 with ease-in-out sine; no callback.
    void MoveHorizontalBackToHome(float duration, float delay);
    /// Up to data.CameraVerticalOffset over DurationUp after DelayUp with easeUpType, then
    /// `callback`; the pan cue at DelayUp + panSoundUpDelay.
    void MoveVertical(const GameTransitionData& data, Callback callback);
    /// Down to the starting height over DurationDown after DelayDown (2 s, 0 and 0 without
    /// data) with ease-in-out quad, then `callback`; the pan cue at the delay + the pan delay.
    void MoveVerticalBackToGround(const GameTransitionData* data = nullptr, Callback callback = {});
    /// By `verticalOffset` from the current height; ease-in-out quad; no callback.
    void MoveVerticalCloudsGame(float verticalOffset, float duration, float delay);
    /// The common move (see the header comment).
    void Move(engine::Vector3 destination, float duration, float delay, Callback callback,
              engine::EaseType ease);

    /// The row spacing of the character loader, through the application manager (7 without one).
    float CharacterOffset() const;

    void Awake() override;
    void OnDestroy() override;

private:
    void PlayPanAfter(float delay);

    uint64_t moveTweenId_ = 0;
};
