/*
 * Keeps one process-wide list of callbacks behind a mutex; Collect copies it under the lock, runs
 * the copy unlocked, and on glibc then trims the heap.
 */
#include "engine/GC.h"

#include <mutex>
#include <utility>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

namespace {

struct HookList {
    std::mutex mutex;
    std::vector<std::pair<GC::HookId, std::function<void()>>> hooks;
    GC::HookId nextId = 1;
};

HookList& Hooks() {
    static HookList list;
    return list;
}

}  // namespace

void GC::Collect() {
    std::vector<std::pair<HookId, std::function<void()>>> hooks;
    {
        // A copy, so a hook may add or remove hooks.
        auto& list = Hooks();
        std::lock_guard lock(list.mutex);
        hooks = list.hooks;
    }
    // The mutex is not recursive, so a hook calling AddHook under it would deadlock. A hook
    // removed by an earlier one still runs in this pass.
    for (auto& [id, hook] : hooks) hook();
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

GC::HookId GC::AddHook(std::function<void()> hook) {
    auto& list = Hooks();
    std::lock_guard lock(list.mutex);
    HookId id = list.nextId++;
    if (hook) list.hooks.emplace_back(id, std::move(hook));
    return id;
}

void GC::RemoveHook(HookId id) {
    auto& list = Hooks();
    std::lock_guard lock(list.mutex);
    std::erase_if(list.hooks, [id](const auto& h) { return h.first == id; });
}

}  // namespace engine
