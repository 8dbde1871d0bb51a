#pragma once
// GC: "run a garbage collection" — lets every registered system drop what it can rebuild, then
// hands freed heap pages back to the system. Call it at quiet moments (between mini-games); it
// costs a few milliseconds. Main thread.
#include <functional>

namespace engine {

class GC {
public:
    using HookId = int;

    /// Runs every hook in the order they were added, then returns free heap to the system.
    static void Collect();
    /// `hook` runs on each Collect until RemoveHook; remove it before what it uses goes away.
    static HookId AddHook(std::function<void()> hook);
    static void RemoveHook(HookId id);
};

}  // namespace engine
