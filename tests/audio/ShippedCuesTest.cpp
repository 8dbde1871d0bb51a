/*
 * Holds the shipped cue table to a list of names and checks how its recipes sound once rendered.
 * Shipped() loads cues.json once and the tests share that table; the rendering tests put a
 * ClipLibrary of their own over it and ask for clips by name. Clips hold 16-bit samples, which
 * Samples() turns into floats for the loudness and edge checks. Lines spoken inside tunes bypass
 * the library and go straight through SpeechSynth, so they are measured without the music.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

#include "engine/audio/ClipLibrary.h"
#include "engine/audio/CueTable.h"
#include "engine/audio/Loudness.h"
#include "engine/audio/SpeechSynth.h"

using namespace engine;

namespace {

// The environment variable wins when it is set; otherwise the data folder of the source tree is
// used.
std::filesystem::path DataDir() {
    if (const char* dir = std::getenv("ZORBLY_DATA_DIR")) return dir;
    return std::filesystem::path(ZORBLY_SOURCE_DIR) / "data";
}

// Loaded by the first caller and kept until the program ends, so the returned reference stays
// valid across tests. A failed load is reported in the test that called first; the empty table it
// leaves is kept too, and later callers get it without a second attempt.
const CueTable& Shipped() {
    static const CueTable table = [] {
        std::string error;
        auto loaded = CueTable::Load(DataDir() / "Audio" / "cues.json", &error);
        EXPECT_TRUE(loaded) << error;
        return loaded ? *loaded : CueTable{};
    }();
    return table;
}

// Gives 26 names in alphabetical order. The letter is appended as a character because prefix is a
// std::string: "az_letter_sound_" with no suffix starts at "az_letter_sound_a".
std::vector<std::string> LetterCues(const std::string& prefix, const std::string& suffix) {
    std::vector<std::string> names;
    for (char c = 'a'; c <= 'z'; ++c) names.push_back(prefix + c + suffix);
    return names;
}

}  // namespace

// Works in both directions: Has() finds a missing cue, and the equal count finds one too many. The
// count holds only while the list has no duplicates, so a name must not be entered twice.
TEST(ShippedCues, EveryCueTheGameNamesIsThere) {
    std::vector<std::string> expected = {"pop",
                                         "whoosh",
                                         "chime",
                                         "boop",
                                         "sparkle",
                                         "click",
                                         "item_appear",
                                         "camera_pan",
                                         "menu_intro",
                                         "songmode_intro",
                                         "songmode_outro",
                                         "bubble_pop",
                                         "bubble_correct",
                                         "bubble_wrong",
                                         "game_end",
                                         "menu_play",
                                         "menu_sing",
                                         "fav_heart_rise",
                                         "fav_item_appear",
                                         "fav_item_correct",
                                         "fav_item_wrong",
                                         "fav_item_press",
                                         "paint_frame_whoosh_down",
                                         "paint_frame_whoosh_up",
                                         "paint_frame_lift",
                                         "clouds_jump",
                                         "clouds_correct",
                                         "clouds_wrong",
                                         "clouds_level_up"};
    // Thirteen families of 26 letters add 338 names to the 29 above, making 367 before the
    // favourites.
    for (const auto& set : {LetterCues("", "_letter_sound1"), LetterCues("", "_letter_name1"),
                            LetterCues("az_letter_sound_", ""), LetterCues("az_letter_name_", ""),
                            LetterCues("", "_start_bubbles_sound"), LetterCues("", "_start_bubbles_name"),
                            LetterCues("", "_letter_congrats1"), LetterCues("", "_start_favorites"),
                            LetterCues("", "_start_picture"), LetterCues("", "_picture_catch"),
                            LetterCues("", "_picture_complete_sound"),
                            LetterCues("", "_picture_complete_name"), LetterCues("", "_start_clouds")})
        expected.insert(expected.end(), set.begin(), set.end());
    // The favourites game's item names and lines, one per item of each letter: the favourites
    // tests hold them to that game's data.
    for (const std::string& name : Shipped().Names())
        if (name.size() > 2 && name[0] >= 'a' && name[0] <= 'z' && name.compare(1, 11, "_favorites_") == 0)
            expected.push_back(name);
    for (const auto& name : expected) EXPECT_TRUE(Shipped().Has(name)) << name;
    // The favourites names were copied from the table itself, so they pass the loop above by
    // construction and serve to make the counts agree. Any other cue added to the data fails here
    // until it is listed above.
    EXPECT_EQ(Shipped().Size(), expected.size());
}

TEST(ShippedCues, EffectsJinglesAndLetterSpeechRenderWithinTheirLimits) {
    ClipLibrary library(Shipped());
    struct Limit {
        std::vector<std::string> names;
        double minSeconds, maxSeconds;
    };
    const std::vector<Limit> limits = {
        {{"pop", "whoosh", "chime", "boop", "sparkle", "click", "item_appear", "camera_pan",
          "paint_frame_whoosh_down", "paint_frame_whoosh_up", "paint_frame_lift"},
         0.01,
         0.4},
        {{"clouds_jump", "clouds_correct", "clouds_wrong", "clouds_level_up"}, 0.1, 0.5},
        {{"menu_intro"}, 1.2, 1.8},
        {{"menu_play", "menu_sing"}, 0.6, 2.0},
        {{"songmode_intro", "songmode_outro"}, 2.0, 3.0},
        {LetterCues("", "_letter_sound1"), 0.1, 2.0},
        {LetterCues("", "_letter_name1"), 0.2, 2.0},
    };
    for (const auto& limit : limits) {
        for (const auto& name : limit.names) {
            auto clip = library.Get(name);
            // A missing clip ends the whole test, because the checks below dereference it. The
            // EXPECT lines record a failure and go on to the next name.
            ASSERT_TRUE(clip) << name;
            EXPECT_GE(clip->Length(), limit.minSeconds) << name;
            EXPECT_LE(clip->Length(), limit.maxSeconds) << name;
            EXPECT_LE(clip->Peak(), 0.95) << name;
            EXPECT_GT(clip->Peak(), 0.1) << name << " is nearly silent";
        }
    }
}

TEST(ShippedCues, LetterSongsLastEightToTwelveSecondsEachWithItsOwnTune) {
    ClipLibrary library(Shipped());
    std::set<std::string> tunes;
    for (const auto& name : LetterCues("az_letter_sound_", "")) {
        // std::get throws when the cue holds another kind of recipe, so a letter song must stay a
        // SequenceRecipe.
        const auto& song = std::get<SequenceRecipe>(*Shipped().Find(name));
        // Melodies are compared as text: two letters with the same notes collapse into one entry,
        // and the size checked below drops to 25. A different tempo or spoken line does not make a
        // tune count as different.
        tunes.insert(FormatNotes(song.notes));
        // At tempo 120 a beat lasts 0.5 s, so 8 s is 16 beats; at 100 it lasts 0.6 s, and 12 s is
        // 20 beats.
        EXPECT_GE(song.tempo, 100) << name;
        EXPECT_LE(song.tempo, 120) << name;
        EXPECT_FALSE(song.speech.empty()) << name;
    }
    EXPECT_EQ(tunes.size(), 26u);
    // Rendering all 52 takes a while under the sanitisers; a spread of letters covers the paths.
    for (const char* name :
         {"az_letter_sound_a", "az_letter_sound_q", "az_letter_name_w", "az_letter_name_z"}) {
        auto clip = library.Get(name);
        ASSERT_TRUE(clip) << name;
        EXPECT_GE(clip->Length(), 8.0) << name;
        EXPECT_LE(clip->Length(), 12.0) << name;
        EXPECT_LE(clip->Peak(), 0.95) << name;
    }
}

namespace {

double Lufs(const std::vector<float>& s) {
    return Loudness::Measure(s);
}

std::vector<float> Samples(const AudioClip& clip) {
    std::vector<float> out(clip.Samples().size());
    // Dividing by 32768 puts the lowest 16-bit value at exactly -1.0 and the highest just below
    // 1.0.
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = clip.Samples()[i] / 32768.0f;
    return out;
}

// The loudest sample of the first and of the last 3 ms, fraction of full scale.
std::pair<float, float> EdgePeaks(const std::vector<float>& s) {
    // At 44100 Hz this is 132 samples. The min keeps both indexes inside a shorter clip, whose two
    // windows then cover the same samples, and an empty clip gives {0, 0}.
    const std::size_t edge = std::min(s.size(), static_cast<std::size_t>(AudioClip::SAMPLE_RATE * 0.003));
    float first = 0, last = 0;
    for (std::size_t i = 0; i < edge; ++i) {
        first = std::max(first, std::abs(s[i]));
        last = std::max(last, std::abs(s[s.size() - 1 - i]));
    }
    return {first, last};
}

}  // namespace

TEST(ShippedCues, EverySpokenCueIsAsLoudAsTheOthersAndStartsAndEndsWithoutAClick) {
    ClipLibrary library(Shipped());
    // Every letter sound and name; every other spoken cue of a spread of letters (the quietest
    // and loudest sounds among them), whichever game it belongs to; and the lines of tunes.
    std::vector<std::string> spoken;
    for (const auto& set : {LetterCues("", "_letter_sound1"), LetterCues("", "_letter_name1")})
        spoken.insert(spoken.end(), set.begin(), set.end());
    // The size test comes first so that name[1] can be read. "c_start_clouds" passes the name
    // test, while "az_letter_name_c" does not, its second character being 'z'.
    for (const std::string& name : Shipped().Names()) {
        const bool letterOfTheSpread =
            name.size() > 2 && name[1] == '_' && std::string("cfknw").find(name[0]) != std::string::npos;
        // Songs and effects drop out by recipe type. The search keeps names such as
        // "c_letter_sound1", already added above, from being rendered and measured twice.
        if (letterOfTheSpread && std::holds_alternative<SpeechRecipe>(*Shipped().Find(name)) &&
            std::find(spoken.begin(), spoken.end(), name) == spoken.end())
            spoken.push_back(name);
    }
    struct Heard {
        std::string what;
        std::vector<float> samples;
    };
    std::vector<Heard> heard;
    for (const auto& name : spoken) {
        auto clip = library.Get(name);
        ASSERT_TRUE(clip) << name;
        heard.push_back({name, Samples(*clip)});
    }
    for (const char* tune : {"az_letter_sound_c", "az_letter_name_w", "menu_play"}) {
        const auto& recipe = std::get<SequenceRecipe>(*Shipped().Find(tune));
        for (std::size_t k = 0; k < recipe.speech.size(); ++k) {
            auto line = SpeechSynth::Shared().Render(recipe.speech[k].speech);
            // The gain moves the measured level: 0.5 would put the line about 6 dB lower and fail
            // the tolerance of 1.0 below. For a line exactly on target, speechGain can range from
            // about 0.89 to 1.12.
            for (float& v : line) v *= static_cast<float>(recipe.speechGain);
            heard.push_back({std::string(tune) + " line " + std::to_string(k + 1), std::move(line)});
        }
    }
    for (const auto& [what, samples] : heard) {
        EXPECT_NEAR(Lufs(samples), SPEECH_LOUDNESS, 1.0) << what;
        const auto [first, last] = EdgePeaks(samples);
        EXPECT_LT(first, 0.05f) << what << " jumps in at its start";
        EXPECT_LT(last, 0.05f) << what << " is cut off at its end";
    }
}

TEST(ShippedCues, EveryEffectIsSixDecibelsUnderTheSpeechAndFadesAtItsEdges) {
    ClipLibrary library(Shipped());
    for (const std::string& name : Shipped().Names()) {
        if (!std::holds_alternative<EffectRecipe>(*Shipped().Find(name))) continue;
        const auto samples = Samples(*library.Get(name));
        // This is an upper bound: an effect quieter than 6 dB under the speech passes too. The
        // 0.05 leaves room for small deviations in the measured level.
        EXPECT_LE(Lufs(samples), SPEECH_LOUDNESS - 6 + 0.05) << name;
        // The start is judged by its first sample alone, so an effect may rise quickly within its
        // first 3 ms. In 16-bit steps the limit allows values up to 32.
        EXPECT_LT(std::abs(samples.front()), 0.001f) << name << " jumps in at its start";
        EXPECT_LT(EdgePeaks(samples).second, 0.05f) << name << " is cut off at its end";
    }
}
