/*
 * Holds keyframe curves and timed events, and poses an object tree for a given clip time. The
 * constructor sorts each curve's keys, which Evaluate relies on to find the pair around a time;
 * Shape then bends the progress between them. SampleAnimation writes each curve's value to the
 * transform its path names. It does no wrapping, so the caller folds the time first.
 */
#include "engine/render/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/Transform.h"

namespace engine {

namespace {
// Halfway, at t = 0.5, EaseIn gives about 0.29, EaseOut about 0.71 and EaseInOut 0.5. Constant
// stays at 0, holding the earlier key until the next is reached.
float Shape(KeyInterpolation kind, float t) {
    switch (kind) {
        case KeyInterpolation::Linear:
            return t;
        case KeyInterpolation::EaseIn:
            return 1 - std::cos(t * Mathf::PI * 0.5f);
        case KeyInterpolation::EaseOut:
            return std::sin(t * Mathf::PI * 0.5f);
        case KeyInterpolation::EaseInOut:
            return -(std::cos(Mathf::PI * t) - 1) * 0.5f;
        case KeyInterpolation::Constant:
            return 0;
    }
    return t;
}
}  // namespace

Vector3 AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return {};
    if (time <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        const Keyframe& a = keys[i - 1];
        const Keyframe& b = keys[i];
        // The strict comparison makes a key's own time belong to what follows it. With keys at 0,
        // 1 and 1, time 1 gives the last key's value, so equal times make a jump.
        if (time < b.time) {
            float span = b.time - a.time;
            float t = span > 0 ? Mathf::Clamp01((time - a.time) / span) : 1.0f;
            return Vector3::Lerp(a.value, b.value, Shape(interpolation, t));
        }
    }
    return keys.back().value;
}

AnimationClip::AnimationClip(std::string name, float length, std::vector<AnimationCurve> curves,
                             WrapMode wrapMode)
    : name_(std::move(name)),
      length_(std::max(0.0f, length)),
      wrapMode_(wrapMode),
      curves_(std::move(curves)) {
    for (auto& c : curves_)
        std::stable_sort(c.keys.begin(), c.keys.end(),
                         [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    // A zero or negative length is replaced by the latest key time: curves ending at 0.8 and 1.5
    // give 1.5.
    if (length_ == 0)
        for (auto& c : curves_)
            if (!c.keys.empty()) length_ = std::max(length_, c.keys.back().time);
}

void AnimationClip::AddEvent(AnimationEvent event) {
    // Clamping keeps the event within the part that playback reaches, against the length known
    // now. Inserting after equal times preserves the order of addition.
    event.time = std::clamp(event.time, 0.0f, length_);
    auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(at, std::move(event));
}

void AnimationClip::SampleAnimation(GameObject* root, float time) const {
    if (!root || !root->IsAlive()) return;
    for (const auto& c : curves_) {
        Transform* t = c.path.empty() ? root->transform() : root->transform()->Find(c.path);
        // A path that finds no object skips just its own curve; the others still apply.
        if (!t || c.keys.empty()) continue;
        Vector3 v = c.Evaluate(time);
        switch (c.property) {
            case AnimationProperty::LocalPosition:
                t->SetLocalPosition(v);
                break;
            case AnimationProperty::LocalEulerAngles:
                t->SetLocalEulerAngles(v);
                break;
            case AnimationProperty::LocalScale:
                t->SetLocalScale(v);
                break;
        }
    }
}

}  // namespace engine
