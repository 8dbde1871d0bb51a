#pragma once
// MixerStream: a pushed sound track (a video's) on the open mixer, added to the mix after the
// channels (SDL_mixer's post-mix hook) so that it needs no channel of its own.
//
// Write converts 44100 Hz stereo to the device's rate and channels (linear interpolation) and
// queues it; the device's thread takes what is queued and plays silence when it runs dry. At
// most MAX_QUEUED_SECONDS stay queued: a producer that runs ahead loses its oldest samples
// rather than drifting further from its picture. Main thread for everything but the hook.
#include <cstdint>
#include <deque>
#include <mutex>

#include "engine/AudioManager.h"
#include "platform/sdl/MixerPcm.h"

namespace sdl {

class MixerStream final : public engine::AudioStreamSink {
public:
    static constexpr double MAX_QUEUED_SECONDS = 1.0;

    /// The device must be open for the stream's whole life (SdlAudio detaches streams first).
    explicit MixerStream(MixerPcm::Format device);
    ~MixerStream() override;

    void Write(const int16_t* frames, size_t count) override;
    void SetVolume(float volume) override;

    /// Device frames waiting to be played.
    size_t QueuedFrames() const;

private:
    static void PostMix(void* udata, uint8_t* stream, int len);
    void MixInto(int16_t* out, size_t samples);

    MixerPcm::Format device_;
    mutable std::mutex mutex_;
    std::deque<int16_t> queue_;  // interleaved device samples
    float volume_ = 1;
    double phase_ = 0;          // position between the last two input frames, for resampling
    int16_t last_[2] = {0, 0};  // the previous input frame
};

}  // namespace sdl
