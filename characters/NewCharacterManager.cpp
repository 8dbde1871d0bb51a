#include "characters/NewCharacterManager.h"
float NewCharacterManager::CharacterOffset() const {
    return {};
}
void NewCharacterManager::ModeSelectedFromTitleScreen(bool /*isInteractiveMode*/) {}
void NewCharacterManager::UserInteraction(Enums::Direction /*direction*/) {}
void NewCharacterManager::ForceNextCharacter() {}
void NewCharacterManager::GoToRandomCharacter() {}
void NewCharacterManager::SubGameSelected(const std::string& /*characterLetter*/) {}
void NewCharacterManager::SubGameRemoved() {}
void NewCharacterManager::BackToTitleScreen() {}
void NewCharacterManager::ResetCurrentCharacter() {}
void NewCharacterManager::EnableInteractivity(bool /*value*/, bool /*hideArrows*/) {}
void NewCharacterManager::CancelAllAnimations() {}
void NewCharacterManager::EnableAllCharacters() {}
void NewCharacterManager::OnSwipe(SwipeDetector::SwipeDirection /*direction*/) {}
void NewCharacterManager::OnArrowClicked(Enums::Direction /*direction*/) {}
void NewCharacterManager::OnMiniGameClosing() {}
void NewCharacterManager::OnCharacterLinearModeCharacterReady(int /*id*/) {}
void NewCharacterManager::OnCharacterLinearModeCharacterFinished() {}
void NewCharacterManager::OnCharacterLinearModeComplete(float /*duration*/) {}
void NewCharacterManager::OnCharactersLoadedComplete() {}
void NewCharacterManager::OnCharactersLoadedStartInteractiveMode() {}
void NewCharacterManager::OnCharactersLoadedStartSongMode() {}
void NewCharacterManager::SetCurrentCharacter() {}
void NewCharacterManager::ChangeCharacters(Enums::Direction /*direction*/) {}
void NewCharacterManager::CharactersReady() {}
void NewCharacterManager::CheckForAutoPlayCharacter() {}
void NewCharacterManager::MoveToCurrentCharacter() {}
void NewCharacterManager::ReloadCharactersAndStartInteractive() {}
void NewCharacterManager::ReloadCharactersAndStartSong() {}
void NewCharacterManager::Awake() {}
void NewCharacterManager::OnDestroy() {}
void NewCharacterManager::GlideToCurrent() {}
Body* NewCharacterManager::BodyOf(engine::GameObject* /*go*/) {
    return {};
}
