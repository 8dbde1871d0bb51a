#include "engine/audio/SpeechSynth.h"

#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>

#include "engine/JsonReader.h"
#include "engine/Log.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Limiter.h"
#include "engine/audio/Loudness.h"
#include "engine/audio/Resampler.h"

namespace engine {

namespace {

constexpr double PI = 3.14159265358979323846;

// The one espeak engine of the process and the lock every call to it takes.
struct Espeak {
    std::mutex mutex;
    bool tried = false;
    int sampleRate = 0;  // espeak's output rate; 0 when it could not start
};

Espeak& Engine() {
    static Espeak engine;
    return engine;
}

// What one utterance collects: samples at espeak's rate, up to `limit` of them.
struct Collected {
    std::vector<short> samples;
    std::size_t limit = 0;
};

int Collect(short* wav, int count, espeak_EVENT* events) {
    if (wav && count > 0 && events) {
        auto* out = static_cast<Collected*>(events->user_data);
        if (out) {
            const std::size_t room = out->limit - std::min(out->limit, out->samples.size());
            out->samples.insert(out->samples.end(), wav,
                                wav + std::min<std::size_t>(room, static_cast<std::size_t>(count)));
            if (out->samples.size() >= out->limit) return 1;  // a clip is never longer: stop here
        }
    }
    return 0;  // go on synthesising
}

// Starts espeak once; call with the engine's mutex held. Returns its sample rate, 0 on failure.
int StartLocked(Espeak& e) {
    if (!e.tried) {
        e.tried = true;
        int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
        if (rate > 0) {
            espeak_SetSynthCallback(Collect);
            e.sampleRate = rate;
        }
    }
    return e.sampleRate;
}

float PeakOf(const std::vector<float>& s) {
    float peak = 0;
    for (float v : s) peak = std::max(peak, std::abs(v));
    return peak;
}

// Edges of a line. A clip starts LEAD before its first audible sample (silence is added when
// espeak begins at once, as it does on vowels and nasals) and fades in over FADE_IN from its
// first sample, so its first milliseconds are quiet and the sound rises over about 3 ms instead
// of jumping: no onset click. It ends with a raised-cosine fade of FADE_OUT.
constexpr double LEAD = 0.003;
constexpr double FADE_IN = 0.006;
constexpr double FADE_OUT = 0.005;
// Trimmed lines keep this much of espeak's own fall-off after their last audible sample.
constexpr double TAIL = 0.005;

std::size_t Frames(double seconds) {
    return static_cast<std::size_t>(seconds * AudioClip::SAMPLE_RATE);
}

// Rises from 0 to 1 as x goes 0..1, smoothly at both ends.
float RaisedCosine(double x) {
    return static_cast<float>(0.5 - 0.5 * std::cos(PI * std::clamp(x, 0.0, 1.0)));
}

void FadeIn(std::vector<float>& s, std::size_t frames) {
    frames = std::min(frames, s.size());
    for (std::size_t i = 0; i < frames; ++i) s[i] *= RaisedCosine(static_cast<double>(i) / frames);
}

void FadeOut(std::vector<float>& s, std::size_t frames) {
    frames = std::min(frames, s.size());
    for (std::size_t i = 0; i < frames; ++i)
        s[s.size() - 1 - i] *= RaisedCosine(static_cast<double>(i) / frames);
}

// The first audible sample: the first above 3 % of the peak (and above espeak's noise floor).
std::size_t Onset(const std::vector<float>& s, float peak) {
    const float threshold = std::max(0.004f, peak * 0.03f);
    std::size_t first = 0;
    while (first < s.size() && std::abs(s[first]) < threshold) ++first;
    return first;
}

// Cuts silence at both ends, keeping LEAD before the first audible sample and TAIL after the last.
void Trim(std::vector<float>& s) {
    const float peak = PeakOf(s);
    if (peak <= 0) {
        s.clear();
        return;
    }
    const float threshold = std::max(0.004f, peak * 0.03f);
    const std::size_t first = Onset(s, peak);
    std::size_t last = s.size();
    while (last > first && std::abs(s[last - 1]) < threshold) --last;
    const std::size_t lead = Frames(LEAD);
    const std::size_t from = first > lead ? first - lead : 0;
    const std::size_t to = std::min(s.size(), last + Frames(TAIL));
    std::vector<float> out(lead - (first - from), 0.0f);  // the silence espeak did not give
    out.insert(out.end(), s.begin() + static_cast<long>(from), s.begin() + static_cast<long>(to));
    s = std::move(out);
}

// Keeps `seconds` of sound after the first audible sample, fading the last 25 ms out.
void Cut(std::vector<float>& s, double seconds) {
    const std::size_t onset = Onset(s, PeakOf(s));
    const std::size_t keep = onset + Frames(seconds);
    if (keep >= s.size()) return;
    s.resize(keep);
    const std::size_t fade = std::min(keep - onset, Frames(0.025));
    for (std::size_t i = 0; i < fade; ++i) s[keep - 1 - i] *= RaisedCosine(static_cast<double>(i) / fade);
}

// Brings the line to `target` LUFS. Where the gain would lift a peak over `ceiling`, a fast
// limiter holds it there (a plosive's burst is far above the rest of the sound: without it, c
// and k would stay quiet); what the limiter takes off is made up by the next pass.
void MatchLoudness(std::vector<float>& s, double target, double ceiling) {
    const double dry = Loudness::Measure(s);
    if (dry <= Loudness::SILENCE) return;
    const std::vector<float> original = s;
    const Limiter::Options limit{.threshold = ceiling, .lookahead = 0.002, .release = 0.03};
    constexpr double MOST_GAIN_DB = 30;  // a nearly silent line stays a nearly silent line
    double gainDb = std::min(target - dry, MOST_GAIN_DB);
    for (int pass = 0; pass < 8; ++pass) {
        const auto gain = static_cast<float>(std::pow(10.0, gainDb / 20.0));
        for (std::size_t i = 0; i < s.size(); ++i) s[i] = original[i] * gain;
        Limiter::Apply(s, limit);
        const double miss = target - Loudness::Measure(s);
        if (std::abs(miss) < 0.05 || gainDb >= MOST_GAIN_DB) break;
        gainDb = std::min(gainDb + miss, MOST_GAIN_DB);
    }
}

}  // namespace

SpeechSynth::SpeechSynth(Options options) : options_(options) {}

SpeechSynth& SpeechSynth::Shared() {
    static SpeechSynth shared;
    return shared;
}

bool SpeechSynth::Available() {
    if (!options_.useEspeak) return false;
    auto& e = Engine();
    std::lock_guard lock(e.mutex);
    return StartLocked(e) > 0;
}

std::string SpeechSynth::EngineId() {
    if (!options_.useEspeak) return "tone";
    auto& e = Engine();
    std::lock_guard lock(e.mutex);
    if (StartLocked(e) <= 0) return "tone";
    const char* version = espeak_Info(nullptr);
    return std::string("espeak-ng ") + (version ? version : "?");
}

std::vector<float> SpeechSynth::FallbackTone(double seconds) {
    const std::size_t n = static_cast<std::size_t>(std::max(0.05, seconds) * AudioClip::SAMPLE_RATE);
    std::vector<float> out(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / AudioClip::SAMPLE_RATE;
        const double x = static_cast<double>(i) / n;
        const double envelope = std::sin(PI * x);  // rises and falls softly, no clicks
        out[i] = static_cast<float>(0.25 * envelope * std::sin(2 * PI * 392.0 * t));
    }
    return out;
}

std::vector<float> SpeechSynth::Fallback(const SpeechRecipe& recipe) {
    if (!errorLogged_.exchange(true)) {
        Log::Error(options_.useEspeak
                       ? "[SpeechSynth] espeak-ng could not start (no voice data?); speech plays as a tone"
                       : "[SpeechSynth] speech is off; lines play as a tone");
    }
    // About as long as the line would be, so tunes with spoken lines keep their shape.
    const std::size_t chars = recipe.text.empty() ? recipe.phonemes.size() : recipe.text.size();
    return FallbackTone(std::clamp(0.06 * static_cast<double>(chars), 0.15, 2.0));
}

std::vector<float> SpeechSynth::Render(const SpeechRecipe& recipe) {
    if (!options_.useEspeak) return Fallback(recipe);
    const std::string input = recipe.text.empty() ? "[[" + recipe.phonemes + "]]" : recipe.text;

    Collected collected;
    std::vector<short>& raw = collected.samples;
    int rate = 0;
    {
        auto& e = Engine();
        std::lock_guard lock(e.mutex);
        rate = StartLocked(e);
        if (rate <= 0) return Fallback(recipe);
        collected.limit = static_cast<std::size_t>(AudioClip::MAX_SECONDS * rate);
        if (espeak_SetVoiceByName(recipe.voice.c_str()) != EE_OK) {
            Log::Warning("[SpeechSynth] unknown voice \"" + recipe.voice + "\"; using en-us");
            espeak_SetVoiceByName("en-us");
        }
        espeak_SetParameter(espeakRATE, recipe.rate, 0);
        espeak_SetParameter(espeakPITCH, std::clamp(recipe.pitch, 0, 99), 0);
        espeak_SetParameter(espeakVOLUME, std::clamp(recipe.volume, 0, 200), 0);
        espeak_SetParameter(espeakRANGE, 50, 0);
        const espeak_ERROR result = espeak_Synth(input.c_str(), input.size() + 1, 0, POS_CHARACTER, 0,
                                                 espeakCHARS_UTF8 | espeakPHONEMES, nullptr, &collected);
        if (result != EE_OK) {
            Log::Warning("[SpeechSynth] espeak-ng failed on \"" + JsonReader::Abbreviate(input, 60) + "\"");
            return FallbackTone(0.2);
        }
    }

    std::vector<float> samples(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) samples[i] = raw[i] / 32768.0f;
    samples = Resampler::Convert(samples, rate, AudioClip::SAMPLE_RATE);
    if (recipe.trim) Trim(samples);
    if (recipe.cut > 0) Cut(samples, recipe.cut);
    FadeIn(samples, Frames(FADE_IN));
    FadeOut(samples, Frames(FADE_OUT));
    if (recipe.loudness != 0) {
        constexpr double LIMIT = Limiter::Options{}.threshold;
        MatchLoudness(samples, recipe.loudness,
                      recipe.normalize > 0 ? std::min(recipe.normalize, LIMIT) : LIMIT);
    } else if (recipe.normalize > 0) {
        const float peak = PeakOf(samples);
        const float target = static_cast<float>(std::min(recipe.normalize, 0.95));
        if (peak > 0)
            for (float& v : samples) v *= target / peak;
    }
    if (samples.empty()) {
        Log::Warning("[SpeechSynth] \"" + input + "\" came out silent");
        return std::vector<float>(AudioClip::SAMPLE_RATE / 20, 0.0f);
    }
    return samples;
}

}  // namespace engine
