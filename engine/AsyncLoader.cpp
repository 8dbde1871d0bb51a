#include "engine/AsyncLoader.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <future>
#include <limits>
#include <system_error>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {

namespace {

thread_local Engine* workerEngine = nullptr;

// Progress after each frame step; the last one is where a load waits to activate.
constexpr float STEP_PROGRESS[] = {0.3f, 0.6f, 0.9f};
constexpr int STEP_COUNT = 3;

// Runs a preparation and returns its failure text (empty when it succeeded).
std::string RunPreparation(Engine* engine, const std::function<void()>& prepare) {
    Engine* previous = workerEngine;
    workerEngine = engine;
    std::string error;
    try {
        prepare();
    } catch (const std::exception& e) {
        error = e.what();
        if (error.empty()) error = "unknown error";
    } catch (...) {
        error = "unknown error";
    }
    workerEngine = previous;
    return error;
}

}  // namespace

struct AsyncLoader::Entry {
    std::shared_ptr<AsyncOperation> op;
    Job job;
    uint64_t order = 0;
    int requestFrame = 0;
    int step = 0;
    std::future<std::string> worker;  // invalid when there is none or it has been joined
};

AsyncLoader::AsyncLoader(Engine& engine) : engine_(engine) {
    // Preparations may use Resources from the worker; its cache must exist before any worker
    // does, and being created first it is also destroyed after the loader has joined them.
    Resources::EnsureService(engine_);
    hook_ = engine_.AddStageHook(FrameStage::Scenes, [this](float) { Step(); });
    // A load in progress is looked at every frame.
    wake_ = engine_.AddWakeSource(
        [this] { return entries_.empty() ? std::numeric_limits<double>::infinity() : 0.0; });
}

AsyncLoader::~AsyncLoader() {
    WaitForWorkers();
    engine_.RemoveStageHook(hook_);
    engine_.RemoveWakeSource(wake_);
}

Engine* AsyncLoader::WorkerEngine() {
    return workerEngine;
}

std::future<std::string> AsyncLoader::RunOnThread(Engine& engine, std::function<void()> work) {
    // From a worker, the caches exist already (its own preparation reaches them).
    if (engine.IsMainThread()) Resources::EnsureService(engine);
    return std::async(std::launch::async,
                      [e = &engine, w = std::move(work)] { return RunPreparation(e, w); });
}

void AsyncLoader::Start(std::shared_ptr<AsyncOperation> op, Job job) {
    if (!op) return;
    auto e = std::make_shared<Entry>();
    e->op = std::move(op);
    e->order = nextOrder_++;
    e->requestFrame = engine_.frameCount();
    e->job = std::move(job);
    if (e->job.staged && e->job.prepare) {
        auto prepare = std::move(e->job.prepare);
        e->job.prepare = nullptr;
        try {
            e->worker = std::async(std::launch::async, [engine = &engine_, prepare = std::move(prepare)] {
                return RunPreparation(engine, prepare);
            });
        } catch (const std::system_error& err) {
            // No thread to be had: prepare here rather than not at all.
            Log::Warning("[AsyncLoader] No worker thread for " + e->job.description + " (" + err.what() +
                         "); preparing on the main thread");
            std::promise<std::string> done;
            done.set_value(RunPreparation(&engine_, prepare));
            e->worker = done.get_future();
        }
    }
    entries_.push_back(std::move(e));
}

void AsyncLoader::Fail(std::shared_ptr<AsyncOperation> op, std::string message) {
    if (!op) return;
    op->error_ = std::move(message);
    Start(std::move(op), Job{.staged = false});
}

size_t AsyncLoader::pendingCount() const {
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->op->done_; }));
}

void AsyncLoader::WaitForWorkers() {
    for (auto& e : entries_)
        if (e->worker.valid()) e->worker.wait();
}

void AsyncLoader::Join(Entry& e) {
    if (!e.worker.valid()) return;
    std::string error = e.worker.get();
    if (!error.empty())
        Log::Error("[AsyncLoader] Preparing " + e.job.description + " failed: " + error +
                   "; building it anyway");
}

void AsyncLoader::Complete(Entry& e) {
    AsyncOperation& op = *e.op;
    if (!op.failed() && e.job.activate) {
        auto activate = std::move(e.job.activate);
        e.job.activate = nullptr;
        activate();
    }
    op.progress_ = 1;
    op.done_ = true;
    op.completed.Raise(op);
}

void AsyncLoader::Step() {
    // Jobs started while this stage runs (by an activation or a completion handler) wait for the
    // next stage; activation order is priority first, then request order.
    auto batch = entries_;
    std::stable_sort(batch.begin(), batch.end(), [](const auto& a, const auto& b) {
        return a->op->priority_ != b->op->priority_ ? a->op->priority_ > b->op->priority_
                                                    : a->order < b->order;
    });
    int frame = engine_.frameCount();
    for (auto& e : batch) {
        if (e->op->done_) continue;
        if (!e->job.staged) {
            Complete(*e);
            continue;
        }
        if (frame <= e->requestFrame) continue;
        if (e->step < STEP_COUNT) {
            e->op->progress_ = STEP_PROGRESS[e->step++];
            if (e->step == STEP_COUNT && deterministic_) Join(*e);
            continue;
        }
        if (e->worker.valid()) {
            if (!deterministic_ && e->worker.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
                continue;
            Join(*e);
        }
        if (!e->op->allowSceneActivation_) continue;
        Complete(*e);
    }
    std::erase_if(entries_, [](const auto& e) { return e->op->done_; });
}

}  // namespace engine
