#pragma once
// The small synthesiser behind effects and tunes. Deterministic: a recipe renders the same
// samples every time (noise comes from seeded generators, never from the shared Random).
// Every clip passes through a look-ahead limiter and a soft ceiling, so no sample exceeds
// PEAK_CEILING of full scale whatever the gains in the recipe add up to.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/CueRecipe.h"

namespace engine {

class SpeechSynth;

/// Bumped whenever a change to the synthesiser or the speech pipeline changes the sound of an
/// unchanged recipe, so cached clips from older builds are rendered again.
inline constexpr int SYNTH_VERSION = 1;

class Synth {
public:
    static constexpr double PEAK_CEILING = 0.95;  ///< fraction of full scale

    /// `speech` renders speech recipes and spoken segments of tunes; it must outlive the synth.
    explicit Synth(SpeechSynth& speech) : speech_(speech) {}

    /// Renders any recipe into a finished clip named `name`. Thread-safe.
    AudioClip Render(const CueRecipe& recipe, std::string name) const;

    /// Unlimited float mixes (-1..1 nominal) at AudioClip::SAMPLE_RATE.
    static std::vector<float> RenderEffect(const EffectRecipe& recipe);
    std::vector<float> RenderSequence(const SequenceRecipe& recipe) const;

    /// Limits and quantises a mix to 16-bit samples, peak at most PEAK_CEILING.
    static std::vector<int16_t> Finish(std::vector<float> mix);

    /// The named effects: "pop", "whoosh", "chime", "boop", "sparkle", "click". Each is at most
    /// 0.4 s long with a soft attack. nullopt for any other name.
    static std::optional<EffectRecipe> Preset(std::string_view name);
    static std::vector<std::string> PresetNames();

private:
    SpeechSynth& speech_;
};

}  // namespace engine
