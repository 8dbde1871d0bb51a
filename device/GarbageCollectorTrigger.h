#pragma once
// GarbageCollectorTrigger: runs a garbage collection (engine::GC::Collect) on every frame whose
// number is a multiple of `frameCount`, counting the first frame the engine ran as frame 0.
#include "engine/Component.h"

class GarbageCollectorTrigger : public engine::Component {
public:
    // --- Scene values ------------------------------------------------------------------------
    /// Collect every this many frames; 0 or less collects never.
    int frameCount = 30;

    void Update() override;
};
