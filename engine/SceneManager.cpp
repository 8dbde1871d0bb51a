/*
 * Loads, activates and unloads scenes, from process-wide definitions into per-engine state. A
 * synchronous load prepares and activates in the call; an asynchronous one hands the same two
 * steps to AsyncLoader, and both end in Activate. Unloads are checked at once but carried out
 * later by the loader, with the `unloading` list tracking them in between. That list is what stops
 * a scene being unloaded twice and keeps at least one scene loaded.
 */
#include "engine/SceneManager.h"

#include <algorithm>
#include <exception>
#include <map>
#include <mutex>
#include <vector>

#include "engine/AsyncLoader.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

namespace {

using DefinitionPtr = std::shared_ptr<const SceneDefinition>;

struct SceneRegistry {
    std::mutex mutex;
    // Shared, so a load in progress keeps its definition when the name is registered again or
    // removed.
    std::map<std::string, DefinitionPtr> scenes;
};

SceneRegistry& Registry() {
    static SceneRegistry registry;
    return registry;
}

DefinitionPtr FindDefinition(const std::string& name) {
    auto& r = Registry();
    std::lock_guard lock(r.mutex);
    auto it = r.scenes.find(name);
    return it == r.scenes.end() ? nullptr : it->second;
}

std::string NotRegistered(const std::string& name) {
    return "[SceneManager] Scene '" + name + "' is not registered";
}

// The loaded scenes and the loading state of one engine.
class SceneManagerService {
public:
    explicit SceneManagerService(Engine& e) : engine(e), loader(e.Service<AsyncLoader>()) {}

    Engine& engine;
    AsyncLoader& loader;
    Event<Scene, LoadSceneMode> loaded;
    Event<Scene> unloaded;
    // StartUnload adds a handle; Unload or a single-mode Activate removes it.
    std::vector<int> unloading;  // handles with an unload requested and not yet done

    /// Loaded scenes in load order, without the DontDestroyOnLoad one.
    std::vector<int> LoadedHandles() const {
        auto handles = engine.SceneHandles();
        std::erase(handles, engine.dontDestroyScene());
        return handles;
    }

    // Creates the scene, settles which one is active, builds the content, then announces it. The
    // order matters to listeners: in single mode they hear of the unloads before the build and of
    // the load after it.
    Scene Activate(const std::string& name, const SceneDefinition& definition, LoadSceneMode mode) {
        int handle = engine.CreateScene(name);
        if (mode == LoadSceneMode::Single) {
            // The new scene is active before the old ones go, so nothing made while they are torn
            // down (an OnDestroy that spawns) is left without a scene.
            engine.SetActiveScene(handle);
            // Names are copied before each scene is destroyed, and the events wait until all the
            // old scenes are gone, so no listener sees a half-finished teardown.
            std::vector<Scene> gone;
            for (int h : LoadedHandles()) {
                if (h == handle) continue;
                gone.emplace_back(h, engine.SceneName(h));
                engine.DestroyScene(h);
                // Forgets a pending unload of this scene; its job will later find the scene
                // missing and return.
                std::erase(unloading, h);
            }
            for (const Scene& s : gone) unloaded.Raise(s);
        } else if (!engine.SceneExists(engine.activeScene()) ||
                   engine.activeScene() == engine.dontDestroyScene()) {
            // An additive load takes over as active only when no ordinary scene is active.
            engine.SetActiveScene(handle);
        }
        engine.BeginBuild(handle);
        if (definition.build) definition.build();
        engine.EndBuild();
        Scene scene(handle, name);
        loaded.Raise(scene, mode);
        return scene;
    }

    void Unload(const Scene& scene) {
        // Done before the existence test, so the handle leaves the list on either path.
        std::erase(unloading, scene.handle());
        // A single-mode load may have taken it already; the goal is reached either way.
        if (!engine.SceneExists(scene.handle())) return;
        engine.DestroyScene(scene.handle());
        unloaded.Raise(scene);
    }

    // `name` is passed separately because `scene` may be the invalid scene, which has no name for
    // the messages.
    std::shared_ptr<AsyncOperation> StartUnload(const Scene& scene, const std::string& name) {
        auto op = std::make_shared<AsyncOperation>();
        auto refuse = [&](const std::string& message) {
            Log::Error(message);
            loader.Fail(op, message);
            return op;
        };
        int h = scene.handle();
        if (!scene.isLoaded() || h == engine.dontDestroyScene())
            return refuse("[SceneManager] Scene '" + name + "' is not loaded");
        if (std::find(unloading.begin(), unloading.end(), h) != unloading.end())
            return refuse("[SceneManager] Scene '" + name + "' is already being unloaded");
        // Scenes already on their way out do not count. With 2 and 3 loaded and 2 pending, a
        // request for 3 leaves only {3}, so it is refused; otherwise both jobs together would
        // leave no scene.
        auto remaining = LoadedHandles();
        std::erase_if(remaining, [&](int x) {
            return std::find(unloading.begin(), unloading.end(), x) != unloading.end();
        });
        if (remaining.size() <= 1)
            return refuse("[SceneManager] Scene '" + name +
                          "' is the last loaded scene and cannot be unloaded");
        // Recorded at the time of the request, so a second request before the job runs is refused.
        unloading.push_back(h);
        loader.Start(op, AsyncLoader::Job{.activate = [this, scene] { Unload(scene); },
                                          .staged = false,
                                          .description = "unload of scene '" + name + "'"});
        return op;
    }
};

SceneManagerService& Service() {
    return Engine::Current().Service<SceneManagerService>();
}

// A throwing prepare function is logged and swallowed, so a synchronous load still goes on to
// build the scene.
void PrepareHere(const std::string& name, const SceneDefinition& definition) {
    if (!definition.prepare) return;
    try {
        definition.prepare();
    } catch (const std::exception& e) {
        Log::Error("[SceneManager] Preparing scene '" + name + "' failed: " + e.what() +
                   "; building it anyway");
    } catch (...) {
        Log::Error("[SceneManager] Preparing scene '" + name + "' failed; building it anyway");
    }
}

}  // namespace

// --- Registry ------------------------------------------------------------------------------

void SceneManager::RegisterScene(const std::string& name, SceneDefinition definition) {
    auto& r = Registry();
    std::lock_guard lock(r.mutex);
    // Each registration makes a new definition, so replacing one affects only loads started
    // afterwards.
    r.scenes[name] = std::make_shared<const SceneDefinition>(std::move(definition));
}

void SceneManager::UnregisterScene(const std::string& name) {
    auto& r = Registry();
    std::lock_guard lock(r.mutex);
    r.scenes.erase(name);
}

bool SceneManager::IsSceneRegistered(const std::string& name) {
    return FindDefinition(name) != nullptr;
}

// --- Loading -------------------------------------------------------------------------------

Scene SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    // This local reference keeps the definition alive even if its own prepare or build function
    // unregisters the name.
    auto definition = FindDefinition(name);
    if (!definition) {
        Log::Error(NotRegistered(name));
        return {};
    }
    PrepareHere(name, *definition);
    return Service().Activate(name, *definition, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    auto& svc = Service();
    auto op = std::make_shared<AsyncOperation>();
    auto definition = FindDefinition(name);
    if (!definition) {
        std::string message = NotRegistered(name);
        Log::Error(message);
        svc.loader.Fail(op, message);
        return op;
    }
    AsyncLoader::Job job;
    // Both lambdas share ownership of the definition and copy the name, because they run after
    // this call has returned.
    if (definition->prepare) job.prepare = [definition] { definition->prepare(); };
    job.activate = [&svc, name, definition, mode] { svc.Activate(name, *definition, mode); };
    job.description = "scene '" + name + "'";
    svc.loader.Start(op, std::move(job));
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    auto& svc = Service();
    for (int h : svc.LoadedHandles()) {
        if (svc.engine.SceneName(h) != name) continue;
        // Skipping pending scenes lets repeated calls work through duplicates: with "Level" loaded
        // as 4 and 7, the first call takes 4 and the second takes 7.
        if (std::find(svc.unloading.begin(), svc.unloading.end(), h) != svc.unloading.end()) continue;
        return svc.StartUnload(Scene(h, name), name);
    }
    // Nothing left to unload under that name: either never loaded or already on its way out.
    Scene pending = GetSceneByName(name);
    // Either result is refused with a fitting message: a scene still pending as already being
    // unloaded, the invalid scene as not loaded.
    return svc.StartUnload(pending, name);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const Scene& scene) {
    return Service().StartUnload(scene, scene.name());
}

// --- Loaded scenes -------------------------------------------------------------------------

Scene SceneManager::GetSceneByName(const std::string& name) {
    auto& svc = Service();
    // With duplicates, the one loaded first is returned.
    for (int h : svc.LoadedHandles())
        if (svc.engine.SceneName(h) == name) return Scene(h, name);
    return {};
}

Scene SceneManager::GetActiveScene() {
    Engine& e = Engine::Current();
    int h = e.activeScene();
    // The active handle may name no existing scene, in which case the invalid scene is returned.
    if (!e.SceneExists(h)) return {};
    return Scene(h, e.SceneName(h));
}

bool SceneManager::SetActiveScene(const Scene& scene) {
    Engine& e = Engine::Current();
    // The DontDestroyOnLoad scene is refused along with unloaded ones.
    if (!scene.isLoaded() || scene.handle() == e.dontDestroyScene()) {
        Log::Error("[SceneManager] Scene '" + scene.name() + "' is not loaded and cannot be made active");
        return false;
    }
    e.SetActiveScene(scene.handle());
    return true;
}

int SceneManager::sceneCount() {
    return static_cast<int>(Service().LoadedHandles().size());
}

Scene SceneManager::GetSceneAt(int index) {
    auto& svc = Service();
    // Uses the same list as sceneCount, in load order, so valid indices run from 0 to sceneCount()
    // - 1. Unloading a scene shifts the later ones down.
    auto handles = svc.LoadedHandles();
    if (index < 0 || index >= static_cast<int>(handles.size())) {
        Log::Error("[SceneManager] No scene at index " + std::to_string(index) + " (" +
                   std::to_string(handles.size()) + " loaded)");
        return {};
    }
    int h = handles[static_cast<size_t>(index)];
    return Scene(h, svc.engine.SceneName(h));
}

Event<Scene, LoadSceneMode>& SceneManager::sceneLoaded() {
    // The event belongs to the current engine's service, so subscriptions do not carry over to
    // another engine.
    return Service().loaded;
}
Event<Scene>& SceneManager::sceneUnloaded() {
    return Service().unloaded;
}

bool SceneManager::deterministic() {
    return Service().loader.deterministic();
}
void SceneManager::SetDeterministic(bool on) {
    // The setting lives in the engine's AsyncLoader, which template requests also use, so it is
    // not confined to scenes.
    Service().loader.SetDeterministic(on);
}

}  // namespace engine
