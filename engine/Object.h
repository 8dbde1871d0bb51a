#pragma once
// Base of everything that lives in a scene and can be destroyed: GameObject and Component.
//
// Liveness is carried by a shared LifeToken. A Ref<T> keeps the token, so it answers null once
// the object is destroyed, even though the memory is reclaimed later at the end-of-frame flush.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

struct LifeToken {
    bool alive = true;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// False once the object has been destroyed (immediately or at the end-of-frame flush).
    bool IsAlive() const { return token_->alive; }
    const std::shared_ptr<LifeToken>& lifeToken() const { return token_; }
    /// Unique for the whole run; never reused.
    uint64_t GetInstanceID() const { return id_; }

    /// Destroys the object (a GameObject with its children and components, or one component)
    /// at the end of the frame, or `delaySeconds` later. Null is ignored.
    static void Destroy(Object* object, float delaySeconds = 0.0f);
    /// Destroys at once: OnDisable/OnDestroy run now and every Ref answers null now. The memory
    /// itself is released at the end-of-frame flush, so a component may destroy itself.
    static void DestroyImmediate(Object* object);

protected:
    void MarkDead() { token_->alive = false; }

private:
    std::shared_ptr<LifeToken> token_;
    uint64_t id_;
};

}  // namespace engine
