#pragma once
// The small synthesiser behind effects and tunes. Deterministic: a recipe renders the same
// samples every time (noise comes from seeded generators, never from the shared Random).
// Every clip passes through a look-ahead limiter and a soft ceiling, so no sample exceeds
// PEAK_CEILING of full scale whatever the gains in the recipe add up to, and fades in and out
// over EDGE_FADE, so no clip starts or ends with a click. Speech is the clearest sound of the
// game: no effect is louder than EFFECT_LOUDNESS_MAX, 6 dB under the speech (SPEECH_LOUDNESS),
// and the music of a tune no louder than MUSIC_LOUDNESS_MAX, 4 dB under it (before it is dipped
// under the tune's own lines).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/CueRecipe.h"
#include "engine/audio/Limiter.h"

namespace engine {

class SpeechSynth;

/// Bumped whenever a change to the synthesiser or the speech pipeline changes the sound of an
/// unchanged recipe, so cached clips from older builds are rendered again.
inline constexpr int SYNTH_VERSION = 2;

class Synth {
public:
    static constexpr double PEAK_CEILING = Limiter::CEILING;  ///< fraction of full scale
    /// LUFS no effect goes over (a louder recipe is turned down to it)
    static constexpr double EFFECT_LOUDNESS_MAX = SPEECH_LOUDNESS - 6;
    /// LUFS no tune's music goes over, measured without its lines
    static constexpr double MUSIC_LOUDNESS_MAX = SPEECH_LOUDNESS - 4;
    /// seconds of the raised-cosine fade at each end of every clip
    static constexpr double EDGE_FADE = 0.004;

    /// `speech` renders speech recipes and spoken segments of tunes; it must outlive the synth.
    explicit Synth(SpeechSynth& speech) : speech_(speech) {}

    /// Renders any recipe into a finished clip named `name`. Thread-safe.
    AudioClip Render(const CueRecipe& recipe, std::string name) const;

    /// Unlimited float mixes (-1..1 nominal) at AudioClip::SAMPLE_RATE.
    static std::vector<float> RenderEffect(const EffectRecipe& recipe);
    std::vector<float> RenderSequence(const SequenceRecipe& recipe) const;

    /// Limits, fades the edges (FadeEdges) and quantises a mix to 16-bit samples, peak at most
    /// PEAK_CEILING.
    static std::vector<int16_t> Finish(std::vector<float> mix);
    /// The mix turned down to `most` LUFS when it is louder; unchanged otherwise.
    static std::vector<float> CapLoudness(std::vector<float> mix, double most);
    /// Raised-cosine fades over the first and last `seconds` (half the clip each when it is
    /// shorter than two fades).
    static void FadeEdges(std::vector<float>& mix, double seconds = EDGE_FADE);

    /// The named effects: "pop", "whoosh", "chime", "boop", "sparkle", "click". Each is at most
    /// 0.4 s long with a soft attack. nullopt for any other name.
    static std::optional<EffectRecipe> Preset(std::string_view name);
    static std::vector<std::string> PresetNames();

private:
    SpeechSynth& speech_;
};

}  // namespace engine
