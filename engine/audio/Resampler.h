#pragma once
// Sample-rate conversion for mono float audio by a windowed-sinc (Blackman, 32 taps) filter
// whose cutoff sits just under the lower of the two Nyquist frequencies, so upsampling adds no
// mirror images and downsampling does not alias. Deterministic; thread-safe.
#include <vector>

namespace engine {

class Resampler {
public:
    /// `in` at fromRate Hz, returned at toRate Hz (length scaled by toRate / fromRate, rounded
    /// down). Empty for a rate that is not positive.
    static std::vector<float> Convert(const std::vector<float>& in, int fromRate, int toRate);
};

}  // namespace engine
