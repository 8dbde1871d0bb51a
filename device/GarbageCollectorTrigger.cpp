#include "device/GarbageCollectorTrigger.h"

#include "engine/GC.h"
#include "engine/Time.h"

void GarbageCollectorTrigger::Update() {
    if (frameCount <= 0) return;
    // The engine's counter reads 1 during its first frame.
    const int frame = engine::Time::frameCount() - 1;
    if (frame % frameCount == 0) engine::GC::Collect();
}
