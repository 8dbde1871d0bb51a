#pragma once
// Animation: plays named clips on its object, one at a time.
//
// Play(name) stops every other clip (rewinding it) and plays that one from its current time —
// from the start unless it is already playing. Clips advance in Update by the frame's scaled
// delta time × speed, and pose the object at once on Play. A Once clip holds its last pose
// and stops when it reaches its end; Loop, PingPong and ClampForever keep playing until stopped.
// Stop() leaves the pose where it is.
//
// Events: in Update, after posing, every event of a playing clip whose moment the frame's
// advance passed (an event at 0 on the first frame after Play) is called on this object's
// components, in time order (MessageReceiver::Send) — each loop of a looping clip again, both
// ways of a ping-pong, once for Once and ClampForever clips. An event no component answers
// logs one warning per clip and name.
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/render/AnimationClip.h"

namespace engine {

/// Playback of one clip on one Animation.
struct AnimationState {
    std::string name;
    AnimationClipPtr clip;
    /// Seconds since the clip started (keeps growing while looping).
    float time = 0;
    float speed = 1;
    /// Default: the clip's, then the Animation's, then Once.
    WrapMode wrapMode = WrapMode::Default;
    /// Playing.
    bool enabled = false;
    /// Playback time up to which events have been called; below 0 before the first frame.
    float eventsUpTo = -1;

    /// Seconds.
    float length() const { return clip ? clip->length() : 0.0f; }
    /// time / length (0 for an empty clip).
    float normalizedTime() const { return length() > 0 ? time / length() : 0.0f; }
};

class Animation : public Component {
public:
    /// The default clip: added as a state on first use; played by Play() and playAutomatically.
    AnimationClipPtr clip;
    bool playAutomatically = true;
    WrapMode wrapMode = WrapMode::Default;

    /// Adds a clip under `name` ("" = the clip's own name), replacing a state of that name.
    void AddClip(AnimationClipPtr clip, std::string name = {});
    void RemoveClip(std::string_view name);
    int GetClipCount() const { return static_cast<int>(states_.size()); }
    /// Null when no clip has that name. Valid until the clip is removed or replaced.
    AnimationState* GetState(std::string_view name);
    const AnimationState* GetState(std::string_view name) const;
    AnimationState* operator[](std::string_view name) { return GetState(name); }
    /// Seconds; 0 with a warning for an unknown name.
    float GetClipLength(std::string_view name) const;

    /// Plays the default clip; false when there is none.
    bool Play();
    /// False, with a warning, when no clip has that name.
    bool Play(std::string_view name);
    bool IsPlaying(std::string_view name) const;
    /// Any clip playing.
    bool isPlaying() const;
    void Stop();
    void Stop(std::string_view name);
    void Rewind();
    void Rewind(std::string_view name);
    /// Poses the object for the current time of every playing clip, now.
    void Sample();

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void AddDefaultClip();
    WrapMode EffectiveWrap(const AnimationState& s) const;
    /// Samples one state at its time; returns false when a Once clip has finished.
    bool Apply(AnimationState& s);
    /// Appends (playback time, event) for every event of `s` due in (s.eventsUpTo, s.time] — up to
    /// the clip's end when it has `finished`.
    void CollectDueEvents(const AnimationState& s, bool finished,
                          std::vector<std::pair<float, AnimationEvent>>& due) const;
    void Fire(const std::string& clipName, const AnimationEvent& event);

    std::vector<std::unique_ptr<AnimationState>> states_;
    /// (clip, function) pairs already reported as having no receiver.
    std::set<std::pair<std::string, std::string>> warnedEvents_;
};

}  // namespace engine
