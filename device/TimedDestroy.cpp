/*
 * Schedules the object's destruction in Start; a message with the same name as the scheduled call
 * triggers it earlier.
 */
#include "device/TimedDestroy.h"

#include "engine/GameObject.h"

namespace {
constexpr std::string_view MANUAL_DESTROY = "ManualDestroy";
}

void TimedDestroy::Start() {
    Invoke(MANUAL_DESTROY, delay, [this] { ManualDestroy(); });
}

void TimedDestroy::ManualDestroy() {
    engine::Object::Destroy(gameObject());
}

bool TimedDestroy::ReceiveMessage(std::string_view method, const engine::MessageArgument&) {
    if (method != MANUAL_DESTROY) return false;
    ManualDestroy();
    return true;
}

// The scheduled call captures this, so it must not outlive the component.
void TimedDestroy::OnDestroy() {
    CancelInvoke();
}
