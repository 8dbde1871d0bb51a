#include "core/LoadingScreen.h"

#include "engine/AsyncOperation.h"

void LoadingScreen::Show(std::shared_ptr<engine::AsyncOperation>) {}
void LoadingScreen::Hide() {}
void LoadingScreen::SetProgress(float) {}
void LoadingScreen::Awake() {}
void LoadingScreen::Update() {}
void LoadingScreen::OnDestroy() {}
void LoadingScreen::Configure() {}
