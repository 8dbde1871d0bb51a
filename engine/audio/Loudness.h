#pragma once
// How loud a clip sounds, by the broadcast loudness measure: the signal is K-weighted (a high
// shelf of about +4 dB above 2 kHz, where the ear is most sensitive, and a high-pass under
// 40 Hz), its mean square is taken over blocks of 400 ms that overlap by 75 %, blocks under
// -70 LUFS are dropped, then blocks more than 10 LU under the mean of the rest, and the mean of
// what is left is the loudness in LUFS (loudness units relative to full scale; a full-scale
// 1 kHz sine measures -3 LUFS).
//
// Gating leaves out the pauses of a line, so a short letter sound and a long sentence that
// sound equally loud while they are heard measure alike. A clip shorter than one block (most
// letter sounds) is measured as one block of its own length: the trimmed clip is all sound.
// Where the 100 ms steps stop short of the end, one more block ends with the clip, so no part of
// a short clip is left out.
//
// Pure functions; thread-safe.
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class Loudness {
public:
    /// What silence (and anything under the absolute gate) measures, LUFS.
    static constexpr double SILENCE = -70;
    /// Block length and step of the gated measure, seconds.
    static constexpr double BLOCK_SECONDS = 0.4;
    static constexpr double STEP_SECONDS = 0.1;

    /// Loudness of mono samples (-1..1) at `sampleRate`, LUFS; SILENCE when nothing is heard.
    static double Measure(const std::vector<float>& samples, int sampleRate = AudioClip::SAMPLE_RATE);
    static double Measure(const AudioClip& clip);

    /// The K-weighted signal (both filter stages), same length and rate.
    static std::vector<double> KWeighted(const std::vector<float>& samples, int sampleRate);
};

}  // namespace engine
