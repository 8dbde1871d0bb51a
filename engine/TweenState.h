#pragma once
// TweenState: the record of one scheduled tween or delayed call, owned by TweenSystem.
// Internal to the tweening facility: game code goes through Tween and TweenDescr.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Color.h"
#include "engine/Ease.h"
#include "engine/Quaternion.h"
#include "engine/Vector3.h"

namespace engine {

class AlphaTarget;
class GameObject;
struct LifeToken;

enum class TweenKind : uint8_t {
    Move,
    MoveLocal,
    MoveX,
    MoveY,
    MoveLocalX,
    MoveLocalY,
    Scale,
    ScaleX,
    ScaleY,
    Rotate,
    RotateLocal,
    RotateAround,
    Alpha,
    ValueFloat,
    ValueVector3,
    ValueColor,
    DelayedCall,
};

/// Name of the kind for log lines, e.g. "MoveLocalX".
const char* ToString(TweenKind kind);
/// How many numbers the kind interpolates: 1, 3 (vectors, Euler angles), 4 (colours), 0 (calls).
int ValueCount(TweenKind kind);

enum class TweenLoop : uint8_t { Once, Clamp, PingPong };

struct TweenState {
    struct AlphaSlot {
        AlphaTarget* target = nullptr;
        std::shared_ptr<LifeToken> token;  // of the component that implements the target
        float from = 1;
    };

    uint64_t id = 0;
    TweenKind kind = TweenKind::DelayedCall;
    /// Null for an unbound delayed call. Only dereferenced while `token` says it lives.
    GameObject* target = nullptr;
    std::shared_ptr<LifeToken> token;

    // Timing, in seconds. Elapsed time is measured from the engine clock at creation.
    double createdTime = 0;
    double createdUnscaledTime = 0;
    float delay = 0;
    float duration = 0;
    bool ignoreTimeScale = false;
    EaseType ease = EaseType::Linear;
    TweenLoop loop = TweenLoop::Once;
    int loopCount = 0;  // with Clamp or PingPong: the number of loops, ≤ 0 forever

    // Values: `from` is read from the object when the tween starts unless `hasFrom`.
    float from[4] = {0, 0, 0, 0};
    float to[4] = {0, 0, 0, 0};
    bool hasFrom = false;
    Vector3 axis = Vector3::forward();                 // RotateAround, local space
    Quaternion baseRotation = Quaternion::identity();  // RotateAround: local rotation at start
    bool includeChildren = false;                      // Alpha
    std::vector<AlphaSlot> alphaTargets;               // Alpha, found at start

    std::function<void()> onStart;
    std::function<void(float)> onUpdate;
    std::function<void(Vector3)> onUpdateVector3;
    std::function<void(Color)> onUpdateColor;
    std::function<void()> onComplete;
    bool destroyOnComplete = false;

    bool started = false;
    /// Completed, cancelled or its owner gone: never runs again, removed at the next compaction.
    bool ended = false;
};

}  // namespace engine
