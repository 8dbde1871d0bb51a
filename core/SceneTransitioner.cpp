/*
 * Starts an asynchronous load and hands it to the loading overlay; with no overlay the load still
 * goes ahead, after a warning.
 */
#include "core/SceneTransitioner.h"

#include "core/Debug.h"
#include "core/LoadingScreen.h"
#include "engine/SceneManager.h"

void SceneTransitioner::Transition() {
    auto load = engine::SceneManager::LoadSceneAsync(sceneToTransitionTo, engine::LoadSceneMode::Single);
    if (LoadingScreen* overlay = LoadingScreen::Instance.get())
        overlay->Show(load);
    else
        Debug::LogWarning("[SceneTransitioner] No loading screen; '" + sceneToTransitionTo +
                          "' loads without it.");
}
