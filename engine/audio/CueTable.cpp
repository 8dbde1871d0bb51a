/*
 * Loads the cue table from JSON and answers lookups by name. CueTable::Load runs LoadFile on the
 * main file, then on each part in sorted order, passing the same maps so that cues and groups add
 * up across files. Plain cues go straight to ReadRecipe, while templates are first expanded for
 * each letter through Interpolate and Expand. The recipe readers check ranges and unknown keys
 * through a Fields view and give up by throwing EntryError, which LoadFile turns into a message.
 * The first error ends the load, and no table is handed back.
 */
#include "engine/audio/CueTable.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <stdexcept>

#include "engine/JsonReader.h"
#include "engine/Log.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Synth.h"

namespace engine {

namespace {

using nlohmann::json;

// Thrown inside this file only, to abandon the entry being read; Load turns it into a message.
struct EntryError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Marked noreturn so that callers may go on as if the check held, and ReadRecipe may end with a
// call to it instead of a return.
[[noreturn]] void Fail(const std::string& message) {
    throw EntryError(message);
}

// "key" in quotes. Built by appending: GCC 12 gives a false -Wrestrict warning on
// "literal" + std::string at -O2.
std::string Quoted(const char* key) {
    std::string out(1, '"');
    out += key;
    out += '"';
    return out;
}

// Reads a table file; a file larger than any document may be is refused unread.
std::optional<std::string> ReadFile(const std::filesystem::path& path, std::string* tooLarge = nullptr) {
    std::error_code ec;
    // An error from file_size, as for a missing file, is passed over here, and opening the file
    // below decides. tooLarge is filled for the size limit alone, so a caller can tell the two
    // failures apart.
    if (const auto size = std::filesystem::file_size(path, ec); !ec && size > JsonReader::MAX_BYTES) {
        if (tooLarge) *tooLarge = "larger than " + std::to_string(JsonReader::MAX_BYTES >> 20) + " MiB";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Parses JSON text; when it is refused reports "file:line:column: message".
std::optional<json> ParseJson(const std::string& text, const std::string& fileName, std::string* error) {
    JsonParseError problem;
    auto doc = JsonReader::Parse(text, &problem);
    if (!doc) {
        *error = fileName + ":" + std::to_string(problem.line) + ":" + std::to_string(problem.column) +
                 ": JSON syntax error: " + problem.message;
    }
    return doc;
}

// ---------------------------------------------------------------------------------------------
// Field readers. Each recipe object is read through a Fields view that remembers which keys
// were used, so leftovers (typos) are reported.

class Fields {
public:
    // Keeps a reference, not a copy, so the JSON object has to outlive the view.
    Fields(const json& object, std::string what) : object_(object), what_(std::move(what)) {
        if (!object_.is_object()) Fail(what_ + " must be a JSON object");
    }

    // Does not mark the key as used: a key that is tested but not read still counts as unknown in
    // CheckAllUsed.
    bool Has(const char* key) const { return object_.contains(key); }

    // The key counts as used even when it is absent. A key holding JSON null is present, so the
    // typed readers below refuse it instead of taking the fallback.
    const json* Get(const char* key) {
        used_.insert(key);
        auto it = object_.find(key);
        return it == object_.end() ? nullptr : &*it;
    }

    // An absent key yields the fallback without a range check, so the caller must pass one that
    // fits. Both bounds are allowed values, and the negated test also refuses NaN.
    double Number(const char* key, double fallback, double min, double max) {
        const json* v = Get(key);
        if (!v) return fallback;
        if (!v->is_number()) Fail(Quoted(key) + " must be a number");
        const double d = v->get<double>();
        if (!(d >= min && d <= max)) Fail(Quoted(key) + " is " + v->dump() + ", outside " + Range(min, max));
        return d;
    }

    int Integer(const char* key, int fallback, int min, int max) {
        const json* v = Get(key);
        if (!v) return fallback;
        // A number written with a decimal point is a float to nlohmann::json, so 140.0 is refused
        // where 140 passes.
        if (!v->is_number_integer()) Fail(Quoted(key) + " must be a whole number");
        // Read wide first: 3000000000 is then caught by the range test instead of being cut down
        // to an int.
        const auto i = v->get<long long>();
        if (i < min || i > max) Fail(Quoted(key) + " is " + v->dump() + ", outside " + Range(min, max));
        return static_cast<int>(i);
    }

    bool Bool(const char* key, bool fallback) {
        const json* v = Get(key);
        if (!v) return fallback;
        if (!v->is_boolean()) Fail(Quoted(key) + " must be true or false");
        return v->get<bool>();
    }

    std::string String(const char* key, std::string fallback) {
        const json* v = Get(key);
        if (!v) return fallback;
        if (!v->is_string()) Fail(Quoted(key) + " must be a string");
        return v->get<std::string>();
    }

    // Call it after the last read, because keys not asked for by then are reported as unknown.
    void CheckAllUsed() const {
        for (const auto& [key, value] : object_.items())
            if (!used_.count(key)) Fail("unknown key \"" + key + "\" in " + what_);
    }

private:
    static std::string Range(double min, double max) {
        std::ostringstream s;
        s << min << ".." << max;
        return s.str();
    }

    const json& object_;
    std::string what_;
    std::set<std::string> used_;
};

// Longest spoken text and phoneme string, bytes: a letter sound, a word or a short sentence. The
// speech engine misbehaves on very long input, and nothing the game says is longer.
constexpr std::size_t MAX_SPEECH_TEXT = 240;
constexpr std::size_t MAX_PHONEMES = 120;
constexpr std::size_t MAX_VOICE_NAME = 40;
// A tune's limits: notes of 1/64 to 64 beats, chords of up to 8 pitches, a few thousand steps.
constexpr double MIN_NOTE_BEATS = 1.0 / 64;
constexpr double MAX_NOTE_BEATS = 64;
constexpr std::size_t MAX_CHORD = 8;
constexpr std::size_t MAX_STEPS = 4096;
constexpr std::size_t MAX_LAYERS = 32;
constexpr std::size_t MAX_SPOKEN_SEGMENTS = 64;

std::string Short(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

std::string Seconds(double s) {
    return Short(s) + " s";
}

// Text the speech engine is handed: UTF-8 without control characters.
void CheckSpeechText(const std::string& text, const char* key, std::size_t max) {
    if (text.size() > max)
        Fail(Quoted(key) + " is " + std::to_string(text.size()) + " bytes long, more than " +
             std::to_string(max));
    // unsigned char matters: with a signed char, bytes from 0x80 up would be negative and count as
    // control characters.
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7F) Fail(Quoted(key) + " holds a control character");
    // Well-formed UTF-8 (no stray continuation bytes or cut sequences).
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The lead byte gives the sequence length: 0xC3 >> 5 is 0x6, so 2 bytes; 0xE2 >> 4 is 0xE,
        // so 3. A stray continuation byte such as 0x80 matches none of the tests and gives 0.
        const std::size_t n = c < 0x80           ? 1
                              : (c >> 5) == 0x6  ? 2
                              : (c >> 4) == 0xE  ? 3
                              : (c >> 3) == 0x1E ? 4
                                                 : 0;
        // The length is tested before the continuation bytes are read, so a sequence cut off at
        // the end is refused without reading past the text.
        if (n == 0 || i + n > text.size()) Fail(Quoted(key) + " is not valid UTF-8");
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                Fail(Quoted(key) + " is not valid UTF-8");
        i += n;
    }
}

// Takes the values already in r as defaults, which lets ReadSequence lay a segment over its
// speechDefaults. It leaves two checks to the caller: unknown keys, because a segment also has a
// "beat", and the presence of words, because defaults may have none.
void ReadSpeechFields(Fields& f, SpeechRecipe& r) {
    r.text = f.String("text", r.text);
    CheckSpeechText(r.text, "text", MAX_SPEECH_TEXT);
    r.phonemes = f.String("phonemes", r.phonemes);
    // Phoneme codes are printable ASCII; brackets would end the phoneme run they are put in.
    if (r.phonemes.size() > MAX_PHONEMES)
        Fail("\"phonemes\" is " + std::to_string(r.phonemes.size()) + " bytes long, more than " +
             std::to_string(MAX_PHONEMES));
    for (unsigned char c : r.phonemes)
        if (c < 0x20 || c > 0x7E || c == '[' || c == ']')
            Fail("\"phonemes\" holds a character that is no phoneme code");
    r.voice = f.String("voice", r.voice);
    // Letters, digits, '-', '_' and '+' are let through, so the name cannot hold a space or a path
    // separator.
    if (r.voice.empty() || r.voice.size() > MAX_VOICE_NAME ||
        !std::all_of(r.voice.begin(), r.voice.end(),
                     [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_' || c == '+'; }))
        Fail("\"voice\" must be a voice name such as en-us");
    r.rate = f.Integer("rate", r.rate, 80, 450);
    r.pitch = f.Integer("pitch", r.pitch, 0, 99);
    r.volume = f.Integer("volume", r.volume, 0, 200);
    r.trim = f.Bool("trim", r.trim);
    r.cut = f.Number("cut", r.cut, 0, 30);
    // The allowed set has a gap: Number accepts -40..0, then the next test takes out everything
    // between -6 and 0. So -6 and 0 pass, and -3 is refused.
    r.loudness = f.Number("loudness", r.loudness, -40, 0);
    if (r.loudness > -6 && r.loudness != 0)
        Fail("\"loudness\" must be -40..-6 LUFS, or 0 to leave the level to \"normalize\"");
    r.normalize = f.Number("normalize", r.normalize, 0, 0.95);
}

void RequireWords(const SpeechRecipe& r, const std::string& what) {
    if (r.text.empty() == r.phonemes.empty()) Fail(what + " needs exactly one of \"text\" and \"phonemes\"");
}

SpeechRecipe ReadSpeech(const json& j) {
    Fields f(j, "speech recipe");
    // ReadRecipe has already acted on "type"; this read marks it as used so that CheckAllUsed lets
    // it pass.
    f.Get("type");
    SpeechRecipe r;
    ReadSpeechFields(f, r);
    f.CheckAllUsed();
    RequireWords(r, "a speech recipe");
    return r;
}

EffectLayer ReadLayer(const json& j, std::size_t index) {
    Fields f(j, "layer " + std::to_string(index));
    EffectLayer l;
    const std::string wave = f.String("wave", ToString(l.wave));
    auto w = WaveformFromString(wave);
    if (!w) Fail("layer " + std::to_string(index) + ": unknown wave \"" + wave + "\"");
    l.wave = *w;
    l.start = f.Number("start", l.start, 0, 30);
    // Each limit holds for one field; together they still allow 30 + 30 + 10 = 70 seconds, which
    // is why ReadEffect checks the whole length again.
    l.duration = f.Number("duration", l.duration, 0, 30);
    l.frequency = f.Number("frequency", l.frequency, 0, 20000);
    l.frequencyEnd = f.Number("frequencyEnd", l.frequencyEnd, 0, 20000);
    l.lowpass = f.Number("lowpass", l.lowpass, 0, 20000);
    l.lowpassEnd = f.Number("lowpassEnd", l.lowpassEnd, 0, 20000);
    l.highpass = f.Number("highpass", l.highpass, 0, 20000);
    l.gain = f.Number("gain", l.gain, 0, 4);
    l.attack = f.Number("attack", l.attack, 0, 10);
    l.decay = f.Number("decay", l.decay, 0, 10);
    l.sustain = f.Number("sustain", l.sustain, 0, 1);
    l.release = f.Number("release", l.release, 0, 10);
    // The top is the largest int, because Integer returns int; with 0 as the bottom the casts lose
    // nothing.
    l.seed = static_cast<uint32_t>(f.Integer("seed", static_cast<int>(l.seed), 0, 2147483647));
    f.CheckAllUsed();
    return l;
}

EffectRecipe ReadEffect(const json& j) {
    Fields f(j, "effect recipe");
    f.Get("type");
    EffectRecipe r;
    // Preset and layers are two separate forms. "pitch" is read in the preset form alone, so
    // beside "layers" it is reported as an unknown key.
    if (f.Has("preset")) {
        const std::string preset = f.String("preset", "");
        auto p = Synth::Preset(preset);
        if (!p) Fail("unknown effect preset \"" + preset + "\"");
        r = *p;
        const double pitch = f.Number("pitch", 1.0, 0.1, 10);
        // Zero means no glide or no filter and stays zero when multiplied. With pitch 2, a layer
        // at 440 Hz goes to 880 Hz, and its filter cutoffs double with it.
        for (auto& l : r.layers)
            for (double* hz : {&l.frequency, &l.frequencyEnd, &l.lowpass, &l.lowpassEnd, &l.highpass})
                *hz *= pitch;
        // Has its own message; otherwise CheckAllUsed would call "layers" an unknown key.
        if (f.Has("layers")) Fail("an effect has either \"preset\" or \"layers\", not both");
    } else {
        const json* layers = f.Get("layers");
        if (!layers || !layers->is_array() || layers->empty())
            Fail("an effect needs a \"preset\" or a non-empty \"layers\" array");
        if (layers->size() > MAX_LAYERS)
            Fail("an effect has at most " + std::to_string(MAX_LAYERS) + " layers, not " +
                 std::to_string(layers->size()));
        for (std::size_t i = 0; i < layers->size(); ++i) r.layers.push_back(ReadLayer((*layers)[i], i));
    }
    // Comes after the preset is copied in, so a preset's own gain is the default and a given gain
    // replaces it rather than multiplying it.
    r.gain = f.Number("gain", r.gain, 0, 4);
    f.CheckAllUsed();
    if (r.Length() <= 0) Fail("the effect has no length");
    if (r.Length() > AudioClip::MAX_SECONDS)
        Fail("the effect lasts " + Seconds(r.Length()) + ", longer than " + Seconds(AudioClip::MAX_SECONDS));
    return r;
}

std::vector<Note> ReadNotes(Fields& f, const char* key) {
    const std::string text = f.String(key, "");
    std::string error;
    auto notes = ParseNotes(text, &error);
    if (!notes) Fail(Quoted(key) + ": " + JsonReader::Abbreviate(error, 80));
    if (notes->size() > MAX_STEPS)
        Fail(Quoted(key) + " has " + std::to_string(notes->size()) + " steps, more than " +
             std::to_string(MAX_STEPS));
    for (const Note& n : *notes) {
        if (!(n.beats >= MIN_NOTE_BEATS && n.beats <= MAX_NOTE_BEATS))
            Fail(Quoted(key) + ": a note of " + Short(n.beats) + " beats (1/64 to 64 beats)");
        if (n.pitches.size() > MAX_CHORD)
            Fail(Quoted(key) + ": a chord of more than " + std::to_string(MAX_CHORD) + " pitches");
    }
    return *notes;
}

SequenceRecipe ReadSequence(const json& j) {
    Fields f(j, "sequence recipe");
    f.Get("type");
    SequenceRecipe r;
    r.tempo = f.Number("tempo", r.tempo, 30, 300);
    const std::string instrument = f.String("instrument", ToString(r.instrument));
    auto i = InstrumentFromString(instrument);
    if (!i || *i == Instrument::Bass) Fail("unknown melody instrument \"" + instrument + "\" (lead or bell)");
    r.instrument = *i;
    r.notes = ReadNotes(f, "notes");
    r.bass = ReadNotes(f, "bass");
    r.leadGain = f.Number("leadGain", r.leadGain, 0, 2);
    r.bassGain = f.Number("bassGain", r.bassGain, 0, 2);
    r.speechGain = f.Number("speechGain", r.speechGain, 0, 2);
    r.duck = f.Number("duck", r.duck, 0, 1);

    SpeechRecipe defaults;
    if (const json* d = f.Get("speechDefaults")) {
        Fields df(*d, "\"speechDefaults\"");
        ReadSpeechFields(df, defaults);
        df.CheckAllUsed();
    }
    if (const json* lines = f.Get("speech")) {
        if (!lines->is_array()) Fail("\"speech\" must be an array of spoken segments");
        if (lines->size() > MAX_SPOKEN_SEGMENTS)
            Fail("a sequence has at most " + std::to_string(MAX_SPOKEN_SEGMENTS) + " spoken segments");
        for (std::size_t k = 0; k < lines->size(); ++k) {
            const std::string what = "spoken segment " + std::to_string(k);
            Fields sf((*lines)[k], what);
            SpeechSegment segment;
            // Asked for with Has, because Number would quietly take its fallback and start the
            // line on beat 0.
            if (!sf.Has("beat")) Fail(what + " needs a \"beat\"");
            segment.beat = sf.Number("beat", 0, 0, 1000);
            segment.speech = defaults;
            // Words are not inherited. A text left over from the defaults next to a segment's own
            // phonemes would be refused by RequireWords, and a segment with neither would repeat
            // the default line.
            segment.speech.text.clear();
            segment.speech.phonemes.clear();
            ReadSpeechFields(sf, segment.speech);
            sf.CheckAllUsed();
            RequireWords(segment.speech, what);
            r.speech.push_back(std::move(segment));
        }
    }
    f.CheckAllUsed();
    if (r.notes.empty() && r.bass.empty() && r.speech.empty())
        Fail("the sequence has no notes and no speech");
    // The written length (and where the last line starts) must fit one clip; spoken lines add
    // their own length, which the speech engine caps.
    double beats = std::max(TotalBeats(r.notes), TotalBeats(r.bass));
    for (const auto& segment : r.speech) beats = std::max(beats, segment.beat);
    // At tempo 120 a beat lasts 0.5 s, so 120 beats make 60 s and pass, while 121 make 60.5 s and
    // are refused.
    const double seconds = beats * r.BeatSeconds();
    if (seconds > AudioClip::MAX_SECONDS)
        Fail("the sequence lasts " + Seconds(seconds) + ", longer than " + Seconds(AudioClip::MAX_SECONDS));
    return r;
}

CueRecipe ReadRecipe(const json& j) {
    if (!j.is_object()) Fail("a recipe must be a JSON object");
    auto type = j.find("type");
    if (type == j.end() || !type->is_string()) Fail("missing \"type\" (speech, effect or sequence)");
    const std::string t = type->get<std::string>();
    if (t == "speech") return ReadSpeech(j);
    if (t == "effect") return ReadEffect(j);
    if (t == "sequence") return ReadSequence(j);
    Fail("unknown type \"" + t + "\" (speech, effect or sequence)");
}

// ---------------------------------------------------------------------------------------------
// Templates

std::string ValueText(const json& v) {
    // Strings go in without quotes, which dump would add. Other values use their JSON text, so the
    // number 0.5 is inserted as 0.5.
    return v.is_string() ? v.get<std::string>() : v.dump();
}

// Replaces each {name} from left to right. For "cue_{letter}" with letter a, open is 4 and close
// is 11, the name is the 6 characters between them, and the result is "cue_a". A "}" without an
// opening brace is kept as plain text.
std::string Interpolate(const std::string& text, const json& vars) {
    std::string out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t open = text.find('{', pos);
        if (open == std::string::npos) {
            out.append(text, pos, std::string::npos);
            break;
        }
        const std::size_t close = text.find('}', open);
        if (close == std::string::npos) Fail("unclosed \"{\" in \"" + text + "\"");
        out.append(text, pos, open - pos);
        const std::string name = text.substr(open + 1, close - open - 1);
        auto it = vars.find(name);
        if (it == vars.end()) Fail("unknown variable {" + name + "}");
        out += ValueText(*it);
        // Continues after the closing brace in the source text, so braces inside an inserted value
        // are not expanded again.
        pos = close + 1;
    }
    return out;
}

json Expand(const json& node, const json& vars) {
    if (node.is_string()) {
        const std::string s = node.get<std::string>();
        // A string that is one variable and nothing else takes over the variable's JSON type:
        // "{rate}" with 120 becomes the number 120, which Fields::Integer needs. "{a}{b}" has a
        // second opening brace and goes to Interpolate, which gives text.
        if (s.size() > 2 && s.front() == '{' && s.back() == '}' && s.find('{', 1) == std::string::npos) {
            auto it = vars.find(s.substr(1, s.size() - 2));
            if (it == vars.end()) Fail("unknown variable " + s);
            return *it;
        }
        return Interpolate(s, vars);
    }
    if (node.is_array()) {
        json out = json::array();
        for (const auto& item : node) out.push_back(Expand(item, vars));
        return out;
    }
    if (node.is_object()) {
        json out = json::object();
        for (const auto& [key, value] : node.items()) out[key] = Expand(value, vars);
        return out;
    }
    return node;
}

// Reads the letters file: all 26 letters, each an object of variables; {letter} is added.
std::optional<std::map<char, json>> LoadLetters(const std::filesystem::path& path, std::string* error) {
    const std::string fileName = path.string();
    std::string tooLarge;
    auto text = ReadFile(path, &tooLarge);
    if (!text) {
        *error = fileName + ": cannot read the letters file" + (tooLarge.empty() ? "" : ": " + tooLarge);
        return std::nullopt;
    }
    auto doc = ParseJson(*text, fileName, error);
    if (!doc) return std::nullopt;
    if (!doc->is_object()) {
        *error = fileName + ": must be a JSON object of letters";
        return std::nullopt;
    }
    std::map<char, json> letters;
    for (const auto& [key, value] : doc->items()) {
        if (key.size() != 1 || key[0] < 'a' || key[0] > 'z') {
            *error = fileName + ": entry \"" + key + "\": not a letter a..z";
            return std::nullopt;
        }
        if (!value.is_object()) {
            *error = fileName + ": letter \"" + key + "\": must be an object of variables";
            return std::nullopt;
        }
        json vars = value;
        // Set after the copy, so it replaces a variable of that name in the file.
        vars["letter"] = key;
        letters[key[0]] = std::move(vars);
    }
    // Templates run once per entry of this map, so a gap would silently leave out cues.
    for (char c = 'a'; c <= 'z'; ++c) {
        if (!letters.count(c)) {
            *error = fileName + ": letter \"" + std::string(1, c) + "\" is missing";
            return std::nullopt;
        }
    }
    return letters;
}

}  // namespace

// -------------------------------------------------------------------------------------------------

namespace {

// Reads one table file (the main one, or a part) into `table`. `inheritedLetters` is the main
// file's letters file, used by a part's templates when the part names none of its own.
// `origin` remembers which file made each cue, so a name made twice names both files.
bool LoadFile(const std::filesystem::path& path, bool isMain, const std::filesystem::path& inheritedLetters,
              std::map<std::string, CueRecipe, std::less<>>& cues, std::map<std::string, std::string>& origin,
              std::map<std::string, std::vector<std::string>, std::less<>>& groups, std::string& message,
              std::vector<std::filesystem::path>* partsOut, std::filesystem::path* lettersOut) {
    // On failure the maps may already hold some entries; Load drops the whole table, so nothing
    // has to be undone. partsOut and lettersOut are null for a part.
    const std::string fileName = path.string();
    std::string tooLarge;
    auto text = ReadFile(path, &tooLarge);
    if (!text) {
        message = fileName + ": cannot read the cue table" + (tooLarge.empty() ? "" : ": " + tooLarge);
        return false;
    }
    auto doc = ParseJson(*text, fileName, &message);
    if (!doc) return false;
    if (!doc->is_object()) {
        message = fileName + ": the cue table must be a JSON object";
        return false;
    }
    for (const auto& [key, value] : doc->items()) {
        // "parts" is known in the main file alone, so a part cannot name further parts.
        const bool known =
            key == "letters" || key == "cues" || key == "templates" || (isMain && key == "parts");
        if (!known) {
            message = fileName + ": unknown top-level key \"" + key + "\" (letters, cues, templates" +
                      (isMain ? ", parts)" : ")");
            return false;
        }
    }

    // One cue: its recipe, and the sound group it belongs to (read off the recipe: the recipe
    // reader knows nothing of groups).
    auto add = [&](const std::string& name, json recipe, const std::string& what) -> bool {
        // Looked up before the recipe is read, because cues.emplace would keep the first cue and
        // drop the second without a word.
        if (auto it = origin.find(name); it != origin.end()) {
            message = what + ": makes \"" + name + "\", which " +
                      (it->second == fileName ? std::string("is already a cue")
                                              : "is already a cue of " + it->second);
            return false;
        }
        std::string group;
        if (recipe.is_object()) {
            // recipe is the lambda's own copy, so "group" can be taken out. Left in, it would
            // reach the recipe readers and fail as an unknown key.
            if (auto g = recipe.find("group"); g != recipe.end()) {
                if (!g->is_string() || g->get<std::string>().empty()) {
                    message = what + ": \"group\" must be a non-empty string";
                    return false;
                }
                // Copied before the erase, which makes g invalid.
                group = g->get<std::string>();
                recipe.erase(g);
            }
        }
        try {
            cues.emplace(name, ReadRecipe(recipe));
        } catch (const EntryError& e) {
            message = what + ": " + e.what();
            return false;
        }
        // Recorded after the recipe has been accepted, so origin and cues hold the same names.
        origin.emplace(name, fileName);
        if (!group.empty()) groups[group].push_back(name);
        return true;
    };

    if (auto list = doc->find("cues"); list != doc->end()) {
        if (!list->is_object()) {
            message = fileName + ": \"cues\" must be an object of name: recipe";
            return false;
        }
        for (const auto& [name, recipe] : list->items())
            if (!add(name, recipe, fileName + ": cue \"" + name + "\"")) return false;
    }

    std::filesystem::path lettersPath = inheritedLetters;
    if (auto lettersKey = doc->find("letters"); lettersKey != doc->end()) {
        if (!lettersKey->is_string()) {
            message = fileName + ": \"letters\" must be the path of the letters file";
            return false;
        }
        // A relative path is taken from the folder of the file that names it, so a part's own
        // letters path starts at the part's folder.
        lettersPath = path.parent_path() / lettersKey->get<std::string>();
    }
    if (lettersOut) *lettersOut = lettersPath;

    if (partsOut) {
        if (auto parts = doc->find("parts"); parts != doc->end()) {
            if (!parts->is_string()) {
                message = fileName + ": \"parts\" must be the path of a folder of cue files";
                return false;
            }
            const std::filesystem::path folder = path.parent_path() / parts->get<std::string>();
            std::error_code ec;
            if (!std::filesystem::is_directory(folder, ec)) {
                message = fileName + ": \"parts\": " + folder.string() + " is not a folder";
                return false;
            }
            // Takes the .json entries directly inside the folder; subfolders are not searched.
            for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
                if (entry.path().extension() == ".json") partsOut->push_back(entry.path());
            // Directory order is unspecified; sorting makes the load order, and so the first error
            // reported, the same on each run.
            std::sort(partsOut->begin(), partsOut->end());
        }
    }

    auto templates = doc->find("templates");
    if (templates == doc->end()) return true;
    if (!templates->is_object()) {
        message = fileName + ": \"templates\" must be an object of name: recipe";
        return false;
    }
    if (lettersPath.empty()) {
        message = fileName + ": templates need \"letters\": the path of the letters file";
        return false;
    }
    auto letters = LoadLetters(lettersPath, &message);
    if (!letters) return false;
    for (const auto& [pattern, recipe] : templates->items()) {
        // Without {letter} in the pattern, each letter could produce the same name, and the second
        // would be refused as a duplicate; this message names the real cause.
        if (pattern.find("{letter}") == std::string::npos) {
            message = fileName + ": template \"" + pattern + "\": the name must contain {letter}";
            return false;
        }
        for (const auto& [letter, vars] : *letters) {
            const std::string what =
                fileName + ": template \"" + pattern + "\" for letter \"" + std::string(1, letter) + "\"";
            std::string name;
            json expanded;
            try {
                name = Interpolate(pattern, vars);
                expanded = Expand(recipe, vars);
            } catch (const EntryError& e) {
                message = what + ": " + e.what();
                return false;
            }
            if (!add(name, std::move(expanded), what)) return false;
        }
    }
    return true;
}

}  // namespace

std::optional<CueTable> CueTable::Load(const std::filesystem::path& path, std::string* error) {
    std::string message;
    // A lambda, so that each early return passes through the one place below that logs and fills
    // error.
    auto result = [&]() -> std::optional<CueTable> {
        CueTable table;
        std::map<std::string, std::string> origin;
        std::vector<std::filesystem::path> parts;
        std::filesystem::path letters;
        // The main file goes first because it yields the list of parts and the letters path they
        // inherit.
        if (!LoadFile(path, true, {}, table.cues_, origin, table.groups_, message, &parts, &letters))
            return std::nullopt;
        for (const auto& part : parts)
            if (!LoadFile(part, false, letters, table.cues_, origin, table.groups_, message, nullptr,
                          nullptr))
                return std::nullopt;
        // Members were added in load order, file by file; sorting makes a group's order depend on
        // the names alone.
        for (auto& [group, names] : table.groups_) std::sort(names.begin(), names.end());
        return table;
    }();
    if (!result) {
        Log::Error("[CueTable] " + message);
        if (error) *error = message;
    }
    return result;
}

const std::vector<std::string>& CueTable::Group(std::string_view group) const {
    // Returned by reference for an unknown group, so it has to outlive the call; hence static.
    static const std::vector<std::string> none;
    auto it = groups_.find(group);
    return it == groups_.end() ? none : it->second;
}

bool CueTable::Has(std::string_view name) const {
    return cues_.find(name) != cues_.end();
}

// The pointer leads into the map itself. It stays valid while the table lives and other cues are
// added, and a Set on the same name changes the recipe behind it.
const CueRecipe* CueTable::Find(std::string_view name) const {
    auto it = cues_.find(name);
    return it == cues_.end() ? nullptr : &it->second;
}

std::vector<std::string> CueTable::Names() const {
    std::vector<std::string> names;
    names.reserve(cues_.size());
    for (const auto& [name, recipe] : cues_) names.push_back(name);
    return names;
}

// Replaces a cue of the same name, where LoadFile refuses one. The recipe is stored as given,
// without the readers' range checks, and the groups are left as they are.
void CueTable::Set(std::string name, CueRecipe recipe) {
    cues_.insert_or_assign(std::move(name), std::move(recipe));
}

}  // namespace engine
