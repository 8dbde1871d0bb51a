#pragma once
// AnimationClip: a named, timed motion. A clip may be only a length (something to wait for), or
// carry curves: keyframed local position, rotation (Euler degrees, blended per axis) or scale of
// the animated object ("" path) or of a named descendant ("Body/ArmL", as Transform::Find), and
// events: methods called by name on the animated object at moments of the clip (AnimationEvent).
// Clips are shared, read-only data once made; every Animation keeps its own playback state.
#include <memory>
#include <string>
#include <vector>

#include "engine/Vector3.h"
#include "engine/render/AnimationEvent.h"

namespace engine {

class GameObject;

enum class WrapMode {
    /// The Animation's own wrap mode (for a clip); Once when both say Default.
    Default,
    /// Plays to the end, holds the last pose and stops.
    Once,
    Loop,
    /// Forwards, backwards, forwards...
    PingPong,
    /// Plays to the end and holds the last pose while staying "playing".
    ClampForever,
};

enum class AnimationProperty { LocalPosition, LocalEulerAngles, LocalScale };

/// How values move from one key to the next.
enum class KeyInterpolation { Linear, EaseIn, EaseOut, EaseInOut, Constant };

struct Keyframe {
    float time = 0;  // seconds from the clip's start
    Vector3 value;
};

struct AnimationCurve {
    std::string path;  // "" = the animated object itself
    AnimationProperty property = AnimationProperty::LocalPosition;
    std::vector<Keyframe> keys;  // by increasing time
    KeyInterpolation interpolation = KeyInterpolation::Linear;

    /// Holds the first value before the first key and the last after the last; zero when empty.
    Vector3 Evaluate(float time) const;
};

class AnimationClip {
public:
    AnimationClip() = default;
    /// `length` in seconds; 0 takes the time of the last key.
    AnimationClip(std::string name, float length, std::vector<AnimationCurve> curves = {},
                  WrapMode wrapMode = WrapMode::Default);

    const std::string& name() const { return name_; }
    /// Seconds.
    float length() const { return length_; }
    WrapMode wrapMode() const { return wrapMode_; }
    const std::vector<AnimationCurve>& curves() const { return curves_; }
    /// By increasing time (events of equal time in the order they were added).
    const std::vector<AnimationEvent>& events() const { return events_; }

    /// Adds an event while the clip is being made (before it is shared). Its time is clamped to
    /// 0..length.
    void AddEvent(AnimationEvent event);

    /// Poses `root` (and its named descendants) as at `time` seconds into the clip. Paths that
    /// do not resolve are skipped.
    void SampleAnimation(GameObject* root, float time) const;

private:
    std::string name_;
    float length_ = 0;
    WrapMode wrapMode_ = WrapMode::Default;
    std::vector<AnimationCurve> curves_;
    std::vector<AnimationEvent> events_;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace engine
