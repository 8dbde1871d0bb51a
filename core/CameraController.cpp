#include "core/CameraController.h"

void CameraController::MoveHorizontalToCharacter(int, float, float, Callback) {}
void CameraController::MoveHorizontallyToFirstCharacterGameMode(float, float, Callback) {}
void CameraController::MoveHorizontalBackToHome(float, float) {}
void CameraController::MoveVertical(const GameTransitionData&, Callback) {}
void CameraController::MoveVerticalBackToGround(const GameTransitionData*, Callback) {}
void CameraController::MoveVerticalCloudsGame(float, float, float) {}
void CameraController::Move(engine::Vector3, float, float, Callback, engine::EaseType) {}
float CameraController::CharacterOffset() const { return 7; }
void CameraController::Awake() {}
void CameraController::OnDestroy() {}
void CameraController::PlayPanAfter(float) {}
