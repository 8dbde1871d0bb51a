#include "ui/TitleScreen.h"

void TitleScreen::OnClickGame() {}
void TitleScreen::OnClickSong() {}
void TitleScreen::OnGrownUpsPress() {}
void TitleScreen::OnGrownUpsRelease() {}
void TitleScreen::OnClickCharacterA() {}
void TitleScreen::OnClickCharacterB() {}
void TitleScreen::ToggleButtonEnabled(bool) {}
void TitleScreen::AnimateIn() {}
void TitleScreen::AnimateOut() {}
void TitleScreen::PulseButtons() {}
void TitleScreen::ActivateParents() {}
void TitleScreen::Awake() {}
void TitleScreen::Start() {}
void TitleScreen::OnEnable() {}
void TitleScreen::OnDisable() {}
void TitleScreen::OnDestroy() {}
void TitleScreen::DispatchMode(Enums::GameState, float) {}
void TitleScreen::PressPlay(const std::string&, Enums::GameState) {}
bool TitleScreen::DevMode() const { return false; }
