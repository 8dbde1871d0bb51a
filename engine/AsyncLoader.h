#pragma once
// AsyncLoader: runs the engine's background loads (scenes, templates) to a fixed frame schedule,
// so that a scripted replay sees every step in the same frame on any machine.
//
// A staged job requested during frame N (or between frames N and N+1):
//
//   request      `prepare` starts on a worker thread; progress 0
//   frame N+1    progress 0.3                           (all steps run in the Scenes stage)
//   frame N+2    progress 0.6
//   frame N+3    progress 0.9; deterministic mode waits here for the worker to finish
//   frame N+4..  holds at 0.9 while the worker runs or allowSceneActivation is false, then
//                `activate` runs on the main thread: progress 1, isDone, `completed` raised
//
// An immediate job (unloads, failed requests) has no steps: it completes in the next Scenes stage
// that runs — the same frame's when it is asked for before that stage.
//
// Deterministic mode (default on, as tests and headless runs need it; the interactive app turns it
// off) blocks the 0.9 step until the worker is done, so the frame count never depends on machine
// speed. Otherwise the loader only polls, and a slow preparation holds at 0.9 as long as it takes.
//
// A preparation that throws is logged and the job activates anyway: the builder must cope with
// assets that are not ready (a child still gets a scene). Services that prepare functions use
// from the worker should call WaitForWorkers() in their destructor, since services are destroyed
// in reverse order of creation and the loader may outlive them.
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/AsyncOperation.h"
#include "engine/Engine.h"

namespace engine {

class AsyncLoader {
public:
    struct Job {
        /// Worker thread: pure asset preparation; must not touch scene objects. May be empty.
        std::function<void()> prepare{};
        /// Main thread, Scenes stage: once prepared and allowed. May be empty.
        std::function<void()> activate{};
        /// False: no worker and no frame steps; activates in the next Scenes stage.
        bool staged = true;
        /// What is being loaded, for log lines ("scene 'main'", "template 'Prefabs/Bubble'").
        std::string description{};
    };

    explicit AsyncLoader(Engine& engine);
    /// Waits for running workers; operations still pending never complete.
    ~AsyncLoader();
    AsyncLoader(const AsyncLoader&) = delete;
    AsyncLoader& operator=(const AsyncLoader&) = delete;

    /// Starts `job` for `op` (main thread). The worker, if any, starts now.
    void Start(std::shared_ptr<AsyncOperation> op, Job job);
    /// Marks `op` failed with `message` (the caller has logged it); it completes, unbuilt, in the
    /// next Scenes stage.
    void Fail(std::shared_ptr<AsyncOperation> op, std::string message);

    bool deterministic() const { return deterministic_; }
    void SetDeterministic(bool on) { deterministic_ = on; }

    /// Operations started and not yet done.
    size_t pendingCount() const;
    /// Blocks until every running preparation has returned (main thread).
    void WaitForWorkers();

    /// The engine whose preparation runs on the calling thread; null on any other thread.
    static Engine* WorkerEngine();
    /// Runs `work` on a thread of its own as a preparation for `engine` (Resources calls there
    /// fill that engine's caches, as on a worker): for a preparation that splits its drawing over
    /// several threads. The future answers the failure text, empty on success; wait for it
    /// before the engine goes.
    static std::future<std::string> RunOnThread(Engine& engine, std::function<void()> work);

private:
    struct Entry;
    void Step();
    void Join(Entry& e);
    void Complete(Entry& e);

    Engine& engine_;
    Engine::HookId hook_ = 0;
    Engine::WakeSourceId wake_ = 0;
    std::vector<std::shared_ptr<Entry>> entries_;
    uint64_t nextOrder_ = 0;
    bool deterministic_ = true;
};

}  // namespace engine
