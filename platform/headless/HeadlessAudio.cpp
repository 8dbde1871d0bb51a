/*
 * Simulates playback by bookkeeping alone. StartVoice works out when a cue would end and stores a
 * voice, StopVoice removes it, and DeliverFinished reports the voices whose end has come. A play
 * observer added in the constructor fills the history.
 */
#include "platform/headless/HeadlessAudio.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Engine.h"

namespace headless {

HeadlessAudio::HeadlessAudio(LengthOf lengthOf, HasCueFn hasCue)
    : lengthOf_(std::move(lengthOf)), hasCue_(std::move(hasCue)) {
    AddPlayObserver([this](const engine::CueEvent& e) { history_.push_back(e); });
}

HeadlessAudio::~HeadlessAudio() = default;

bool HeadlessAudio::HasCue(const std::string& cue) const {
    return !hasCue_ || hasCue_(cue);
}

double HeadlessAudio::CueLength(const std::string& cue) const {
    // An unknown cue lasts 0 s, so its voice is due as soon as its delay has passed.
    if (!lengthOf_ || !HasCue(cue)) return 0;
    double length = lengthOf_(cue);
    return std::isfinite(length) && length > 0 ? length : 0;
}

std::vector<std::string> HeadlessAudio::SoundGroupCues(const std::string& group) const {
    return groups_ ? groups_(group) : std::vector<std::string>{};
}

bool HeadlessAudio::StartVoice(const std::shared_ptr<engine::SoundHandle>& handle,
                               const engine::PlayOptions& options) {
    Voice v;
    v.handle = handle;
    // The plain address lets StopVoice find the voice without locking the weak pointer.
    v.key = handle.get();
    // Pitch shortens the clip but not the delay: a 2 s clip at pitch 2 with a 0.5 s delay ends 1.5
    // s from now.
    v.end = Now() + options.delay + CueLength(handle->cueName()) / options.pitch;
    v.order = nextOrder_++;
    voices_.push_back(std::move(v));
    return true;
}

void HeadlessAudio::StopVoice(engine::SoundHandle& handle) {
    std::erase_if(voices_, [&](const Voice& v) { return v.key == &handle; });
}

void HeadlessAudio::DeliverFinished() {
    // Collect first: finished handlers may start or stop cues. Those started now end in a later
    // frame at the earliest, since the end must lie before this frame's Audio stage.
    const double now = Now() + engine::TIME_EPSILON;
    std::vector<Voice> due;
    for (const Voice& v : voices_)
        if (v.end <= now) due.push_back(v);
    if (due.empty()) return;
    // Removed before any handler runs, so handlers can change voices_ freely while the loop below
    // walks the separate list.
    std::erase_if(voices_, [&](const Voice& v) { return v.end <= now; });
    // Reports in order of end time, not of starting; cues that end together keep the order they
    // started in.
    std::stable_sort(due.begin(), due.end(), [](const Voice& a, const Voice& b) {
        return a.end != b.end ? a.end < b.end : a.order < b.order;
    });
    for (const Voice& v : due)
        if (auto handle = v.handle.lock()) FinishVoice(*handle);  // skips ones stopped meanwhile
}

}  // namespace headless
