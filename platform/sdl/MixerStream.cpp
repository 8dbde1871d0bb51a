/*
 * Feeds pushed audio into the finished mix. Write resamples on the caller's thread and appends to
 * a queue; PostMix, on the audio thread, walks the registry and has each stream add its queued
 * samples. The registry mutex guards the list of streams, and each stream's own mutex guards its
 * queue and volume.
 */
#include "platform/sdl/MixerStream.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <vector>

namespace sdl {

namespace {
// Every open stream; the one post-mix hook walks them. Guarded by RegistryMutex.
std::mutex& RegistryMutex() {
    static std::mutex m;
    return m;
}
std::vector<MixerStream*>& Registry() {
    static std::vector<MixerStream*> streams;
    return streams;
}
}  // namespace

MixerStream::MixerStream(MixerPcm::Format device) : device_(device) {
    std::lock_guard lock(RegistryMutex());
    Registry().push_back(this);
    // Only the first stream installs the hook; later ones just join the list.
    if (Registry().size() == 1) Mix_SetPostMix(&MixerStream::PostMix, nullptr);
}

MixerStream::~MixerStream() {
    bool last = false;
    {
        // Erasing waits for a running PostMix, so the hook never touches a destroyed stream. The
        // lock must be dropped before Mix_SetPostMix: the hook takes it with the device locked,
        // and the two threads would block each other.
        std::lock_guard lock(RegistryMutex());
        std::erase(Registry(), this);
        last = Registry().empty();
    }
    // Mix_SetPostMix locks the device, so the hook is not running once it returns.
    if (last) Mix_SetPostMix(nullptr, nullptr);
}

void MixerStream::Write(const int16_t* frames, size_t count) {
    if (!frames || count == 0 || device_.rate <= 0 || device_.channels <= 0) return;
    // Input frames per device frame: 0.5 at 88200 Hz, 2 at 22050 Hz.
    const double step = static_cast<double>(engine::AudioStream::SAMPLE_RATE) / device_.rate;
    std::vector<int16_t> out;
    out.reserve(static_cast<size_t>(count / step + 2) * static_cast<size_t>(device_.channels));
    // Linear interpolation between the previous frame and the next, input frame by input frame.
    for (size_t i = 0; i < count; ++i) {
        const int16_t* next = frames + 2 * i;
        // At step 0.5 each input frame yields two outputs; at step 2 every second one yields none.
        // phase_ and last_ outlive the call, so consecutive blocks join without a seam.
        while (phase_ < 1.0) {
            int16_t lr[2];
            for (int c = 0; c < 2; ++c)
                lr[c] = static_cast<int16_t>(last_[c] + (next[c] - last_[c]) * phase_);
            if (device_.channels == 1) {
                out.push_back(static_cast<int16_t>((lr[0] + lr[1]) / 2));
            } else {
                // Channels beyond two repeat left and right in turn.
                for (int c = 0; c < device_.channels; ++c) out.push_back(lr[c % 2]);
            }
            phase_ += step;
        }
        phase_ -= 1.0;
        last_[0] = next[0];
        last_[1] = next[1];
    }
    // Locked only now, so the audio thread never waits for the resampling.
    std::lock_guard lock(mutex_);
    queue_.insert(queue_.end(), out.begin(), out.end());
    // Counted in whole frames, to keep channels aligned: 48000 Hz stereo allows 96000 samples.
    const size_t cap =
        static_cast<size_t>(MAX_QUEUED_SECONDS * device_.rate) * static_cast<size_t>(device_.channels);
    if (queue_.size() > cap)
        queue_.erase(queue_.begin(), queue_.begin() + static_cast<long>(queue_.size() - cap));
}

void MixerStream::SetVolume(float volume) {
    std::lock_guard lock(mutex_);
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}

size_t MixerStream::QueuedFrames() const {
    std::lock_guard lock(mutex_);
    return queue_.size() / static_cast<size_t>(std::max(1, device_.channels));
}

void MixerStream::MixInto(int16_t* out, size_t samples) {
    std::lock_guard lock(mutex_);
    // When the queue is short, the rest of the mix stays as it was.
    const size_t n = std::min(samples, queue_.size());
    for (size_t i = 0; i < n; ++i) {
        const int mixed = out[i] + static_cast<int>(queue_[i] * volume_);
        out[i] = static_cast<int16_t>(std::clamp(mixed, -32768, 32767));
    }
    queue_.erase(queue_.begin(), queue_.begin() + static_cast<long>(n));
}

void MixerStream::PostMix(void*, uint8_t* stream, int len) {
    std::lock_guard lock(RegistryMutex());
    // Reading the bytes as int16_t relies on the 16-bit format that MixerDevice::Open insists on.
    for (MixerStream* s : Registry())
        s->MixInto(reinterpret_cast<int16_t*>(stream), static_cast<size_t>(len) / sizeof(int16_t));
}

}  // namespace sdl
