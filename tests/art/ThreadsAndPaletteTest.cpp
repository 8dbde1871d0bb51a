/*
 * Compares textures drawn on several worker threads byte for byte with the same ones drawn on the
 * main thread, then checks hue conversion and the lightening and darkening of colours. A
 * difference in size or in a single byte fails the thread test.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <thread>
#include <vector>

#include "ArtTestSupport.h"
#include "art/Buttons.h"
#include "art/Emoji.h"
#include "art/Letters.h"
#include "art/Palette.h"

using engine::Color;
using engine::Color32;

// Scene preparation draws textures on a worker thread; the result must be what the main
// thread would have drawn, and drawing on several threads at once must be safe.
TEST(ArtworkThreads, WorkerThreadsDrawTheSamePixelsAsTheMainThread) {
    // The index picks the whole set: 0 gives "a", the first icon and a banana, while 1 gives "b"
    // and a bee. The modulo keeps the icon index inside the list.
    auto draw = [](int i) {
        std::string letter(1, static_cast<char>('a' + i));
        return std::vector<engine::TexturePtr>{
            art::LetterTexture({.text = letter, .size = 96}),
            art::ButtonTexture(
                {.icon = art::AllIcons()[static_cast<size_t>(i) % art::AllIcons().size()], .diameter = 64}),
            art::EmojiTexture({.text = i % 2 ? "🐝" : "🍌", .size = 64})};
    };
    constexpr int N = 6;
    std::vector<std::vector<engine::TexturePtr>> onWorkers(N);
    std::vector<std::thread> workers;
    for (int i = 0; i < N; ++i) workers.emplace_back([&, i] { onWorkers[i] = draw(i); });
    for (auto& w : workers) w.join();
    for (int i = 0; i < N; ++i) {
        auto here = draw(i);
        for (size_t k = 0; k < here.size(); ++k) {
            const auto& a = *here[k];
            const auto& b = *onWorkers[i][k];
            // Equal sizes are asserted first because memcmp reads a's byte count from both
            // buffers.
            ASSERT_EQ(a.width(), b.width()) << i << "/" << k;
            ASSERT_EQ(a.height(), b.height()) << i << "/" << k;
            EXPECT_EQ(std::memcmp(a.data(), b.data(), a.byteSize()), 0) << i << "/" << k;
        }
    }
}

TEST(Palette, HsvCoversTheWheelAndShadesStayInRange) {
    struct Case {
        float hue;
        Color32 want;
    };
    // Hues outside 0 to 360 wrap, so -120 means 240. Hue 30 puts green at half, 127.5, which is
    // why the comparison allows a difference of 1.
    for (auto [hue, want] :
         {Case{0, {255, 0, 0, 255}}, Case{60, {255, 255, 0, 255}}, Case{120, {0, 255, 0, 255}},
          Case{240, {0, 0, 255, 255}}, Case{300, {255, 0, 255, 255}}, Case{360, {255, 0, 0, 255}},
          Case{-120, {0, 0, 255, 255}}, Case{30, {255, 128, 0, 255}}}) {
        EXPECT_TRUE(art_test::Near(Color32::From(art::Palette::FromHsv(hue, 1, 1)), want, 1)) << hue;
    }
    // With zero saturation the hue drops out and the value alone gives grey.
    EXPECT_TRUE(art_test::Near(Color32::From(art::Palette::FromHsv(200, 0, 0.5f)), {128, 128, 128, 255}, 1));

    const Color base = art::Palette::BUTTON_GREEN;
    Color dark = art::Palette::Darken(base, 0.3f), light = art::Palette::Lighten(base, 0.3f);
    EXPECT_LT(dark.g, base.g);
    EXPECT_GT(dark.g, 0.3f) << "a rim, not black";
    EXPECT_GT(light.r, base.r);
    EXPECT_EQ(art::Palette::Darken(Color{1, 1, 1, 0.4f}, 1).a, 0.4f);
    for (float v : {dark.r, dark.g, dark.b, light.r, light.g, light.b}) {
        EXPECT_GE(v, 0);
        EXPECT_LE(v, 1);
    }
}
