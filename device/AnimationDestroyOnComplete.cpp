#include "device/AnimationDestroyOnComplete.h"

#include "engine/GameObject.h"

void AnimationDestroyOnComplete::DestroySelf() {
    // An object already on its way out ignores a second destroy.
    engine::Object::Destroy(gameObject());
}

bool AnimationDestroyOnComplete::ReceiveMessage(std::string_view method, const engine::MessageArgument&) {
    if (method != "DestroySelf") return false;
    DestroySelf();
    return true;
}

void AnimationDestroyOnComplete::OnDestroy() {
    DestroySelf();
}
