#pragma once
// A rendered sound: mono, signed 16-bit PCM at 44100 frames per second. Immutable once handed
// out by the clip library (shared as std::shared_ptr<const AudioClip>), so any thread may read it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    static constexpr int SAMPLE_RATE = 44100;  ///< frames per second
    static constexpr int CHANNELS = 1;         ///< mono: one sample per frame
    static constexpr int BITS_PER_SAMPLE = 16;
    /// The longest clip the game makes, seconds: the cue table refuses recipes beyond it and the
    /// speech engine stops there, so no recipe can ask for unbounded memory.
    static constexpr double MAX_SECONDS = 60;

    AudioClip() = default;
    AudioClip(std::string name, std::vector<int16_t> samples);

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    const std::vector<int16_t>& Samples() const { return samples_; }
    std::size_t Frames() const { return samples_.size() / CHANNELS; }
    /// seconds, exactly Frames() / SAMPLE_RATE
    double Length() const { return static_cast<double>(Frames()) / SAMPLE_RATE; }
    /// bytes of PCM data held (what the clip costs in memory, excluding the name)
    std::size_t ByteSize() const { return samples_.size() * sizeof(int16_t); }
    /// largest absolute sample as a fraction of full scale (0..1)
    double Peak() const;

private:
    std::string name_;
    std::vector<int16_t> samples_;
};

}  // namespace engine
