/*
 * Stores a clip's samples and scans them for their peak.
 */
#include "engine/audio/AudioClip.h"

#include <cstdlib>

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<int16_t> samples)
    : name_(std::move(name)), samples_(std::move(samples)) {}

double AudioClip::Peak() const {
    int peak = 0;
    for (int16_t s : samples_) {
        // Widening first lets -32768 become 32768, a peak of 1.0.
        int a = std::abs(static_cast<int>(s));
        if (a > peak) peak = a;
    }
    return peak / 32768.0;
}

}  // namespace engine
