/*
 * Keeps one AnimationState per clip name and drives the enabled ones. Play enables a state and
 * poses the object at once; each Update then advances the state's time, has Apply fold it into the
 * clip and pose the object, and collects the events passed on the way. The state's time is
 * playback time that keeps growing across loops, and eventsUpTo marks how far along it events were
 * already called. Whatever sends time back to the start must reset both together.
 */
#include "engine/render/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Mathf.h"

namespace engine {

void Animation::Awake() {
    AddDefaultClip();
}

void Animation::OnEnable() {
    if (playAutomatically && clip) Play();
}

void Animation::AddDefaultClip() {
    // A state that already has the clip's name is kept, even if it holds another clip.
    if (clip && !GetState(clip->name())) AddClip(clip);
}

void Animation::AddClip(AnimationClipPtr c, std::string name) {
    if (!c) {
        Log::Warning("[Animation] AddClip was given no clip on '" + gameObject()->name() + "'");
        return;
    }
    if (name.empty()) name = c->name();
    auto s = std::make_unique<AnimationState>();
    s->name = name;
    s->clip = std::move(c);
    // Replacing installs a fresh state, so the old one's time, speed and wrap mode are lost,
    // playback under that name stops, and pointers from GetState to it dangle.
    for (auto& existing : states_)
        if (existing->name == name) {
            existing = std::move(s);
            return;
        }
    states_.push_back(std::move(s));
}

void Animation::RemoveClip(std::string_view name) {
    std::erase_if(states_, [&](const auto& s) { return s->name == name; });
}

AnimationState* Animation::GetState(std::string_view name) {
    for (auto& s : states_)
        if (s->name == name) return s.get();
    return nullptr;
}

const AnimationState* Animation::GetState(std::string_view name) const {
    for (auto& s : states_)
        if (s->name == name) return s.get();
    return nullptr;
}

float Animation::GetClipLength(std::string_view name) const {
    if (const AnimationState* s = GetState(name)) return s->length();
    // The default clip may not have become a state yet, so it is checked separately.
    if (clip && clip->name() == name) return clip->length();
    Log::Warning("[Animation] No clip named '" + std::string(name) + "' on '" + gameObject()->name() + "'");
    return 0;
}

bool Animation::Play() {
    AddDefaultClip();
    if (!clip) return false;
    return Play(clip->name());
}

bool Animation::Play(std::string_view name) {
    AddDefaultClip();
    AnimationState* target = GetState(name);
    if (!target) {
        Log::Warning("[Animation] The clip '" + std::string(name) + "' could not be played because '" +
                     gameObject()->name() + "' has no clip of that name");
        return false;
    }
    for (auto& s : states_)
        if (s.get() != target && s->enabled) {
            s->enabled = false;
            s->time = 0;
            s->eventsUpTo = -1;
        }
    // A clip that is already playing keeps its time, so repeated Play calls do not restart it.
    if (!target->enabled) {
        target->enabled = true;
        target->time = 0;
        target->eventsUpTo = -1;
    }
    // A Once clip of zero length is finished as soon as it is posed; it is switched off here, yet
    // Play still reports success.
    if (!Apply(*target)) target->enabled = false;
    return true;
}

bool Animation::IsPlaying(std::string_view name) const {
    const AnimationState* s = GetState(name);
    return s && s->enabled;
}

bool Animation::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->enabled; });
}

void Animation::Stop() {
    for (auto& s : states_) {
        s->enabled = false;
        s->time = 0;
        s->eventsUpTo = -1;
    }
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* s = GetState(name)) {
        s->enabled = false;
        s->time = 0;
        s->eventsUpTo = -1;
    }
}

void Animation::Rewind() {
    // Clips that are playing stay enabled. Setting eventsUpTo below 0 lets an event at time 0 be
    // called again.
    for (auto& s : states_) s->time = 0, s->eventsUpTo = -1;
}

void Animation::Rewind(std::string_view name) {
    if (AnimationState* s = GetState(name)) s->time = 0, s->eventsUpTo = -1;
}

// The result of Apply is ignored: sampling poses the object but neither stops a finished clip nor
// calls events.
void Animation::Sample() {
    for (auto& s : states_)
        if (s->enabled) Apply(*s);
}

WrapMode Animation::EffectiveWrap(const AnimationState& s) const {
    if (s.wrapMode != WrapMode::Default) return s.wrapMode;
    if (s.clip && s.clip->wrapMode() != WrapMode::Default) return s.clip->wrapMode();
    if (wrapMode != WrapMode::Default) return wrapMode;
    return WrapMode::Once;
}

// Folds a local copy of the time and leaves s.time untouched, as event collection needs the
// unfolded value. For a clip of 2 seconds at time 2.5, Loop samples 0.5 and PingPong, on its way
// back, samples 1.5.
bool Animation::Apply(AnimationState& s) {
    if (!s.clip) return false;
    float len = s.length();
    WrapMode mode = EffectiveWrap(s);
    float t = s.time;
    bool finished = false;
    // Without a length there is nothing to fold by; the start pose is used, and only Once counts
    // as finished.
    if (len <= 0) {
        t = 0;
        finished = mode == WrapMode::Once;
    } else {
        switch (mode) {
            case WrapMode::Loop:
                t = Mathf::Repeat(t, len);
                break;
            case WrapMode::PingPong:
                t = Mathf::PingPong(t, len);
                break;
            case WrapMode::ClampForever:
                t = Mathf::Clamp(t, 0, len);
                break;
            default:  // Once
                // The small tolerance lets a time that rounding left just short of the end finish
                // now instead of a frame later.
                finished = t >= len - 1e-6f;
                t = Mathf::Clamp(t, 0, len);
                break;
        }
    }
    s.clip->SampleAnimation(gameObject(), t);
    return !finished;
}

void Animation::CollectDueEvents(const AnimationState& s, bool finished,
                                 std::vector<std::pair<float, AnimationEvent>>& due) const {
    const float len = s.length();
    // A clip that has just played to its end has passed the events at its end too, whatever
    // rounding its time has.
    const float from = s.eventsUpTo, to = finished ? std::max(s.time, len) : s.time;
    // The range excludes `from` and includes `to`, so successive frames neither repeat nor skip an
    // event. A state that stands still or runs backwards has nothing new to call.
    if (!s.clip || s.clip->events().empty() || to <= from) return;
    const WrapMode mode = EffectiveWrap(s);
    const bool cycles = len > 0 && (mode == WrapMode::Loop || mode == WrapMode::PingPong);
    if (!cycles) {
        // Once and ClampForever call each event once, when playback passes it.
        for (const AnimationEvent& e : s.clip->events())
            if (e.time > from && e.time <= to) due.emplace_back(e.time, e);
        return;
    }
    // A huge step over a tiny clip calls each event a bounded number of times.
    constexpr long MAX_CYCLES = 64;
    // Cycle k starts at k × len on the playback clock, and odd PingPong cycles run from the end
    // back. With len 2, a step from 3.5 to 4.5 covers cycles 1 and 2: an event at 0.25 is due in
    // PingPong at 2 + 1.75 = 3.75 and at 4.25, but in Loop only at 4.25.
    const long first = std::max(0L, static_cast<long>(std::floor(std::max(from, 0.0f) / len)));
    const long last = std::min(first + MAX_CYCLES, static_cast<long>(std::floor(to / len)));
    for (long k = first; k <= last; ++k) {
        const bool backwards = mode == WrapMode::PingPong && k % 2 == 1;
        for (const AnimationEvent& e : s.clip->events()) {
            const float at = static_cast<float>(k) * len + (backwards ? len - e.time : e.time);
            if (at > from && at <= to) due.emplace_back(at, e);
        }
    }
    // Backward cycles add their events in reverse order of time, so sorting is needed; being
    // stable, it keeps clip order for equal moments.
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
}

void Animation::Fire(const std::string& clipName, const AnimationEvent& event) {
    if (MessageReceiver::Send(gameObject(), event.functionName, event.argument) > 0) return;
    // The insertion succeeds only for a pair not seen before, which limits the warning to one.
    if (!warnedEvents_.emplace(clipName, event.functionName).second) return;
    Log::Warning("[Animation] The clip '" + clipName + "' calls '" + event.functionName +
                 "', which no component of '" + gameObject()->name() + "' has");
}

void Animation::Update() {
    float dt = Engine::Current().deltaTime();
    // Events are called after every clip has moved: a receiver may play, stop or destroy.
    std::vector<std::pair<std::string, AnimationEvent>> calls;
    for (size_t i = 0; i < states_.size(); ++i) {
        AnimationState& s = *states_[i];
        if (!s.enabled) continue;
        s.time += dt * s.speed;
        const bool playing = Apply(s);
        std::vector<std::pair<float, AnimationEvent>> due;
        CollectDueEvents(s, !playing, due);
        // Never lowered here, so with a negative speed the ground covered again later does not
        // call its events twice.
        s.eventsUpTo = std::max(s.eventsUpTo, s.time);
        // Name and event are copies, so a handler that removes or replaces a clip does not
        // invalidate the remaining calls.
        for (auto& [at, e] : due) calls.emplace_back(s.name, std::move(e));
        // Reset only after the events were collected, since that step reads the final time.
        if (!playing) {
            s.enabled = false;
            s.time = 0;
            s.eventsUpTo = -1;
        }
    }
    for (const auto& [clipName, event] : calls) {
        // Checked before each call, because the previous handler may have destroyed this
        // component; the remaining events are then dropped.
        if (!IsAlive()) return;
        Fire(clipName, event);
    }
}

}  // namespace engine
