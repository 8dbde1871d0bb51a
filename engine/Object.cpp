/*
 * Gives each object a shared life token and a number from an atomic counter, and hands destruction
 * to the current engine.
 */
#include "engine/Object.h"

#include <atomic>

#include "engine/Engine.h"

namespace engine {

namespace {
std::atomic<uint64_t> nextInstanceId{1};
}

Object::Object() : token_(std::make_shared<LifeToken>()), id_(nextInstanceId++) {}

Object::~Object() {
    token_->alive = false;
}

void Object::Destroy(Object* object, float delaySeconds) {
    // Dead objects, and calls without a current engine, are ignored.
    if (!object || !object->IsAlive() || !Engine::HasCurrent()) return;
    Engine::Current().MarkForDestroy(object, delaySeconds);
}

void Object::DestroyImmediate(Object* object) {
    if (!object || !object->IsAlive() || !Engine::HasCurrent()) return;
    Engine::Current().DestroyNow(object);
}

}  // namespace engine
