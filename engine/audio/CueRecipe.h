#pragma once
// How one sound cue is made: spoken by the speech engine, synthesised as a short effect, or
// played as a little tune (optionally with lines spoken on beats). Plain data: the cue table
// fills it from JSON, tests build it with designated initialisers. Canonical() is the exact text
// the clip cache keys on, so any change to a field renders the cue again.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// The loudness every spoken cue is brought to, LUFS (see Loudness.h): letter sounds, names,
/// words and lines all sound equally loud, whatever espeak makes of them.
inline constexpr double SPEECH_LOUDNESS = -17;

/// A line or letter sound said by espeak-ng.
struct SpeechRecipe {
    /// Words to say; may embed espeak phoneme runs in [[...]]. Used when not empty.
    std::string text{};
    /// espeak phoneme codes (Kirshenbaum-style, without the brackets); used when text is empty.
    std::string phonemes{};
    std::string voice = "en-us";
    int rate = 140;     ///< words per minute (espeak clamps to 80..450)
    int pitch = 60;     ///< 0..99, espeak's normal is 50; a little raised sounds friendlier
    int volume = 100;   ///< espeak amplitude 0..200
    bool trim = false;  ///< cut leading and trailing silence
    double cut = 0;     ///< seconds of sound kept after the start (with a short fade); 0 keeps all
    /// LUFS the line is brought to (gain, then a peak limiter where the gain would overshoot
    /// the ceiling); 0 leaves the level to `normalize`.
    double loudness = SPEECH_LOUDNESS;
    /// With `loudness`: the highest peak, fraction of full scale (0..0.89]; 0 = the limiter's
    /// own threshold. Without: the peak the line is scaled to (0..0.95]; 0 keeps espeak's level.
    double normalize = 0;
};

enum class Waveform { Sine, Triangle, Square, Saw, Noise };

/// One voice of an effect: an oscillator through an envelope and optional one-pole filters.
struct EffectLayer {
    Waveform wave = Waveform::Sine;
    double start = 0;         ///< seconds from the start of the clip
    double duration = 0.1;    ///< seconds the voice is held (attack, decay, sustain); release follows
    double frequency = 440;   ///< Hz at the start of the hold
    double frequencyEnd = 0;  ///< Hz at the end of the hold (exponential glide); 0 = no glide
    double lowpass = 0;       ///< Hz; 0 = no low-pass
    double lowpassEnd = 0;    ///< Hz at the end of the hold (exponential); 0 = fixed cutoff
    double highpass = 0;      ///< Hz; 0 = no high-pass
    double gain = 0.5;        ///< linear
    double attack = 0.005;    ///< seconds
    double decay = 0.05;      ///< seconds
    double sustain = 0.7;     ///< level 0..1 held after the decay
    double release = 0.05;    ///< seconds after the hold
    uint32_t seed = 1;        ///< noise generator seed, so noise renders the same every time
};

struct EffectRecipe {
    std::vector<EffectLayer> layers{};
    double gain = 1.0;  ///< linear, applied to the mix of the layers

    /// seconds from the start to the end of the last release
    double Length() const;
};

/// One step of a tune: a rest (no pitches), a note or a chord, lasting `beats`.
struct Note {
    std::vector<int> pitches{};  ///< MIDI note numbers (60 = C4 = middle C)
    double beats = 1;
};

enum class Instrument { Lead, Bell, Bass };

/// A line spoken during a tune, starting on a beat (0 = the first beat), or when the line
/// before it ends if that is later: lines never overlap.
struct SpeechSegment {
    double beat = 0;
    SpeechRecipe speech{};
};

struct SequenceRecipe {
    double tempo = 110;                        ///< beats per minute
    Instrument instrument = Instrument::Lead;  ///< the melody's sound
    std::vector<Note> notes{};                 ///< the melody
    std::vector<Note> bass{};                  ///< optional bass line, played by the bass instrument
    double leadGain = 0.28;                    ///< linear
    double bassGain = 0.22;                    ///< linear
    std::vector<SpeechSegment> speech{};
    double speechGain = 1.0;  ///< linear, on every spoken segment
    double duck = 0.35;       ///< music gain while a line is spoken (0..1)

    double BeatSeconds() const { return 60.0 / tempo; }
};

using CueRecipe = std::variant<SpeechRecipe, EffectRecipe, SequenceRecipe>;

/// The cache key text: every field, in a fixed order, numbers in a fixed format.
std::string Canonical(const CueRecipe& recipe);
std::string Canonical(const SpeechRecipe& recipe);

/// Note text: whitespace-separated steps `PITCH[:BEATS]`; `|` may stand between steps as a bar
/// line and is ignored. PITCH is a letter A-G, an optional `#` or `b`, and an octave 0-9 (C4 is
/// middle C), or `R` for a rest; a chord joins pitches with `+` ("C4+E4+G4"). BEATS is a
/// positive decimal or fraction ("1", "0.5", "3/2"); 1 when left out.
/// Example: "C5:1 E5:1 G5:2 | R:1 C4+E4+G4:3". Returns nullopt and fills *error when bad.
std::optional<std::vector<Note>> ParseNotes(std::string_view text, std::string* error);
/// The notes back as note text, using MIDI numbers ("60:1 R:0.5 60+64:2"); part of Canonical.
std::string FormatNotes(const std::vector<Note>& notes);
/// total beats of the notes
double TotalBeats(const std::vector<Note>& notes);

const char* ToString(Waveform wave);
const char* ToString(Instrument instrument);
std::optional<Waveform> WaveformFromString(std::string_view text);
std::optional<Instrument> InstrumentFromString(std::string_view text);

}  // namespace engine
