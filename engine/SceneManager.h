#pragma once
// SceneManager: scenes are builders registered by name; loading runs them into a fresh scene of
// the current engine, at once or in the background (see AsyncLoader.h for the frame schedule).
//
// The registry is process-wide (content registers every scene once at start-up); the loaded
// scenes, the events and the loading state belong to the current engine.
//
//   SceneManager::RegisterScene("main", {.prepare = [] { Resources::LoadTexture("Art/Sky"); },
//                                        .build = [] { BuildMainScene(); }});
//   SceneManager::LoadScene("main");
//   auto op = SceneManager::LoadSceneAsync("Game1_Bubbles", LoadSceneMode::Additive);
//
// Loading a scene: `prepare` runs first (a worker thread for async loads, the calling thread for
// LoadScene), then on the main thread a new scene is created and `build` runs inside an engine
// build scope, so every object it creates goes into the new scene and every Awake runs after the
// whole build. Then `sceneLoaded` is raised. Single mode first unloads every loaded scene except
// the DontDestroyOnLoad one (raising `sceneUnloaded` for each) and makes the new scene active;
// additive mode keeps the active scene, unless there is none.
//
// Failures log an error and give a fallback: an invalid Scene from lookups and LoadScene, and an
// operation that fails (error() set at once, completed in the next Scenes stage) from the async
// calls.
#include <functional>
#include <memory>
#include <string>

#include "engine/AsyncOperation.h"
#include "engine/Event.h"
#include "engine/Scene.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

struct SceneDefinition {
    /// Worker thread: pure asset preparation (pre-rendering textures, synthesising cues, warming
    /// Resources); must not touch scene objects. May be empty.
    std::function<void()> prepare{};
    /// Main thread: creates the scene's objects. May be empty (an empty scene).
    std::function<void()> build{};
};

class SceneManager {
public:
    // --- Registry (process-wide) -----------------------------------------------------------
    /// Registers or replaces the builder of `name`.
    static void RegisterScene(const std::string& name, SceneDefinition definition);
    static void UnregisterScene(const std::string& name);
    static bool IsSceneRegistered(const std::string& name);

    // --- Loading ---------------------------------------------------------------------------
    /// Prepares and builds the scene at once. Returns the new scene (invalid when not registered).
    static Scene LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    /// Starts a background load; never null.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    /// Unloads the first loaded scene of that name in the next Scenes stage: its objects are
    /// destroyed, then `sceneUnloaded` is raised and the operation completes. Never null. The last
    /// loaded scene cannot be unloaded (objects would have nowhere to go).
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const Scene& scene);

    // --- Loaded scenes of the current engine ------------------------------------------------
    /// The first loaded scene of that name (the DontDestroyOnLoad scene is not listed).
    static Scene GetSceneByName(const std::string& name);
    /// The scene new objects go into.
    static Scene GetActiveScene();
    /// Makes a loaded scene active; false (and an error) when it is not loaded.
    static bool SetActiveScene(const Scene& scene);
    /// Loaded scenes, not counting the DontDestroyOnLoad one.
    static int sceneCount();
    /// Loaded scene by index, in load order; invalid (and an error) when out of range.
    static Scene GetSceneAt(int index);

    /// Raised after a scene is built and its objects are awake (before their Start).
    static Event<Scene, LoadSceneMode>& sceneLoaded();
    /// Raised after a scene's objects are destroyed; the Scene value is no longer loaded.
    static Event<Scene>& sceneUnloaded();

    /// Background loads of this engine wait for their workers at the 0.9 step (default on), so
    /// the frame a load completes in never depends on machine speed. See AsyncLoader.h.
    static bool deterministic();
    static void SetDeterministic(bool on);
};

}  // namespace engine
