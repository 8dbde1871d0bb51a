#pragma once
// Speech through espeak-ng, returned as float samples at AudioClip::SAMPLE_RATE (mono, -1..1).
//
// espeak-ng keeps one global engine and is not thread-safe, so every instance shares one
// process-wide lock and one engine, started on first use in synchronous mode. espeak's
// waveform generator carries a little state from one utterance to the next, so the same line
// can come out a few samples different depending on what was said before; the clip cache keeps
// what was rendered first, which is what makes speech stable from run to run.
//
// When espeak-ng cannot start (no voice data) or the instance is built without it, an error is
// logged once per instance and every line renders as a short soft tone of about the line's
// length, so the game goes on without a voice.
#include <atomic>
#include <string>
#include <vector>

#include "engine/audio/CueRecipe.h"

namespace engine {

class SpeechSynth {
public:
    struct Options {
        bool useEspeak = true;  ///< false renders the fallback tone only (machines without voices)
    };

    SpeechSynth() : SpeechSynth(Options{}) {}
    explicit SpeechSynth(Options options);

    /// Renders the recipe (voice, rate, pitch, volume, then trim, cut, edge fades, and loudness
    /// or normalize). Thread-safe.
    std::vector<float> Render(const SpeechRecipe& recipe);

    /// true when espeak-ng is in use (it started, and the instance was built to use it)
    bool Available();

    /// What makes the speech: "espeak-ng <version>", or "tone" for the fallback. Part of the clip
    /// cache key of spoken cues, so a machine that gains its voice (or a new espeak-ng) re-renders.
    std::string EngineId();

    /// The tone rendered in place of speech: soft, `seconds` long.
    static std::vector<float> FallbackTone(double seconds);

    /// The instance every clip library uses unless it is given another one.
    static SpeechSynth& Shared();

private:
    std::vector<float> Fallback(const SpeechRecipe& recipe);

    Options options_;
    std::atomic<bool> errorLogged_{false};
};

}  // namespace engine
