// The favourites game's sounds as the cue table makes them: short, soft effects that sit well
// under the voice, and lines that say the item and the letter's sound.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Resources.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/CueTable.h"

namespace {

engine::CueTable Table() {
    std::string error;
    auto table = engine::CueTable::Load(
        std::filesystem::path(engine::Resources::ResourceRoot()) / "Audio" / "cues.json", &error);
    EXPECT_TRUE(table) << error;
    return table ? *table : engine::CueTable{};
}

/// Root-mean-square level over the whole clip, in dB of full scale.
double RmsDb(const engine::AudioClip& clip) {
    double sum = 0;
    for (int16_t s : clip.Samples()) sum += (s / 32768.0) * (s / 32768.0);
    const double rms = std::sqrt(sum / std::max<double>(1, static_cast<double>(clip.Samples().size())));
    return 20 * std::log10(std::max(rms, 1e-9));
}

}  // namespace

TEST(FavoritesSound, EffectsAreShortAndAtLeastSixDecibelsUnderTheVoice) {
    engine::ClipLibrary library(Table());
    // A spread of the game's voice: the intro, an item's name, favourites' lines (one ending with
    // the sound).
    double speech = 0;
    const std::vector<std::string> lines = {"b_start_favorites", "m_favorites_moon",
                                            "b_favorites_correct_ball", "x_favorites_correct_fox"};
    for (const std::string& line : lines) {
        auto clip = library.Get(line);
        ASSERT_TRUE(clip) << line;
        EXPECT_GT(clip->Length(), 0.2) << line;
        speech += RmsDb(*clip) / static_cast<double>(lines.size());
    }
    for (const char* effect :
         {"fav_heart_rise", "fav_item_appear", "fav_item_press", "fav_item_correct", "fav_item_wrong"}) {
        auto clip = library.Get(effect);
        ASSERT_TRUE(clip) << effect;
        EXPECT_LE(clip->Length(), 0.4) << effect;
        EXPECT_GT(clip->Peak(), 0.02) << effect << " is heard";
        EXPECT_LE(RmsDb(*clip), speech - 6) << effect << " against the voice at " << speech << " dB";
    }
}
