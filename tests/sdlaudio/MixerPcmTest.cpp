// Converting mono clip PCM for the opened device: lengths at a pitch and rate, pitch 1 as made,
// linear pitch, rate conversion, one sample copied into every device channel.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "platform/sdl/MixerPcm.h"

using sdl::MixerPcm;

namespace {

struct FramesCase {
    const char* name;
    size_t frames;
    float pitch;
    int rate;
    size_t expected;
};

class MixerPcmFramesTest : public ::testing::TestWithParam<FramesCase> {};

std::vector<int16_t> Ramp(size_t n) {
    std::vector<int16_t> v(n);
    std::iota(v.begin(), v.end(), int16_t{0});
    return v;
}

}  // namespace

TEST_P(MixerPcmFramesTest, LengthIsTheClipsOverPitchAtTheDeviceRate) {
    const FramesCase& c = GetParam();
    EXPECT_EQ(MixerPcm::FramesFor(c.frames, c.pitch, c.rate), c.expected);
    const auto out =
        MixerPcm::Render(std::vector<int16_t>(c.frames, 100), c.pitch, {.rate = c.rate, .channels = 2});
    EXPECT_EQ(out.size(), c.expected * 2);
}

INSTANTIATE_TEST_SUITE_P(Cases, MixerPcmFramesTest,
                         ::testing::Values(FramesCase{"AsMade", 44100, 1, 44100, 44100},
                                           FramesCase{"PitchTwoHalves", 1000, 2, 44100, 500},
                                           FramesCase{"PitchHalfDoubles", 1000, 0.5f, 44100, 2000},
                                           FramesCase{"RoundedDown", 1000, 1.5f, 44100, 666},
                                           FramesCase{"OtherDeviceRate", 44100, 1, 48000, 48000},
                                           FramesCase{"PitchAndRate", 44100, 2, 22050, 11025},
                                           FramesCase{"EmptyClip", 0, 1, 44100, 0},
                                           FramesCase{"PitchZero", 100, 0, 44100, 0},
                                           FramesCase{"RateZero", 100, 1, 0, 0}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(MixerPcmTest, PitchOneAtTheClipRateCopiesEverySampleIntoEveryChannel) {
    const std::vector<int16_t> mono = {0, 32767, -32768, 5, -5};
    for (int channels : {1, 2, 6}) {
        const auto out = MixerPcm::Render(mono, 1, {.rate = 44100, .channels = channels});
        ASSERT_EQ(out.size(), mono.size() * static_cast<size_t>(channels));
        for (size_t i = 0; i < out.size(); ++i)
            ASSERT_EQ(out[i], mono[i / static_cast<size_t>(channels)])
                << channels << " channels, sample " << i;
    }
}

TEST(MixerPcmTest, OtherPitchesInterpolateLinearlyBetweenClipSamples) {
    const auto ramp = Ramp(100);
    const auto up = MixerPcm::Render(ramp, 2, {.rate = 44100, .channels = 1});
    ASSERT_EQ(up.size(), 50u);
    for (size_t i = 0; i < up.size(); ++i) EXPECT_EQ(up[i], static_cast<int16_t>(2 * i));

    const std::vector<int16_t> steps = {0, 1000, -1000};
    const auto down = MixerPcm::Render(steps, 0.5f, {.rate = 44100, .channels = 1});
    // Halfway samples are the mean of their neighbours; the last one holds the clip's end.
    EXPECT_EQ(down, (std::vector<int16_t>{0, 500, 1000, 0, -1000, -1000}));
}

TEST(MixerPcmTest, RateConversionKeepsTheWaveformAndNeverWraps) {
    // A full-scale 441 Hz sine to 48 kHz: the same sine comes out (the sinc filter may ring past
    // full scale, which must be clamped, not wrapped round to the other sign).
    const double twoPi = 2 * 3.14159265358979;
    std::vector<int16_t> tone(4410);
    for (size_t i = 0; i < tone.size(); ++i)
        tone[i] = static_cast<int16_t>(32767 * std::sin(twoPi * 441 * static_cast<double>(i) / 44100));
    const auto out = MixerPcm::Render(tone, 1, {.rate = 48000, .channels = 1});
    ASSERT_EQ(out.size(), 4800u);
    for (size_t i = 100; i < out.size() - 100; ++i) {
        const double expected = 32767 * std::sin(twoPi * 441 * static_cast<double>(i) / 48000);
        ASSERT_NEAR(out[i], expected, 1200) << "frame " << i;
    }
}

TEST(MixerPcmTest, AnExtremePitchIsCappedInLength) {
    const auto frames = MixerPcm::FramesFor(44100, 0.001f, 44100);
    EXPECT_EQ(frames, static_cast<size_t>(MixerPcm::MAX_SECONDS * 44100));
}
