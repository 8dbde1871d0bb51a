/*
 * Converts recipes and note text between their data and text forms. Canonical writes a recipe as
 * one line of text for the cache key, going through CanonicalWriter for the kind held and using
 * FormatNotes for tunes. ParseNotes splits note text into steps, whose pitches and beats are read
 * by ParsePitch and ParseBeats. The functions share no state, but the waveform and instrument
 * names serve both the key text and the parsing, so renaming one affects both.
 */
#include "engine/audio/CueRecipe.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace engine {

namespace {

// Nine significant digits: 1.0/3 gives 0.333333333, and 0.1 gives 0.1. Values that differ beyond
// the ninth digit can yield the same text.
std::string Num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.9g", v);
    return buf;
}

// Escaping quotes and backslashes keeps a field from ending early, so text inside one field cannot
// pass for the start of another.
std::string Quote(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    out += '"';
    return out;
}

struct CanonicalWriter {
    std::string operator()(const SpeechRecipe& r) const { return Canonical(r); }

    std::string operator()(const EffectRecipe& r) const {
        std::string out = "effect{gain=" + Num(r.gain) + ",layers=[";
        for (const auto& l : r.layers) {
            out += "{wave=" + std::string(ToString(l.wave)) + ",start=" + Num(l.start) +
                   ",duration=" + Num(l.duration) + ",frequency=" + Num(l.frequency) +
                   ",frequencyEnd=" + Num(l.frequencyEnd) + ",lowpass=" + Num(l.lowpass) +
                   ",lowpassEnd=" + Num(l.lowpassEnd) + ",highpass=" + Num(l.highpass) +
                   ",gain=" + Num(l.gain) + ",attack=" + Num(l.attack) + ",decay=" + Num(l.decay) +
                   ",sustain=" + Num(l.sustain) + ",release=" + Num(l.release) +
                   ",seed=" + std::to_string(l.seed) + "}";
        }
        return out + "]}";
    }

    std::string operator()(const SequenceRecipe& r) const {
        // Notes are written as MIDI numbers, so F#3 and Gb3 (both 54) or an added bar line give
        // the same text.
        std::string out = "sequence{tempo=" + Num(r.tempo) + ",instrument=" + ToString(r.instrument) +
                          ",notes=" + Quote(FormatNotes(r.notes)) + ",bass=" + Quote(FormatNotes(r.bass)) +
                          ",leadGain=" + Num(r.leadGain) + ",bassGain=" + Num(r.bassGain) +
                          ",speechGain=" + Num(r.speechGain) + ",duck=" + Num(r.duck) + ",speech=[";
        for (const auto& s : r.speech) out += "{beat=" + Num(s.beat) + "," + Canonical(s.speech) + "}";
        return out + "]}";
    }
};

// Semitones above C within the octave for the letters A-G.
int LetterOffset(char letter) {
    switch (letter) {
        case 'C':
            return 0;
        case 'D':
            return 2;
        case 'E':
            return 4;
        case 'F':
            return 5;
        case 'G':
            return 7;
        case 'A':
            return 9;
        case 'B':
            return 11;
        default:
            return -1;
    }
}

// Bb5 works out as (5 + 1) * 12 + 11 - 1 = 82. An accidental may cross the octave: Cb4 gives 59,
// the same as B3.
std::optional<int> ParsePitch(std::string_view p) {
    if (p.size() < 2) return std::nullopt;
    int offset = LetterOffset(static_cast<char>(std::toupper(static_cast<unsigned char>(p[0]))));
    if (offset < 0) return std::nullopt;
    std::size_t i = 1;
    if (p[i] == '#') {
        ++offset;
        ++i;
    } else if (p[i] == 'b') {
        --offset;
        ++i;
    }
    // Exactly one digit must remain, which refuses C10. For "C#" i is already 2, and the size test
    // fails before p[2] would be read.
    if (i + 1 != p.size() || !std::isdigit(static_cast<unsigned char>(p[i]))) return std::nullopt;
    const int octave = p[i] - '0';
    return (octave + 1) * 12 + offset;  // C4 = 60
}

std::optional<double> ParseBeats(std::string_view b) {
    auto number = [](std::string_view s) -> std::optional<double> {
        if (s.empty()) return std::nullopt;
        double v = 0;
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        // The whole piece has to be consumed, so "1x" is refused, and so is "1/2/3", whose
        // denominator reads as "2/3".
        if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
        return v;
    };
    std::optional<double> value;
    if (auto slash = b.find('/'); slash != std::string_view::npos) {
        auto num = number(b.substr(0, slash));
        auto den = number(b.substr(slash + 1));
        if (num && den && *den > 0) value = *num / *den;
    } else {
        value = number(b);
    }
    // from_chars also accepts inf and nan; the negated comparison drops nan, and isfinite drops
    // inf.
    if (!value || !(*value > 0) || !std::isfinite(*value)) return std::nullopt;
    return value;
}

}  // namespace

double EffectRecipe::Length() const {
    double end = 0;
    // Layers overlap, so the latest end counts and not the sum. A layer with start 0.2, duration
    // 0.1 and release 0.05 ends at 0.35; no layers give 0.
    for (const auto& l : layers) end = std::max(end, l.start + l.duration + l.release);
    return end;
}

// A field added to SpeechRecipe must be added here as well, or changing it would leave the cache
// key the same.
std::string Canonical(const SpeechRecipe& r) {
    return "speech{text=" + Quote(r.text) + ",phonemes=" + Quote(r.phonemes) + ",voice=" + Quote(r.voice) +
           ",rate=" + std::to_string(r.rate) + ",pitch=" + std::to_string(r.pitch) +
           ",volume=" + std::to_string(r.volume) + ",trim=" + (r.trim ? "1" : "0") + ",cut=" + Num(r.cut) +
           ",loudness=" + Num(r.loudness) + ",normalize=" + Num(r.normalize) + "}";
}

std::string Canonical(const CueRecipe& recipe) {
    return std::visit(CanonicalWriter{}, recipe);
}

// Empty text or bar lines alone give an empty list, which is not an error. The first bad step ends
// the parse.
std::optional<std::vector<Note>> ParseNotes(std::string_view text, std::string* error) {
    std::vector<Note> notes;
    std::istringstream in{std::string(text)};
    std::string token;
    while (in >> token) {
        if (token == "|") continue;
        auto fail = [&](const std::string& why) {
            if (error) *error = "bad note \"" + token + "\": " + why;
            return std::nullopt;
        };
        Note note;
        std::string_view t = token;
        std::string_view pitchPart = t;
        if (auto colon = t.find(':'); colon != std::string_view::npos) {
            pitchPart = t.substr(0, colon);
            auto beats = ParseBeats(t.substr(colon + 1));
            if (!beats) return fail("beats must be a positive number or fraction");
            note.beats = *beats;
        }
        if (pitchPart != "R" && pitchPart != "r") {
            std::size_t from = 0;
            // "C4+E4" splits at index 2 into C4 and E4. A trailing plus leaves an empty last
            // piece, which ParsePitch refuses.
            while (true) {
                std::size_t plus = pitchPart.find('+', from);
                auto one = pitchPart.substr(
                    from, plus == std::string_view::npos ? std::string_view::npos : plus - from);
                auto midi = ParsePitch(one);
                if (!midi) return fail("expected a pitch like C4, F#3, Bb5 or R");
                note.pitches.push_back(*midi);
                if (plus == std::string_view::npos) break;
                from = plus + 1;
            }
        }
        notes.push_back(std::move(note));
    }
    return notes;
}

// Beats are written even when they are 1, so C4 and C4:1 both become 60:1. ParseNotes cannot read
// this form back, as it expects letters.
std::string FormatNotes(const std::vector<Note>& notes) {
    std::string out;
    for (const auto& n : notes) {
        if (!out.empty()) out += ' ';
        if (n.pitches.empty()) out += 'R';
        for (std::size_t i = 0; i < n.pitches.size(); ++i) {
            if (i) out += '+';
            out += std::to_string(n.pitches[i]);
        }
        out += ':' + Num(n.beats);
    }
    return out;
}

double TotalBeats(const std::vector<Note>& notes) {
    double total = 0;
    for (const auto& n : notes) total += n.beats;
    return total;
}

const char* ToString(Waveform wave) {
    switch (wave) {
        case Waveform::Sine:
            return "sine";
        case Waveform::Triangle:
            return "triangle";
        case Waveform::Square:
            return "square";
        case Waveform::Saw:
            return "saw";
        case Waveform::Noise:
            return "noise";
    }
    return "sine";
}

const char* ToString(Instrument instrument) {
    switch (instrument) {
        case Instrument::Lead:
            return "lead";
        case Instrument::Bell:
            return "bell";
        case Instrument::Bass:
            return "bass";
    }
    return "lead";
}

// Compares with ToString's own names, case included. A new waveform has to be put in this list
// too, or it can be written but not read.
std::optional<Waveform> WaveformFromString(std::string_view text) {
    for (Waveform w : {Waveform::Sine, Waveform::Triangle, Waveform::Square, Waveform::Saw, Waveform::Noise})
        if (text == ToString(w)) return w;
    return std::nullopt;
}

std::optional<Instrument> InstrumentFromString(std::string_view text) {
    for (Instrument i : {Instrument::Lead, Instrument::Bell, Instrument::Bass})
        if (text == ToString(i)) return i;
    return std::nullopt;
}

}  // namespace engine
