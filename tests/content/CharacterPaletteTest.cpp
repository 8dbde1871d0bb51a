// The characters' colours: every hue once, neighbours far apart on the wheel, friendly colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/characters/CharacterPalette.h"
#include "support/Recorders.h"

namespace {

// Takes the shorter way round the wheel, for hues within one turn: 350 and 10 differ by 340, so
// the result is min(340, 20) = 20.
float HueDistance(float a, float b) {
    float d = std::fabs(a - b);
    return std::min(d, 360 - d);
}

TEST(CharacterPalette, TwentySixEvenlySpreadHuesWithNeighboursInDifferentFamilies) {
    std::vector<float> hues;
    for (int i = 0; i < CharacterPalette::COUNT; ++i) hues.push_back(CharacterPalette::HueDegrees(i));
    std::vector<float> sorted = hues;
    std::sort(sorted.begin(), sorted.end());
    const float slot = 360.0f / CharacterPalette::COUNT;
    for (size_t i = 0; i < sorted.size(); ++i) {
        // The largest hue is followed by the smallest one plus a full turn, so the gap across 360
        // is checked like the others. With 26 hues each gap must be about 13.85 degrees.
        float next = i + 1 < sorted.size() ? sorted[i + 1] : sorted[0] + 360;
        EXPECT_NEAR(next - sorted[i], slot, 0.01f) << "hues " << sorted[i] << " and " << next;
    }
    // A hue family is about a sixth of the wheel; letters next to each other are further apart
    // than that, and so are letters two apart.
    for (int i = 0; i + 1 < CharacterPalette::COUNT; ++i) {
        EXPECT_GE(HueDistance(hues[i], hues[i + 1]), 90) << static_cast<char>('a' + i);
        if (i + 2 < CharacterPalette::COUNT) {
            EXPECT_GE(HueDistance(hues[i], hues[i + 2]), 45) << static_cast<char>('a' + i);
        }
    }
}

TEST(CharacterPalette, ColoursAreSaturatedButNotNeonAndAllDifferent) {
    std::vector<engine::Color> colors;
    for (int i = 0; i < CharacterPalette::COUNT; ++i) {
        engine::Color c = CharacterPalette::ColorOf(i);
        const float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
        // Saturation is the channels' spread relative to the brightest one: 0.9, 0.5 and 0.18 give
        // (0.9 - 0.18) / 0.9 = 0.8, which is within the limits.
        const float saturation = (hi - lo) / hi;
        SCOPED_TRACE(static_cast<char>('a' + i));
        EXPECT_EQ(c.a, 1);
        EXPECT_GE(saturation, 0.35f);
        EXPECT_LE(saturation, 0.9f) << "a channel near zero glows like neon";
        EXPECT_GE(hi, 0.7f) << "bright, never dark";
        // Each colour is compared only with those stored before it, which covers every pair once.
        for (const auto& other : colors)
            EXPECT_GT(std::fabs(c.r - other.r) + std::fabs(c.g - other.g) + std::fabs(c.b - other.b), 0.12f);
        colors.push_back(c);
        // Looking a colour up by letter must agree with looking it up by index.
        EXPECT_EQ(CharacterPalette::ColorOf(std::string(1, static_cast<char>('a' + i))), c);
    }
}

TEST(CharacterPalette, AnythingButALetterIsGreyWithAWarning) {
    // The recorder has to exist before the lookup, or the warning would be gone by the time it is
    // searched for.
    testing_support::LogRecorder log;
    engine::Color c = CharacterPalette::ColorOf("?");
    // Nearly equal channels are what makes the colour grey, whatever its brightness.
    EXPECT_LT(std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}), 0.05f);
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "[CharacterPalette] \"?\""));
}

}  // namespace
