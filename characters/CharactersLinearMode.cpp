#include "characters/CharactersLinearMode.h"
void CharactersLinearMode::Init(const std::vector<engine::Ref<engine::GameObject>>& /*characterList*/) {}
void CharactersLinearMode::Reset() {}
void CharactersLinearMode::Play() {}
void CharactersLinearMode::MoveCameraToStartForSongMode(float /*delay*/, float /*duration*/) {}
void CharactersLinearMode::MoveCameraToCharacterPos(float /*duration*/) {}
void CharactersLinearMode::DispatchCharacterReady(float /*delay*/) {}
void CharactersLinearMode::DispatchComplete(float /*duration*/) {}
void CharactersLinearMode::CameraAnimationComplete() {}
engine::GameObject* CharactersLinearMode::CameraObject() const {
    return {};
}
engine::GameObject* CharactersLinearMode::FindBed() {
    return {};
}
