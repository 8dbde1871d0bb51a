#pragma once
// The cue table: every cue name the game plays, mapped to the recipe that makes its clip.
//
// File format (data/Audio/cues.json), one JSON object:
//
//   {
//     "letters":   "letters.json",        optional; per-letter variables, relative to this file
//     "cues":      { "<name>": <recipe>, ... },
//     "templates": { "<name with {letter}>": <recipe>, ... }   needs "letters"
//     "parts":     "games"                optional; a folder, relative to this file
//   }
//
// Every *.json file in the "parts" folder is read the same way (without "parts" of its own),
// in name order, so each mini-game keeps its cues in a file of its own. A part's templates use
// the main file's letters file unless the part names one. A cue name made twice, in one file or
// across files, is an error naming both.
//
// Any cue or template may carry "group": "<name>" (expanded like every other string, so a
// template's "letter_{letter}" groups each letter's cues). Group(name) lists a group's cues:
// the mini-game host prepares a letter's group while its mini-game runs.
//
// A template is expanded once for each letter a..z: in the name and in every string of the
// recipe, "{letter}" becomes the letter and "{var}" becomes that letter's variable `var`. A
// string that is exactly "{var}" takes the variable's JSON value as it is (so a number stays a
// number); inside a longer string the value is written as text. Braces are reserved for this.
//
// The letters file maps each of the 26 letters to an object of variables:
//   { "a": { "sound": "a", "name": "eI", "word": "apple" }, ..., "z": { ... } }
//
// Recipes ("type" picks the kind; any other key is an error, so typos are caught):
//   speech:   { "type": "speech", "text": "Well done!" | "phonemes": "b@",
//               "voice": "en-us", "rate": 140, "pitch": 60, "volume": 100,
//               "trim": false, "cut": 0, "loudness": -17, "normalize": 0 }
//             text may embed phonemes as [[...]]; phonemes is espeak's phoneme code without the
//             brackets; cut = seconds kept after the onset; loudness = LUFS the line is brought
//             to, SPEECH_LOUDNESS when left out, so every spoken cue sounds equally loud (0 = off);
//             normalize = the highest peak with loudness, the target peak without (0 = off).
//   effect:   { "type": "effect", "preset": "pop", "gain": 1, "pitch": 1 }
//             a named effect (pop, whoosh, chime, boop, sparkle, click), with its level and all
//             its frequencies scaled; or the general form:
//             { "type": "effect", "gain": 1, "layers": [ { "wave": "sine|triangle|square|saw|noise",
//               "start": 0, "duration": 0.1, "frequency": 440, "frequencyEnd": 0, "lowpass": 0,
//               "lowpassEnd": 0, "highpass": 0, "gain": 0.5, "attack": 0.005, "decay": 0.05,
//               "sustain": 0.7, "release": 0.05, "seed": 1 }, ... ] }
//             (seconds, Hz, linear gains; 0 turns a glide or filter off).
//   sequence: { "type": "sequence", "tempo": 110, "instrument": "lead|bell",
//               "notes": "C5:1 E5:1 G5:2 | R:1", "bass": "C3:2 G2:2", "leadGain": 0.28,
//               "bassGain": 0.22, "duck": 0.35, "speechGain": 1,
//               "speechDefaults": { <speech fields> },
//               "speech": [ { "beat": 0, "text": "..." | "phonemes": "...", <speech fields> }, ... ] }
//             Note text as ParseNotes documents (CueRecipe.h). Each spoken segment starts on its
//             beat (0 = the first) or, if the line before is still going, right after it; it takes
//             speechDefaults for the fields it leaves out, and ducks the music to `duck` while it
//             plays.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/CueRecipe.h"

namespace engine {

class CueTable {
public:
    CueTable() = default;

    /// Reads the table and its letters file. On any fault returns nullopt and fills *error with
    /// one message naming the file and the entry ("cues.json: cue \"pop\": ..."), or the line
    /// and column of a JSON syntax error; the same message is logged as an error.
    static std::optional<CueTable> Load(const std::filesystem::path& path, std::string* error);

    bool Has(std::string_view name) const;
    /// nullptr for an unknown name; valid while the table lives and the name is not Set again.
    const CueRecipe* Find(std::string_view name) const;
    /// every cue name, sorted
    std::vector<std::string> Names() const;
    std::size_t Size() const { return cues_.size(); }

    /// The cues that carry "group": `group`, sorted; empty for an unknown group.
    const std::vector<std::string>& Group(std::string_view group) const;

    /// Adds or replaces one cue (tools and tests build tables this way).
    void Set(std::string name, CueRecipe recipe);

private:
    std::map<std::string, CueRecipe, std::less<>> cues_;
    std::map<std::string, std::vector<std::string>, std::less<>> groups_;
};

}  // namespace engine
