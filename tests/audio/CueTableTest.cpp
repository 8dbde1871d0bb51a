/*
 * Tests how the cue table is loaded from JSON: plain cues, templates expanded over the alphabet,
 * extra files in a parts folder, and groups. The tests write small files into a temporary folder
 * and call Load, which gives a table or nothing; a bad entry fails the whole load and fills one
 * message that says where the fault is. Several tests overwrite the same files between loads, so
 * the order of Write and Load matters.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/Log.h"
#include "engine/audio/CueTable.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// A letters file for all 26 letters; `extra` is added to every letter's variables.
std::string LettersJson(const std::string& extra = "") {
    std::string out = "{";
    // For "c" this gives {"sound": "c@", "cut": 0.020000, "word": "cword"}; cut runs from 0 for
    // "a" to 0.25 for "z". The extra text goes in before the closing brace and so has to bring its
    // own leading comma.
    for (char c = 'a'; c <= 'z'; ++c) {
        if (c != 'a') out += ",";
        out += std::string("\"") + c + "\": {\"sound\": \"" + c +
               "@\", \"cut\": " + std::to_string((c - 'a') / 100.0) + ", \"word\": \"" + c + "word\"" +
               extra + "}";
    }
    return out + "}";
}

class CueTableFiles : public ::testing::Test {
protected:
    // The temporary stream is closed at the end of the statement, so the text is written out
    // before a Load that follows. An existing file is replaced, but a missing folder is not
    // created.
    void Write(const std::string& file, const std::string& text) { std::ofstream(dir.path() / file) << text; }

    // Files that the JSON names, such as letters.json, are found next to cues.json, so they have
    // to be written before this call.
    std::optional<CueTable> Load(const std::string& cues, std::string* error) {
        Write("cues.json", cues);
        return CueTable::Load(dir.path() / "cues.json", error);
    }

    testing_support::TempDir dir;
};

}  // namespace

TEST_F(CueTableFiles, ReadsEachKindOfRecipe) {
    std::string error;
    auto table = Load(R"({"cues": {
        "hello": {"type": "speech", "text": "Well done!", "rate": 150, "trim": true},
        "b": {"type": "speech", "phonemes": "b@", "cut": 0.12, "voice": "en-gb"},
        "pop": {"type": "effect", "preset": "pop", "gain": 0.5, "pitch": 2},
        "tick": {"type": "effect", "layers": [{"wave": "noise", "duration": 0.02, "lowpass": 900, "seed": 9}]},
        "tune": {"type": "sequence", "tempo": 100, "instrument": "bell", "notes": "C5:1 R:1", "bass": "C3:2",
                 "speechDefaults": {"pitch": 70},
                 "speech": [{"beat": 1, "text": "hi"}, {"beat": 2, "phonemes": "a", "pitch": 40}]}
    }})",
                      &error);
    ASSERT_TRUE(table) << error;
    // Names come back sorted, not in file order.
    EXPECT_EQ(table->Names(), (std::vector<std::string>{"b", "hello", "pop", "tick", "tune"}));

    // std::get throws if the cue holds another kind of recipe, so each access also checks the
    // type.
    const auto& hello = std::get<SpeechRecipe>(*table->Find("hello"));
    EXPECT_EQ(hello.text, "Well done!");
    EXPECT_EQ(hello.rate, 150);
    EXPECT_TRUE(hello.trim);
    EXPECT_EQ(hello.pitch, 60);  // default: a little raised
    EXPECT_EQ(std::get<SpeechRecipe>(*table->Find("b")).voice, "en-gb");

    const auto& pop = std::get<EffectRecipe>(*table->Find("pop"));
    EXPECT_DOUBLE_EQ(pop.gain, 0.5);
    EXPECT_DOUBLE_EQ(pop.layers[0].frequency, 2 * 880);  // preset pitched up an octave

    const auto& tick = std::get<EffectRecipe>(*table->Find("tick"));
    ASSERT_EQ(tick.layers.size(), 1u);
    EXPECT_EQ(tick.layers[0].wave, Waveform::Noise);
    EXPECT_EQ(tick.layers[0].seed, 9u);

    const auto& tune = std::get<SequenceRecipe>(*table->Find("tune"));
    EXPECT_EQ(tune.instrument, Instrument::Bell);
    EXPECT_EQ(tune.notes.size(), 2u);
    ASSERT_EQ(tune.speech.size(), 2u);
    EXPECT_EQ(tune.speech[0].speech.pitch, 70);  // from the defaults
    EXPECT_EQ(tune.speech[1].speech.pitch, 40);  // its own
    EXPECT_EQ(tune.speech[1].speech.phonemes, "a");

    EXPECT_FALSE(table->Has("nope"));
    EXPECT_EQ(table->Find("nope"), nullptr);
}

TEST_F(CueTableFiles, ABadEntryFailsWithOneMessageNamingTheFileAndTheEntry) {
    struct Case {
        const char* entry;
        const char* reason;
    };
    // The time limits work on the finished length. At tempo 30 a beat lasts 2 seconds, so 32 + 32
    // beats give 128 s and a segment at beat 1000 gives 2000 s. The long layer adds up as 30 + 30
    // + 5 = 65 s, and the chord has 9 notes against a limit of 8.
    const std::vector<Case> cases = {
        {R"([1, 2])", "recipe must be a JSON object"},
        {R"({"type": "song"})", "unknown type \"song\""},
        {R"({"text": "hi"})", "missing \"type\""},
        {R"({"type": "speech"})", "exactly one of \"text\" and \"phonemes\""},
        {R"({"type": "speech", "text": "a", "phonemes": "b"})", "exactly one of"},
        {R"({"type": "speech", "text": "a", "pich": 50})", "unknown key \"pich\""},
        {R"({"type": "speech", "text": "a", "pitch": 120})", "\"pitch\" is 120"},
        {R"({"type": "speech", "text": "a", "rate": "fast"})", "\"rate\" must be a whole number"},
        {R"({"type": "effect", "preset": "buzz"})", "unknown effect preset \"buzz\""},
        {R"({"type": "effect"})", "needs a \"preset\" or a non-empty \"layers\""},
        {R"({"type": "effect", "layers": [{"wave": "pulse"}]})", "unknown wave \"pulse\""},
        {R"({"type": "effect", "layers": [{"duration": 0, "release": 0}]})", "no length"},
        {R"({"type": "sequence", "notes": "C5 X9"})", "bad note \"X9\""},
        {R"({"type": "sequence", "notes": "C5", "instrument": "bass"})", "melody instrument"},
        {R"({"type": "sequence"})", "no notes and no speech"},
        {R"({"type": "sequence", "speech": [{"text": "hi"}]})", "spoken segment 0 needs a \"beat\""},
        // Recipes that would ask the synthesiser for unbounded time or memory.
        {R"({"type": "sequence", "notes": "C5:1e300"})", "a note of 1e+300 beats"},
        {R"({"type": "sequence", "notes": "C5:100000"})", "a note of 100000 beats"},
        {R"({"type": "sequence", "notes": "C5:1e-300"})", "(1/64 to 64 beats)"},
        {R"({"type": "sequence", "tempo": 30, "notes": "C5:32 C5:32"})", "lasts 128 s, longer than 60 s"},
        {R"({"type": "sequence", "tempo": 30, "speech": [{"beat": 1000, "text": "hi"}]})", "lasts 2000 s"},
        {R"({"type": "sequence", "notes": "C4+D4+E4+F4+G4+A4+B4+C5+D5"})", "a chord of more than 8"},
        {R"({"type": "effect", "layers": [{"start": 30, "duration": 30, "release": 5}]})", "lasts 65 s"},
        {R"({"type": "speech", "phonemes": "b@]] hello [[a"})", "no phoneme code"},
        {R"({"type": "speech", "text": "bad \u0001 byte"})", "control character"},
        {R"({"type": "speech", "text": "a", "voice": "../../etc"})", "voice name"},
    };
    for (const auto& c : cases) {
        std::string error;
        // A good cue stands beside the broken one, so the test also shows that one bad entry
        // refuses the whole table.
        auto table =
            Load(std::string(R"({"cues": {"fine": {"type": "effect", "preset": "pop"}, "broken": )") +
                     c.entry + "}}",
                 &error);
        EXPECT_FALSE(table) << c.entry;
        EXPECT_NE(error.find("cues.json: cue \"broken\": "), std::string::npos) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.entry << " -> " << error;
    }
}

TEST_F(CueTableFiles, LongSpeechIsRefusedForEveryLetterItReaches) {
    // A letter sound of 1000 characters reaches the speech engine through a template.
    Write("letters.json", LettersJson(", \"long\": \"" + std::string(1000, 'a') + "\""));
    std::string error;
    // {long} is replaced before the length is checked: the template holds 6 characters, the
    // expanded text 1000. The first letter, "a", is the one reported.
    EXPECT_FALSE(Load(R"({"letters": "letters.json",
        "templates": {"{letter}_sound": {"type": "speech", "text": "{long}"}}})",
                      &error));
    EXPECT_NE(error.find("template \"{letter}_sound\" for letter \"a\": \"text\" is 1000 bytes long"),
              std::string::npos)
        << error;
    EXPECT_FALSE(Load(
        R"({"cues": {"p": {"type": "speech", "phonemes": ")" + std::string(121, 'a') + R"("}}})", &error));
    EXPECT_NE(error.find("\"phonemes\" is 121 bytes long"), std::string::npos) << error;
}

TEST_F(CueTableFiles, BadJsonNamesLineAndColumnAndIsLogged) {
    std::vector<std::string> logged;
    // The sink refers to the local vector, so it has to be removed before the test ends, and that
    // happens before the first check that could leave early.
    const int sink = Log::AddSink([&](LogLevel level, const std::string& m) {
        if (level == LogLevel::Error) logged.push_back(m);
    });
    Log::SetConsoleEnabled(false);
    std::string error;
    EXPECT_FALSE(Load("{\n  \"cues\": {\n    \"pop\": {\"type\": \"effect\",, }\n  }\n}\n", &error));
    Log::SetConsoleEnabled(true);
    Log::RemoveSink(sink);
    EXPECT_NE(error.find("cues.json:3:30: JSON syntax error"), std::string::npos) << error;
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0], "[CueTable] " + error);

    EXPECT_FALSE(CueTable::Load(dir.path() / "absent.json", &error));
    EXPECT_NE(error.find("absent.json: cannot read"), std::string::npos) << error;
}

TEST_F(CueTableFiles, TemplatesExpandOverTheLettersWithTheirVariables) {
    Write("letters.json", LettersJson());
    std::string error;
    // "{cut}" is a string in the template, yet it stands alone, so it takes on the number from the
    // letters file. Inside a longer text, as in "{letter} is for {word}!", the variables are
    // pasted as text.
    auto table = Load(R"({"letters": "letters.json",
        "cues": {"pop": {"type": "effect", "preset": "pop"}},
        "templates": {
          "{letter}_letter_sound1": {"type": "speech", "phonemes": "{sound}", "cut": "{cut}", "trim": true},
          "song_{letter}": {"type": "sequence", "notes": "C5", "speech": [{"beat": 1, "text": "{letter} is for {word}!"}]}
        }})",
                      &error);
    ASSERT_TRUE(table) << error;
    // One plain cue and two templates over 26 letters make 53 entries.
    EXPECT_EQ(table->Size(), 1u + 2u * 26u);
    for (char c = 'a'; c <= 'z'; ++c) {
        const std::string l(1, c);
        const auto* sound = table->Find(l + "_letter_sound1");
        ASSERT_NE(sound, nullptr) << l;
        EXPECT_EQ(std::get<SpeechRecipe>(*sound).phonemes, l + "@");
        EXPECT_DOUBLE_EQ(std::get<SpeechRecipe>(*sound).cut, (c - 'a') / 100.0);  // a number stays a number
        const auto* song = table->Find("song_" + l);
        ASSERT_NE(song, nullptr) << l;
        EXPECT_EQ(std::get<SequenceRecipe>(*song).speech[0].speech.text, l + " is for " + l + "word!");
    }
}

TEST_F(CueTableFiles, TemplateFaultsNameTheTemplateAndTheLetter) {
    struct Case {
        std::string letters;
        std::string templates;
        std::string expected;
    };
    std::string noQ = LettersJson();
    // The search text with both quotes matches the key and not the values "q@" and "qword", so
    // replacing one quote is enough to rename the entry.
    noQ.replace(noQ.find("\"q\""), 1, "\"Q");  // the key becomes "Qq": not a letter
    // Faults from expansion are reported for the first letter that has them: "a" for an unknown
    // variable, but "o" for "p{letter}p", since that is where it meets the existing "pop". In the
    // last case the file stops after 6 characters, so the error is at column 7.
    const std::vector<Case> cases = {
        {LettersJson(), R"({"{letter}_x": {"type": "speech", "text": "{colour}"}})",
         "template \"{letter}_x\" for letter \"a\": unknown variable {colour}"},
        {LettersJson(), R"({"x_{letter}": {"type": "speech", "phonemes": "{sound}", "cut": "{word}"}})",
         "template \"x_{letter}\" for letter \"a\": \"cut\" must be a number"},
        {LettersJson(), R"({"fixed": {"type": "speech", "text": "hi"}})", "the name must contain {letter}"},
        {LettersJson(), R"({"p{letter}p": {"type": "effect", "preset": "pop"}})",
         "for letter \"o\": makes \"pop\", which is already a cue"},
        {noQ, R"({"{letter}": {"type": "speech", "text": "hi"}})",
         "letters.json: entry \"Qq\": not a letter"},
        {"{\"a\": {}}", R"({"{letter}": {"type": "speech", "text": "hi"}})",
         "letters.json: letter \"b\" is missing"},
        {"{\"a\": ", R"({"{letter}": {"type": "speech", "text": "hi"}})",
         "letters.json:1:7: JSON syntax error"},
    };
    for (const auto& c : cases) {
        Write("letters.json", c.letters);
        std::string error;
        EXPECT_FALSE(Load(R"({"letters": "letters.json", "cues": {"pop": {"type": "effect", "preset": "pop"}},
                              "templates": )" +
                              c.templates + "}",
                          &error))
            << c.expected;
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
    std::string error;
    // No "letters" entry here: templates are refused even though a letters file lies in the
    // folder.
    EXPECT_FALSE(Load(R"({"templates": {"{letter}": {"type": "speech", "text": "hi"}}})", &error));
    EXPECT_NE(error.find("templates need \"letters\""), std::string::npos) << error;
    // A misspelled section must fail loudly instead of leaving the table without cues.
    EXPECT_FALSE(Load(R"({"cue": {}})", &error));
    EXPECT_NE(error.find("unknown top-level key \"cue\""), std::string::npos) << error;
}

TEST_F(CueTableFiles, PartsAddTheirCuesAndGroupsAndANameMadeTwiceNamesBothFiles) {
    Write("letters.json", LettersJson());
    // Write does not create folders, so this comes before the part files.
    std::filesystem::create_directories(dir.path() / "games");
    // The part has no "letters" of its own; its template expands over those of the main file.
    Write("games/bubbles.json", R"({"cues": {"bubble_pop": {"type": "effect", "preset": "pop"}},
        "templates": {"{letter}_start": {"type": "speech", "text": "Pop {word}!", "group": "letter_{letter}"}}})");
    Write("games/clouds.json",
          R"({"cues": {"rain": {"type": "effect", "preset": "whoosh", "group": "weather"}}})");
    // Lies in the same folder without being JSON; the load below still has to succeed.
    Write("games/notes.txt", "not a cue file");
    std::string error;
    auto table = Load(R"({"letters": "letters.json", "parts": "games",
        "cues": {"pop": {"type": "effect", "preset": "pop"}},
        "templates": {"{letter}_congrats": {"type": "speech", "text": "Hooray!", "group": "letter_{letter}"}}})",
                      &error);
    ASSERT_TRUE(table) << error;
    EXPECT_TRUE(table->Has("bubble_pop"));
    EXPECT_TRUE(table->Has("rain"));
    EXPECT_EQ(std::get<SpeechRecipe>(*table->Find("q_start")).text, "Pop qword!");
    // A group gathers its cues from every file, and the recipe itself keeps no trace of it.
    EXPECT_EQ(table->Group("letter_q"), (std::vector<std::string>{"q_congrats", "q_start"}));
    EXPECT_EQ(table->Group("weather"), (std::vector<std::string>{"rain"}));
    EXPECT_TRUE(table->Group("letter_none").empty());

    // clouds.json is replaced, so "rain" is gone and "pop" now exists in a part and in the main
    // file. The error has to name both so that the clash can be found from either side.
    Write("games/clouds.json", R"({"cues": {"pop": {"type": "effect", "preset": "whoosh"}}})");
    EXPECT_FALSE(Load(
        R"({"letters": "letters.json", "parts": "games", "cues": {"pop": {"type": "effect", "preset": "pop"}}})",
        &error));
    EXPECT_NE(error.find("clouds.json"), std::string::npos) << error;
    EXPECT_NE(error.find("cues.json"), std::string::npos) << error;

    // A part may not nest parts, and a group must name something.
    Write("games/clouds.json", R"({"parts": "more"})");
    // "parts" is valid in the main file but counts as an unknown key in a part.
    EXPECT_FALSE(Load(R"({"letters": "letters.json", "parts": "games"})", &error));
    EXPECT_NE(error.find("unknown top-level key \"parts\""), std::string::npos) << error;
    // A group has to be text, so the number 3 is refused.
    Write("games/clouds.json", R"({"cues": {"rain": {"type": "effect", "preset": "pop", "group": 3}}})");
    EXPECT_FALSE(Load(R"({"letters": "letters.json", "parts": "games"})", &error));
    EXPECT_NE(error.find("\"group\""), std::string::npos) << error;
    EXPECT_FALSE(Load(R"({"parts": "nowhere"})", &error));
    EXPECT_NE(error.find("not a folder"), std::string::npos) << error;
}
