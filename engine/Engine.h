#pragma once
// Engine: the runtime that owns every scene object and runs the frames.
//
// One Engine is "current" at a time (the game's, or a test's harness); the static fronts
// (GameObject::Find, Time, Tween, SceneManager, ...) reach it through Engine::Current().
//
// Frame order — Tick(dt) runs these stages, in this order, once per frame:
//
//    1. Input        platform hooks read the device or the script into Input
//    2. Time         Time.frameCount += 1; Time.deltaTime = dt × timeScale; Time.time += deltaTime
//    3. Audio        hooks deliver the finished notifications of cues that ended
//    4. Pointer      the event system delivers pointer down/up/click/drag/drop
//    5. Start        pending Start calls, in the order they were queued; repeated until no new
//                    component is waiting (a Start may create objects)
//    6. Update       every started, enabled, active component, in creation order
//    7. Routines     coroutines whose wait is over resume, in the order they were started
//    8. Invoke       delayed calls by name that are due, in the order they fall due
//    9. Tweens       hook stage: tweens advance, delayed calls of the tween facility fire
//   10. LateUpdate   every started, enabled, active component, in creation order
//   11. Scenes       hook stage: asynchronous scene loads and unloads progress and activate
//   12. Destroy      delayed destroys that are due are marked; every object marked for
//                    destruction is torn down (OnDisable, OnDestroy) and its memory released
//   13. Render       hook stage: the backend draws the frame
//
// Nothing is freed while a list is being walked: destruction is flushed at stage 12 only
// (DestroyImmediate tears down at once but leaves the memory to stage 12).
//
// Threads. An engine belongs to the thread that constructed it (its main thread): every scene
// object, component, service, tween, routine and the static fronts that reach them run there.
// Current(), Service<T>() and FindService<T>() assert that in development builds. Worker threads
// (the preparations of AsyncLoader, the clip library's renders) may touch only what says so in
// its own header: Resources' loading of textures, sprites, text and templates' preparations
// (through the worker's engine, AsyncLoader::WorkerEngine), the art toolkit's drawing into CPU
// textures, Log, and their own data.
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/Event.h"

namespace engine {

class GameObject;
class Component;
class Transform;
class Object;
class Routine;
class RoutineHandle;
struct RoutineState;

enum class FrameStage { Input, Audio, Pointer, Tweens, Scenes, Render };

/// Waits compare times with this tolerance so that n frames of 1/n s add up to a full second.
inline constexpr double TIME_EPSILON = 1e-6;

/// Seconds of one frame at the game's standard 60 frames a second: the step of headless and
/// scripted runs, screenshots and benchmarks, and the window's default pace.
inline constexpr float FRAME_SECONDS = 1.0f / 60;

struct EngineOptions {
    /// Seed of the shared random source; 0 leaves it as it is.
    uint64_t seed = 0;
};

class Engine {
public:
    explicit Engine(EngineOptions options = {});
    /// Destroys every object (OnDisable/OnDestroy run) and the services, then stops being current.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The running engine. Asserts in development builds when there is none, or when it is asked
    /// for from a thread other than the engine's main thread.
    static Engine& Current();
    static bool HasCurrent();
    /// True on the thread that constructed this engine.
    bool IsMainThread() const { return std::this_thread::get_id() == mainThread_; }

    /// Runs one frame of `deltaSeconds` (unscaled).
    void Tick(float deltaSeconds);

    // --- Time ------------------------------------------------------------------------------
    float time() const { return static_cast<float>(time_); }
    /// The same in double precision, for waits that must not drift over long runs.
    double timeAsDouble() const { return time_; }
    float deltaTime() const { return deltaTime_; }
    float unscaledTime() const { return static_cast<float>(unscaledTime_); }
    double unscaledTimeAsDouble() const { return unscaledTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    int frameCount() const { return frameCount_; }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }

    // --- Stage hooks and services ----------------------------------------------------------
    using HookId = int;
    HookId AddStageHook(FrameStage stage, std::function<void(float dt)> fn);
    void RemoveStageHook(HookId id);

    /// A per-engine service of type T, created on first use with `T(Engine&)` and destroyed
    /// with the engine (after every object), in reverse order of creation.
    template <class T>
    T& Service() {
        AssertMainThread("Service");
        auto it = services_.find(typeid(T));
        if (it != services_.end()) return *static_cast<T*>(it->second.get());
        auto holder = std::shared_ptr<void>(new T(*this), [](void* p) { delete static_cast<T*>(p); });
        T* raw = static_cast<T*>(holder.get());
        services_.emplace(typeid(T), holder);
        serviceOrder_.push_back(holder);
        return *raw;
    }
    template <class T>
    T* FindService() {
        AssertMainThread("FindService");
        auto it = services_.find(typeid(T));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    // --- Scenes (the object side; SceneManager keeps names and loading) ---------------------
    /// A new, empty scene slot; returns its handle (> 0).
    int CreateScene(const std::string& name);
    /// Marks every object of the scene for destruction and forgets the scene.
    void DestroyScene(int handle);
    /// Handle of the scene objects are created into when nothing is being built.
    int activeScene() const { return activeScene_; }
    void SetActiveScene(int handle);
    /// The scene that new objects go into (the one being built, else the active one).
    int targetScene() const { return buildScene_.empty() ? activeScene_ : buildScene_.back(); }
    const std::string& SceneName(int handle) const;
    bool SceneExists(int handle) const;
    /// Loaded scenes, in load order (the hidden "DontDestroyOnLoad" scene last).
    std::vector<int> SceneHandles() const;
    std::vector<GameObject*> SceneRoots(int handle) const;
    /// Moves a root object (and its subtree) to the scene that survives scene unloads.
    void DontDestroyOnLoad(GameObject* go);
    int dontDestroyScene() const { return dontDestroyScene_; }

    /// While a build is open, new components are not awoken; EndBuild awakes them all, in the
    /// order they were added (so builders set fields before Awake and find their siblings).
    /// `sceneHandle` (when > 0) receives the objects created during the build.
    void BeginBuild(int sceneHandle = 0);
    void EndBuild();
    bool building() const { return buildDepth_ > 0; }

    // --- Object lifecycle (used by GameObject, Component, Object) ---------------------------
    void RegisterObject(std::unique_ptr<GameObject> go, Transform* parent);
    void OnComponentAdded(Component* c);
    void OnActiveChanged(GameObject* go, bool wasActiveInHierarchy);
    void OnEnabledChanged(Component* c);
    void MarkForDestroy(Object* object, float delaySeconds);
    void DestroyNow(Object* object);
    void RootsChanged(GameObject* go, int oldScene);

    // --- Invoke ----------------------------------------------------------------------------
    void AddInvoke(Component* owner, std::string name, float delay, float repeat, std::function<void()> fn);
    void CancelInvokes(const Component* owner, const std::string* name);
    bool HasInvoke(const Component* owner, const std::string* name) const;

    // --- Routines --------------------------------------------------------------------------
    RoutineHandle StartRoutine(Component* owner, Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopRoutines(const Component* owner);
    /// Routines that have not ended yet.
    size_t RoutineCount() const;

    /// Number of live objects (for tests and leak checks).
    size_t ObjectCount() const;

    // --- Pacing ----------------------------------------------------------------------------
    /// Frames per second the platform's loop aims for (it sleeps between frames). Default 60;
    /// values outside [MIN_FRAME_RATE, MAX_FRAME_RATE] are clamped, with a warning.
    int targetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int framesPerSecond);
    static constexpr int DEFAULT_FRAME_RATE = 60;
    static constexpr int MIN_FRAME_RATE = 1;
    static constexpr int MAX_FRAME_RATE = 240;

    /// Real seconds from now until a frame has scheduled work: 0 when the next frame has (a
    /// pending Start or destroy, a running tween, a routine waiting for a frame or a predicate,
    /// a background load, a wake source's 0); otherwise the nearest due delayed call, timed
    /// routine, delayed destroy or wake source; infinity when nothing is scheduled. Per-frame
    /// Updates are not counted: a loop that sleeps this long must see the picture standing
    /// still first (see SdlPlatform).
    double SecondsUntilScheduledWork() const;
    /// A source of scheduled work outside the engine's own lists (the tween facility, the
    /// background loader): answers real seconds until it next needs a frame, or infinity.
    using WakeSourceId = int;
    WakeSourceId AddWakeSource(std::function<double()> secondsUntilDue);
    void RemoveWakeSource(WakeSourceId id);

private:
    /// Development builds: logs and aborts when called off the main thread (a worker reaching
    /// scene state would race the frame). Release builds: nothing.
    void AssertMainThread(const char* what) const;

    struct SceneSlot {
        int handle = 0;
        std::string name;
        std::vector<GameObject*> roots;
    };
    struct Hook {
        HookId id;
        FrameStage stage;
        std::function<void(float)> fn;
    };
    struct InvokeEntry {
        Component* owner;
        std::shared_ptr<LifeToken> token;
        std::string name;
        double due;
        float repeat;  // ≤ 0: once
        uint64_t order;
        std::function<void()> fn;
        bool cancelled = false;
    };
    struct PendingDestroy {
        Object* object;
        std::shared_ptr<LifeToken> token;
        double due;
    };

    void RunHooks(FrameStage stage, float dt);
    void RunStarts();
    void RunUpdates(bool late);
    void RunRoutines();
    void RunInvokes();
    void FlushDestroy();
    void Awaken(Component* c);
    void ActivateTree(GameObject* go);
    void DeactivateTree(GameObject* go);
    void TearDown(GameObject* go);
    void TearDownComponent(Component* c);
    SceneSlot* FindScene(int handle);
    const SceneSlot* FindScene(int handle) const;

    double time_ = 0, unscaledTime_ = 0;
    float deltaTime_ = 0, unscaledDeltaTime_ = 0, timeScale_ = 1;
    int frameCount_ = 0;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;  // creation order; null slots compacted at the flush
    std::vector<Component*> pendingAwake_;
    std::vector<Component*> pendingStart_;
    std::vector<PendingDestroy> delayedDestroy_;
    std::vector<std::pair<GameObject*, Transform*>> pendingParent_;
    bool destroyQueued_ = false;

    std::vector<SceneSlot> scenes_;
    int nextSceneHandle_ = 1;
    int activeScene_ = 0;
    int dontDestroyScene_ = 0;
    std::vector<int> buildScene_;
    int buildDepth_ = 0;

    std::vector<Hook> hooks_;
    HookId nextHook_ = 1;
    std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
    std::vector<std::shared_ptr<void>> serviceOrder_;

    std::vector<InvokeEntry> invokes_;
    uint64_t invokeOrder_ = 0;

    std::vector<std::shared_ptr<RoutineState>> routines_;

    int targetFrameRate_ = DEFAULT_FRAME_RATE;
    std::vector<std::pair<WakeSourceId, std::function<double()>>> wakeSources_;
    WakeSourceId nextWakeSource_ = 1;

    Engine* previous_ = nullptr;
    std::thread::id mainThread_ = std::this_thread::get_id();
};

}  // namespace engine
