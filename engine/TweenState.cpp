/*
 * Gives two facts about each tween kind: a name for log messages and how many floats its start and
 * end values take. Both are plain switches without state, and a new kind needs a look at each of
 * them.
 */
#include "engine/TweenState.h"

namespace engine {

const char* ToString(TweenKind kind) {
    switch (kind) {
        case TweenKind::Move:
            return "Move";
        case TweenKind::MoveLocal:
            return "MoveLocal";
        case TweenKind::MoveX:
            return "MoveX";
        case TweenKind::MoveY:
            return "MoveY";
        case TweenKind::MoveLocalX:
            return "MoveLocalX";
        case TweenKind::MoveLocalY:
            return "MoveLocalY";
        case TweenKind::Scale:
            return "Scale";
        case TweenKind::ScaleX:
            return "ScaleX";
        case TweenKind::ScaleY:
            return "ScaleY";
        case TweenKind::Rotate:
            return "Rotate";
        case TweenKind::RotateLocal:
            return "RotateLocal";
        case TweenKind::RotateAround:
            return "RotateAround";
        case TweenKind::Alpha:
            return "Alpha";
        // The Value kinds are named after the call that makes them, so a warning reads like the
        // user's code.
        case TweenKind::ValueFloat:
            return "Value";
        case TweenKind::ValueVector3:
            return "Value(Vector3)";
        case TweenKind::ValueColor:
            return "Value(Color)";
        case TweenKind::DelayedCall:
            return "DelayedCall";
    }
    // Reached only by a value that matches no case; the result is still a valid string.
    return "Tween";
}

// SetFrom compares its number of values with this result, so it must equal the number of end
// values the kind is scheduled with.
int ValueCount(TweenKind kind) {
    switch (kind) {
        case TweenKind::Move:
        case TweenKind::MoveLocal:
        case TweenKind::Scale:
        case TweenKind::Rotate:
        case TweenKind::RotateLocal:
        case TweenKind::ValueVector3:
            return 3;
        case TweenKind::ValueColor:
            return 4;
        case TweenKind::DelayedCall:
            return 0;
        // Covers the one-number kinds, including RotateAround, whose value is its angle alone. A
        // new vector or colour kind left out above would silently count as 1 and refuse its proper
        // SetFrom.
        default:
            return 1;
    }
}

}  // namespace engine
