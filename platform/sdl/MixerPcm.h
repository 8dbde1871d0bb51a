#pragma once
// MixerPcm: turns a clip's mono 16-bit PCM (AudioClip::SAMPLE_RATE) into the interleaved 16-bit
// frames the opened device plays, at a playback pitch. Pure functions; any thread.
//
// - Pitch 1 at the clip's own rate copies the samples unchanged (no resampling).
// - Pitch 1 at another device rate converts with engine::Resampler (windowed sinc).
// - Any other pitch resamples linearly: pitch p at device rate R reads p × SAMPLE_RATE / R clip
//   frames per device frame, so the result lasts the clip's length / p.
// - Each device channel gets the same (mono) sample.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace sdl {

class MixerPcm {
public:
    /// What the device was opened with.
    struct Format {
        int rate = engine::AudioClip::SAMPLE_RATE;  ///< frames per second
        int channels = 2;                           ///< interleaved samples per frame
    };

    /// Longest result, in seconds: a pitch near 0 would otherwise ask for unbounded memory. The
    /// cue's timing is not affected; only its sound stops there.
    static constexpr double MAX_SECONDS = 120.0;

    /// Device frames a clip of `frames` makes at `pitch` (> 0) on a device of `rate` Hz.
    static std::size_t FramesFor(std::size_t frames, float pitch, int rate);
    /// The samples for the device, interleaved (FramesFor(...) × channels of them). Empty for an
    /// empty clip, a pitch that is not above 0 or a format that is not positive.
    static std::vector<int16_t> Render(const std::vector<int16_t>& mono, float pitch, Format device);
};

}  // namespace sdl
