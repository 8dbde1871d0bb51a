/*
 * Tests the note text that sequences are written in and the canonical text that stands for a
 * recipe. ParseNotes turns steps into pitches and beats or gives an error, and FormatNotes writes
 * them back in one normal form. Canonical has to give different text for different recipes,
 * because a changed cue must not be mistaken for a stored one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "engine/audio/CueRecipe.h"

using namespace engine;

TEST(NoteText, ParsesPitchesChordsRestsAndBeats) {
    struct Case {
        const char* text;
        std::vector<std::vector<int>> pitches;
        std::vector<double> beats;
    };
    // Pitches are semitones with C4 at 60: Bb3 is 12 below that plus 10, so 58, and C#5 is 12
    // above plus 1, so 73. Without a length a step lasts 1 beat, fractions are divided out, a rest
    // has no pitches, and "|" adds no step.
    const std::vector<Case> cases = {
        {"C4", {{60}}, {1}},
        {"A4:2 R:0.5 | C#5:1/2", {{69}, {}, {73}}, {2, 0.5, 0.5}},
        {"Bb3:3/2 bb3 E5", {{58}, {58}, {76}}, {1.5, 1, 1}},
        {"C4+E4+G4:4", {{60, 64, 67}}, {4}},
        {"C0 B9", {{12}, {131}}, {1, 1}},
        {"  ", {}, {}},
    };
    for (const auto& c : cases) {
        std::string error;
        auto notes = ParseNotes(c.text, &error);
        ASSERT_TRUE(notes) << c.text << ": " << error;
        ASSERT_EQ(notes->size(), c.pitches.size()) << c.text;
        for (std::size_t i = 0; i < notes->size(); ++i) {
            EXPECT_EQ((*notes)[i].pitches, c.pitches[i]) << c.text << " step " << i;
            EXPECT_DOUBLE_EQ((*notes)[i].beats, c.beats[i]) << c.text << " step " << i;
        }
    }
    // The normal form uses numbers for pitches and spells out the length, even when it is 1.
    EXPECT_EQ(FormatNotes(*ParseNotes("C4:1 R:0.5 C4+E4:2", nullptr)), "60:1 R:0.5 60+64:2");
    EXPECT_DOUBLE_EQ(TotalBeats(*ParseNotes("C4:1 R:0.5 C4+E4:2", nullptr)), 3.5);
}

TEST(NoteText, RejectsBadStepsNamingThem) {
    for (const char* bad :
         {"H4", "C", "C10", "C4:0", "C4:-1", "C4:x", "C4:1/0", "C4+", "C#", "Cb:1", "C4:1:2"}) {
        std::string error;
        // A good step comes first, so parsing has to get past it and name the one that is wrong.
        EXPECT_FALSE(ParseNotes(std::string("C4 ") + bad, &error)) << bad;
        EXPECT_NE(error.find(bad), std::string::npos) << bad << ": " << error;
    }
}

TEST(CueRecipe, CanonicalTextChangesWithEveryField) {
    // Each mutation must produce its own cache key, or an edited cue would replay a stale clip.
    const SequenceRecipe base{.notes = {{{60}, 1}}, .speech = {{.beat = 1, .speech = {.text = "hi"}}}};
    // The first edit changes nothing and puts the base recipe's own key in the set. A new recipe
    // field needs a line here, or its absence from Canonical goes unnoticed.
    std::vector<std::function<void(SequenceRecipe&)>> edits = {
        [](auto&) {},
        [](auto& r) { r.tempo = 111; },
        [](auto& r) { r.instrument = Instrument::Bell; },
        [](auto& r) { r.notes[0].beats = 2; },
        [](auto& r) { r.notes[0].pitches.push_back(64); },
        [](auto& r) {
            r.bass = {{{36}, 1}};
        },
        [](auto& r) { r.leadGain = 0.1; },
        [](auto& r) { r.bassGain = 0.1; },
        [](auto& r) { r.speechGain = 0.5; },
        [](auto& r) { r.duck = 0.2; },
        [](auto& r) { r.speech[0].beat = 2; },
        [](auto& r) { r.speech[0].speech.text = "hi!"; },
        [](auto& r) { r.speech[0].speech.phonemes = "b"; },
        [](auto& r) { r.speech[0].speech.voice = "en-gb"; },
        [](auto& r) { r.speech[0].speech.rate = 150; },
        [](auto& r) { r.speech[0].speech.pitch = 61; },
        [](auto& r) { r.speech[0].speech.volume = 90; },
        [](auto& r) { r.speech[0].speech.trim = true; },
        [](auto& r) { r.speech[0].speech.cut = 0.1; },
        [](auto& r) { r.speech[0].speech.normalize = 0.5; },
    };
    std::set<std::string> keys;
    for (const auto& edit : edits) {
        // Each edit works on a fresh copy, so the keys differ by one change.
        SequenceRecipe r = base;
        edit(r);
        keys.insert(Canonical(CueRecipe{r}));
    }
    // A set drops duplicates, so equal sizes mean no two edits share a key.
    EXPECT_EQ(keys.size(), edits.size());

    EffectLayer layer;
    std::vector<std::function<void(EffectLayer&)>> layerEdits = {
        [](auto&) {},
        [](auto& l) { l.wave = Waveform::Noise; },
        [](auto& l) { l.start = 0.1; },
        [](auto& l) { l.duration = 0.2; },
        [](auto& l) { l.frequency = 441; },
        [](auto& l) { l.frequencyEnd = 200; },
        [](auto& l) { l.lowpass = 900; },
        [](auto& l) { l.lowpassEnd = 90; },
        [](auto& l) { l.highpass = 90; },
        [](auto& l) { l.gain = 0.51; },
        [](auto& l) { l.attack = 0.01; },
        [](auto& l) { l.decay = 0.01; },
        [](auto& l) { l.sustain = 0.1; },
        [](auto& l) { l.release = 0.01; },
        [](auto& l) { l.seed = 2; },
    };
    keys.clear();
    for (const auto& edit : layerEdits) {
        EffectLayer l = layer;
        edit(l);
        keys.insert(Canonical(CueRecipe{EffectRecipe{.layers = {l}}}));
    }
    // This gain belongs to the whole effect rather than the layer, so it adds one key to those of
    // the layer edits.
    keys.insert(Canonical(CueRecipe{EffectRecipe{.layers = {layer}, .gain = 0.9}}));
    EXPECT_EQ(keys.size(), layerEdits.size() + 1);

    // Text that looks like another field cannot forge a key.
    EXPECT_NE(Canonical(SpeechRecipe{.text = "a\",phonemes=\"b"}),
              Canonical(SpeechRecipe{.text = "a", .phonemes = "b"}));
}
