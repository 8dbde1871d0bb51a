/*
 * Answers a Scene's questions by asking the current engine about its handle; no engine, no loaded
 * scene.
 */
#include "engine/Scene.h"

#include "engine/Engine.h"

namespace engine {

bool Scene::isLoaded() const {
    return handle_ > 0 && Engine::HasCurrent() && Engine::Current().SceneExists(handle_);
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    if (!isLoaded()) return {};
    return Engine::Current().SceneRoots(handle_);
}

}  // namespace engine
