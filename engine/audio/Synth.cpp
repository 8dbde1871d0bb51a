/*
 * Turns a cue recipe into a finished 16-bit clip. Render picks the path by the kind of recipe:
 * speech goes to the speech synthesiser, an effect is summed from its layers, and a sequence plays
 * its notes as layers, then lowers that music under the spoken lines. RenderLayer is the shared
 * core of effects and notes: it runs an oscillator through optional filters and an envelope and
 * adds the result to a float buffer that grows as needed. The buffer may go over full scale while
 * parts are added; Finish then limits it, fades its edges and converts it, in that order.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/audio/Limiter.h"
#include "engine/audio/Loudness.h"
#include "engine/audio/SpeechSynth.h"

namespace engine {

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double RATE = AudioClip::SAMPLE_RATE;

// ---------------------------------------------------------------------------------------------
// Oscillators

// Smooths the jump of square and saw waves (polyBLEP) so they do not alias into harsh highs.
double PolyBlep(double phase, double step) {
    // Just after the wrap the correction runs from -1 up to 0, and just before it from 0 up to 1,
    // so subtracting it from a saw pulls both sides of the jump to 0. With a step of 0 neither
    // branch is taken, so nothing divides by zero.
    if (phase < step) {
        const double t = phase / step;
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - step) {
        const double t = (phase - 1.0) / step;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

struct Oscillator {
    Waveform wave;
    double phase = 0;  // 0..1
    uint32_t noiseState;

    // A xorshift state of 0 stays 0 for good, and the noise would be a constant -1, so a zero seed
    // is replaced.
    Oscillator(Waveform w, uint32_t seed) : wave(w), noiseState(seed ? seed : 0x9E3779B9u) {}

    double Next(double frequency) {
        // The step is held to half a cycle per sample, the Nyquist limit. This also means that one
        // subtraction after the step is enough to keep the phase under 1.
        const double step = std::clamp(frequency / RATE, 0.0, 0.5);
        double v = 0;
        switch (wave) {
            case Waveform::Sine:
                v = std::sin(2 * PI * phase);
                break;
            case Waveform::Triangle:
                v = phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase;
                break;
            case Waveform::Square:
                // The square jumps twice a cycle: up at phase 0 and down at 0.5. The second
                // correction shifts the phase by half a cycle to reach the falling edge, and is
                // subtracted because that jump goes the other way.
                v = (phase < 0.5 ? 1.0 : -1.0) + PolyBlep(phase, step) -
                    PolyBlep(std::fmod(phase + 0.5, 1.0), step);
                break;
            case Waveform::Saw:
                v = 2 * phase - 1 - PolyBlep(phase, step);
                break;
            case Waveform::Noise: {
                noiseState ^= noiseState << 13;
                noiseState ^= noiseState >> 17;
                noiseState ^= noiseState << 5;
                // Dividing the 32-bit state by 2^31 gives 0 to just under 2, so the noise lies in
                // -1..1. It takes a new value on each sample, whatever the frequency.
                v = static_cast<double>(noiseState) / 2147483648.0 - 1.0;
                break;
            }
        }
        phase += step;
        if (phase >= 1.0) phase -= 1.0;
        return v;
    }
};

// Exponential glide from a to b as t goes 0..1 (b = 0 means no glide).
double Glide(double a, double b, double t) {
    // Equal steps of t give equal ratios, which the ear hears as an even slide: 880 to 260 Hz
    // passes about 478 Hz at t = 0.5, not 570. The ratio needs both ends above zero, so otherwise
    // a is held.
    if (b <= 0 || a <= 0) return a;
    return a * std::pow(b / a, std::clamp(t, 0.0, 1.0));
}

double OnePoleCoefficient(double cutoff) {
    // The share of the remaining gap that a one-pole filter closes on each sample. At 44100 Hz a
    // cutoff of 700 Hz gives about 0.095.
    return 1.0 - std::exp(-2 * PI * std::min(cutoff, RATE * 0.45) / RATE);
}

// Attack (raised cosine), decay (linear to sustain) while held; linear release after `hold`.
double EnvelopeAt(const EffectLayer& l, double t) {
    auto held = [&](double u) {
        // At least 1 ms of attack keeps the division below from hitting zero and the start from
        // jumping. A decay of 0 needs no such guard, since its branch is then never entered.
        const double attack = std::max(l.attack, 0.001);
        if (u < attack) return 0.5 - 0.5 * std::cos(PI * u / attack);
        if (u < attack + l.decay) return 1.0 - (1.0 - l.sustain) * (u - attack) / l.decay;
        return l.sustain;
    };
    if (t < 0) return 0;
    if (t < l.duration) return held(t);
    if (l.release <= 0) return 0;
    const double r = (t - l.duration) / l.release;
    // The release starts from the level reached at the end of the hold, not from sustain, so a
    // note that ends in mid-attack or mid-decay does not jump.
    return r >= 1 ? 0 : held(l.duration) * (1 - r);
}

void RenderLayer(const EffectLayer& l, double gain, std::vector<float>& out) {
    const auto begin = static_cast<std::size_t>(std::max(0.0, l.start) * RATE);
    const auto count = static_cast<std::size_t>((l.duration + l.release) * RATE);
    // The buffer only grows here, and new samples are zero, so layers can be added in any order
    // without losing what is already mixed.
    if (out.size() < begin + count) out.resize(begin + count, 0.0f);
    Oscillator osc(l.wave, l.seed);
    double low = 0, highState = 0;
    // The cutoff sweeps only when both ends are set. A fixed cutoff has its coefficient worked out
    // once, which spares an exp per sample.
    const bool lowSweeps = l.lowpass > 0 && l.lowpassEnd > 0;
    const double lowFixed = l.lowpass > 0 ? OnePoleCoefficient(l.lowpass) : 0;
    const double highCoefficient = l.highpass > 0 ? OnePoleCoefficient(l.highpass) : 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / RATE;
        // Passes 1 during the release. Pitch and cutoff then stay at their end values while the
        // level falls.
        const double sweep = l.duration > 0 ? t / l.duration : 1.0;
        double v = osc.Next(Glide(l.frequency, l.frequencyEnd, sweep));
        if (l.lowpass > 0) {
            const double a = lowSweeps && sweep <= 1.0
                                 ? OnePoleCoefficient(Glide(l.lowpass, l.lowpassEnd, sweep))
                             : lowSweeps ? OnePoleCoefficient(l.lowpassEnd)
                                         : lowFixed;
            low += a * (v - low);
            v = low;
        }
        if (l.highpass > 0) {
            // The high-pass is the signal minus its own low-passed copy.
            highState += highCoefficient * (v - highState);
            v -= highState;
        }
        // The envelope comes after the filters, so filter state left over from the held part
        // cannot ring past the release.
        out[begin + i] += static_cast<float>(v * EnvelopeAt(l, t) * l.gain * gain);
    }
}

// ---------------------------------------------------------------------------------------------
// Instruments: each note of a tune is one or two effect layers.

double MidiToHz(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// Layer tables read best one voice per line.
// clang-format off
std::vector<EffectLayer> Voice(Instrument instrument, int midi, double start, double seconds, double gain) {
    // Lead and bass notes are held for less than their written length, and the release fills the
    // gap: a lead note of 0.5 s is held for 0.44 s and dies away at 0.53 s, just into the next
    // note.
    const double f = MidiToHz(midi);
    switch (instrument) {
        case Instrument::Lead:
            // A rounded square-and-triangle blend through a gentle low-pass: bright, not buzzy.
            return {
                {.wave = Waveform::Triangle, .start = start, .duration = seconds * 0.88, .frequency = f,
                 .lowpass = 3200, .gain = gain * 0.75, .attack = 0.012, .decay = 0.12, .sustain = 0.65,
                 .release = 0.09},
                {.wave = Waveform::Square, .start = start, .duration = seconds * 0.88, .frequency = f,
                 .lowpass = 2200, .gain = gain * 0.22, .attack = 0.012, .decay = 0.12, .sustain = 0.5,
                 .release = 0.09},
            };
        // With no sustain, the bell decays over the whole note. The decay is at least 0.3 s, so a
        // short note is still ringing when its release begins; the octave above fades sooner.
        case Instrument::Bell:
            return {
                {.wave = Waveform::Sine, .start = start, .duration = seconds, .frequency = f, .gain = gain,
                 .attack = 0.004, .decay = std::max(0.3, seconds), .sustain = 0.0, .release = 0.15},
                {.wave = Waveform::Sine, .start = start, .duration = seconds, .frequency = f * 2,
                 .gain = gain * 0.2, .attack = 0.003, .decay = 0.2, .sustain = 0.0, .release = 0.1},
            };
        case Instrument::Bass:
            return {
                {.wave = Waveform::Triangle, .start = start, .duration = seconds * 0.85, .frequency = f,
                 .lowpass = 700, .gain = gain, .attack = 0.01, .decay = 0.15, .sustain = 0.7,
                 .release = 0.07},
                {.wave = Waveform::Sine, .start = start, .duration = seconds * 0.85, .frequency = f,
                 .gain = gain * 0.5, .attack = 0.01, .decay = 0.15, .sustain = 0.7, .release = 0.07},
            };
    }
    return {};
}

// clang-format on

void RenderPart(const std::vector<Note>& notes, Instrument instrument, double beatSeconds, double gain,
                std::vector<float>& out) {
    // Start times come from the running sum of beats, so a note without pitches is a rest: it
    // renders nothing but still moves the time on.
    double beat = 0;
    for (const auto& note : notes) {
        // Dividing by the square root of the pitch count keeps a chord about as strong as a single
        // note: each of three pitches gets 0.58 of the gain.
        const double chordGain =
            note.pitches.empty() ? 0 : gain / std::sqrt(static_cast<double>(note.pitches.size()));
        for (int midi : note.pitches)
            for (const auto& layer :
                 Voice(instrument, midi, beat * beatSeconds, note.beats * beatSeconds, chordGain))
                RenderLayer(layer, 1.0, out);
        beat += note.beats;
    }
}

// Music gain while lines are spoken: down to `duck` from 60 ms before a line to its end, back
// up over 150 ms.
std::vector<float> DuckCurve(std::size_t n, const std::vector<std::pair<std::size_t, std::size_t>>& lines,
                             double duck) {
    std::vector<float> curve(n, 1.0f);
    const double down = RATE * 0.06, up = RATE * 0.15;
    for (auto [from, to] : lines) {
        const double start = static_cast<double>(from) - down;
        // When a line starts within 60 ms of the beginning, the ramp is entered part way down; a
        // line at sample 0 has the music fully ducked from the first sample.
        for (std::size_t i = static_cast<std::size_t>(std::max(0.0, start)); i < n; ++i) {
            double g;
            const double x = static_cast<double>(i);
            if (x < from)
                g = 1.0 - (1.0 - duck) * (x - start) / down;
            else if (i < to)
                g = duck;
            else if (x < to + up)
                g = duck + (1.0 - duck) * (x - to) / up;
            else
                break;
            // Taking the lower value lets ramps overlap: where the music is still rising after one
            // line as the next approaches, the deeper duck wins.
            curve[i] = std::min(curve[i], static_cast<float>(g));
        }
    }
    return curve;
}

}  // namespace

// ---------------------------------------------------------------------------------------------

std::vector<float> Synth::RenderEffect(const EffectRecipe& recipe) {
    // Exactly the recipe's length: a layer's rounded-up last sample is in its silent tail.
    const auto frames = static_cast<std::size_t>(recipe.Length() * RATE);
    std::vector<float> out(frames, 0.0f);
    for (const auto& layer : recipe.layers) RenderLayer(layer, recipe.gain, out);
    // RenderLayer grows the buffer when a layer runs past its end, so the length is set again.
    out.resize(frames);
    return out;
}

// Music and voice are built as separate tracks, because the loudness cap and the ducking must act
// on the music alone.
std::vector<float> Synth::RenderSequence(const SequenceRecipe& recipe) const {
    // Without a usable tempo a beat lasts 0.5 s, which is 120 beats per minute.
    const double beatSeconds = recipe.tempo > 0 ? recipe.BeatSeconds() : 0.5;
    std::vector<float> music;
    RenderPart(recipe.notes, recipe.instrument, beatSeconds, recipe.leadGain, music);
    RenderPart(recipe.bass, Instrument::Bass, beatSeconds, recipe.bassGain, music);
    music = CapLoudness(std::move(music), MUSIC_LOUDNESS_MAX);

    std::vector<float> voice;
    std::vector<std::pair<std::size_t, std::size_t>> lines;
    // Lines in beat order; one that would start before the previous has finished waits for it,
    // so two lines never talk over each other.
    std::vector<const SpeechSegment*> order;
    for (const auto& segment : recipe.speech) order.push_back(&segment);
    // A stable sort keeps lines on the same beat in the order the recipe gives them.
    std::stable_sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->beat < b->beat; });
    std::size_t previousEnd = 0;
    for (const SpeechSegment* segment : order) {
        const auto line = speech_.Render(segment->speech);
        const auto onBeat = static_cast<std::size_t>(std::max(0.0, segment->beat) * beatSeconds * RATE);
        // With beats of 0.5 s, a line on beat 0 that lasts 1.3 s pushes a line on beat 2 from 1.0
        // s to 1.3 s.
        const std::size_t at = std::max(onBeat, previousEnd);
        previousEnd = at + line.size();
        if (voice.size() < at + line.size()) voice.resize(at + line.size(), 0.0f);
        for (std::size_t i = 0; i < line.size(); ++i)
            voice[at + i] += static_cast<float>(line[i] * recipe.speechGain);
        lines.emplace_back(at, at + line.size());
    }

    // The tune lasts at least its written beats (a closing rest counts), then a short tail.
    const double beats = std::max(TotalBeats(recipe.notes), TotalBeats(recipe.bass));
    const auto written = static_cast<std::size_t>(beats * beatSeconds * RATE);
    const std::size_t n =
        std::max({music.size(), voice.size(), written}) + static_cast<std::size_t>(RATE * 0.05);
    // Both tracks get the same length, so the mixing loop can index them and the duck curve
    // together.
    music.resize(n, 0.0f);
    voice.resize(n, 0.0f);
    const auto duck = DuckCurve(n, lines, std::clamp(recipe.duck, 0.0, 1.0));
    for (std::size_t i = 0; i < n; ++i) music[i] = music[i] * duck[i] + voice[i];
    return music;
}

// Only ever turns a mix down. One gain for all samples shifts the loudness by the same number of
// decibels, so a single step is enough: -10 LUFS with a cap of -16 is scaled by about 0.5.
std::vector<float> Synth::CapLoudness(std::vector<float> mix, double most) {
    const double loudness = Loudness::Measure(mix);
    if (loudness > most) {
        const auto gain = static_cast<float>(std::pow(10.0, (most - loudness) / 20.0));
        for (float& v : mix) v *= gain;
    }
    return mix;
}

void Synth::FadeEdges(std::vector<float>& mix, double seconds) {
    const std::size_t n = mix.size();
    // Each fade covers at most half the mix, so the two never overlap. An empty mix gives a fade
    // of 0 and skips the loop with its division.
    const std::size_t fade = std::min(n / 2, static_cast<std::size_t>(std::max(0.0, seconds) * RATE));
    for (std::size_t i = 0; i < fade; ++i) {
        const auto g = static_cast<float>(0.5 - 0.5 * std::cos(PI * static_cast<double>(i) / fade));
        mix[i] *= g;
        mix[n - 1 - i] *= g;
    }
}

// The fades follow the limiter so that nothing alters the edges after them: the first and last
// samples end at exactly 0.
std::vector<int16_t> Synth::Finish(std::vector<float> mix) {
    Limiter::Apply(mix);
    FadeEdges(mix);
    std::vector<int16_t> out(mix.size());
    // The clamp catches any peak still over the ceiling, and its bounds keep the rounded value
    // within 16 bits as long as PEAK_CEILING is at most 1.
    constexpr double MAX = PEAK_CEILING * 32767.0;
    for (std::size_t i = 0; i < mix.size(); ++i)
        out[i] = static_cast<int16_t>(std::lround(std::clamp(mix[i] * 32767.0, -MAX, MAX)));
    return out;
}

// Effects are capped as a whole and sequences only in their music. Speech is not capped here,
// since its recipe carries its own loudness target.
AudioClip Synth::Render(const CueRecipe& recipe, std::string name) const {
    std::vector<float> mix;
    if (const auto* speech = std::get_if<SpeechRecipe>(&recipe))
        mix = speech_.Render(*speech);
    else if (const auto* effect = std::get_if<EffectRecipe>(&recipe))
        mix = CapLoudness(RenderEffect(*effect), EFFECT_LOUDNESS_MAX);
    else
        mix = RenderSequence(std::get<SequenceRecipe>(recipe));
    return AudioClip(std::move(name), Finish(std::move(mix)));
}

// ---------------------------------------------------------------------------------------------
// Presets

// clang-format off
std::optional<EffectRecipe> Synth::Preset(std::string_view name) {
    // Names must match exactly, including case. The noise layers carry fixed seeds, so a preset
    // sounds the same each time it is rendered.
    if (name == "pop") {
        // A quick downward blip with a puff of soft noise on top.
        return EffectRecipe{.layers = {
            {.wave = Waveform::Sine, .duration = 0.07, .frequency = 880, .frequencyEnd = 260, .gain = 0.75,
             .attack = 0.003, .decay = 0.05, .sustain = 0.35, .release = 0.06},
            {.wave = Waveform::Noise, .duration = 0.02, .lowpass = 2500, .gain = 0.18, .attack = 0.002,
             .decay = 0.015, .sustain = 0.0, .release = 0.01, .seed = 7},
        }};
    }
    // The swell peaks at 0.12 s, falls to half by 0.24 s and is gone at 0.36 s. The cutoff passes
    // about 837 Hz half way through its sweep.
    if (name == "whoosh") {
        // Noise swept up through a low-pass, swelling in and out.
        return EffectRecipe{.layers = {
            {.wave = Waveform::Noise, .duration = 0.26, .lowpass = 350, .lowpassEnd = 2000, .highpass = 120,
             .gain = 1.0, .attack = 0.12, .decay = 0.12, .sustain = 0.5, .release = 0.1, .seed = 11},
        }};
    }
    if (name == "chime") {
        // Two bell notes a fifth apart (C6 then G6): the sound of a right answer.
        EffectRecipe r;
        for (auto [start, f] : {std::pair{0.0, 1046.5}, std::pair{0.08, 1568.0}}) {
            r.layers.push_back({.wave = Waveform::Sine, .start = start, .duration = 0.24, .frequency = f,
                                .gain = 0.45, .attack = 0.004, .decay = 0.24, .sustain = 0.0,
                                .release = 0.04});
            // An overtone one octave up, half as long as its note, brightens only the strike.
            r.layers.push_back({.wave = Waveform::Sine, .start = start, .duration = 0.12, .frequency = f * 2,
                                .gain = 0.08, .attack = 0.003, .decay = 0.12, .sustain = 0.0,
                                .release = 0.02});
        }
        return r;
    }
    // Both layers fall by the same ratio, so the sine stays exactly one octave below the triangle
    // throughout the glide.
    if (name == "boop") {
        // Low, round and soft, falling a little: "not quite", never a buzzer.
        return EffectRecipe{.layers = {
            {.wave = Waveform::Triangle, .duration = 0.2, .frequency = 330, .frequencyEnd = 220,
             .lowpass = 900, .gain = 0.5, .attack = 0.02, .decay = 0.08, .sustain = 0.7, .release = 0.1},
            {.wave = Waveform::Sine, .duration = 0.2, .frequency = 165, .frequencyEnd = 110, .gain = 0.25,
             .attack = 0.02, .decay = 0.08, .sustain = 0.7, .release = 0.1},
        }};
    }
    if (name == "sparkle") {
        // A little run of high glints.
        EffectRecipe r;
        const double notes[] = {1760.0, 2217.5, 2637.0, 2093.0, 3136.0};
        // Each glint starts 45 ms after the one before and is a little softer, from 0.32 down to
        // 0.20. They overlap, and the last one ends at 0.33 s.
        for (int i = 0; i < 5; ++i)
            r.layers.push_back({.wave = Waveform::Sine, .start = 0.045 * i, .duration = 0.06,
                                .frequency = notes[i], .gain = 0.32 - 0.03 * i, .attack = 0.003,
                                .decay = 0.06, .sustain = 0.0, .release = 0.09});
        return r;
    }
    if (name == "click") {
        // A soft tick for buttons.
        return EffectRecipe{.layers = {
            {.wave = Waveform::Sine, .duration = 0.015, .frequency = 1400, .frequencyEnd = 700, .gain = 0.5,
             .attack = 0.001, .decay = 0.012, .sustain = 0.0, .release = 0.01},
            {.wave = Waveform::Noise, .duration = 0.008, .lowpass = 2000, .gain = 0.12, .attack = 0.001,
             .decay = 0.007, .sustain = 0.0, .release = 0.004, .seed = 3},
        }};
    }
    return std::nullopt;
}

// clang-format on

std::vector<std::string> Synth::PresetNames() {
    // Kept by hand in step with the names compared in Preset; a new preset has to be added in both
    // places.
    return {"pop", "whoosh", "chime", "boop", "sparkle", "click"};
}

}  // namespace engine
