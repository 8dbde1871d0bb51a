/*
 * Renders a mono clip into device frames ahead of playback. FramesFor fixes the length of the
 * result, and Render then fills exactly that many frames by copying, sinc conversion or linear
 * interpolation, repeating each sample across the device's channels.
 */
#include "platform/sdl/MixerPcm.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Resampler.h"

namespace sdl {

namespace {

constexpr double SOURCE_RATE = engine::AudioClip::SAMPLE_RATE;

/// Clip frames read per device frame.
double Step(float pitch, int rate) {
    return static_cast<double>(pitch) * SOURCE_RATE / rate;
}

int16_t ToSample(double v) {
    // Interpolation stays inside the clip's range, the sinc filter may ring a little past it.
    return static_cast<int16_t>(std::lround(std::clamp(v, -32768.0, 32767.0)));
}

}  // namespace

std::size_t MixerPcm::FramesFor(std::size_t frames, float pitch, int rate) {
    // Written as a negation so that a NaN pitch is refused as well.
    if (frames == 0 || !(pitch > 0) || rate <= 0) return 0;
    const double step = Step(pitch, rate);
    // The small allowance keeps an exact ratio (1000 frames at pitch 2 = 500) from rounding down.
    const double exact = static_cast<double>(frames) / step;
    // At 48000 Hz the cap is 5,760,000 frames.
    const double cap = MAX_SECONDS * rate;
    return static_cast<std::size_t>(std::floor(std::min(exact, cap) + 1e-9));
}

std::vector<int16_t> MixerPcm::Render(const std::vector<int16_t>& mono, float pitch, Format device) {
    const std::size_t frames = FramesFor(mono.size(), pitch, device.rate);
    if (frames == 0 || device.channels <= 0) return {};
    const auto channels = static_cast<std::size_t>(device.channels);
    std::vector<int16_t> out(frames * channels);
    auto put = [&](std::size_t frame, int16_t sample) {
        std::fill_n(out.begin() + static_cast<std::ptrdiff_t>(frame * channels), channels, sample);
    };

    const double step = Step(pitch, device.rate);
    // Also true when pitch and rate cancel out, such as pitch 2 at 88200 Hz. The frame count then
    // equals the clip's, so mono[i] stays in range.
    if (step == 1.0) {
        for (std::size_t i = 0; i < frames; ++i) put(i, mono[i]);
    } else if (pitch == 1.0f) {
        std::vector<float> in(mono.size());
        std::transform(mono.begin(), mono.end(), in.begin(), [](int16_t s) { return s / 32768.0f; });
        std::vector<float> converted =
            engine::Resampler::Convert(in, engine::AudioClip::SAMPLE_RATE, device.rate);
        // The converter's length may differ from ours; a shortfall is filled with silence and a
        // surplus ignored.
        for (std::size_t i = 0; i < frames; ++i)
            put(i, i < converted.size() ? ToSample(converted[i] * 32768.0) : int16_t{0});
    } else {
        // Cannot wrap below zero, since an empty clip has already returned.
        const std::size_t last = mono.size() - 1;
        for (std::size_t i = 0; i < frames; ++i) {
            // With a step of 1.5, frame 3 reads position 4.5, halfway between samples 4 and 5.
            // Past the end, the last sample repeats.
            const double pos = static_cast<double>(i) * step;
            const std::size_t i0 = std::min(static_cast<std::size_t>(pos), last);
            const std::size_t i1 = std::min(i0 + 1, last);
            const double frac = pos - static_cast<double>(i0);
            put(i, ToSample(mono[i0] + (mono[i1] - mono[i0]) * frac));
        }
    }
    return out;
}

}  // namespace sdl
