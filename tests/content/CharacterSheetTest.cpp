#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "art/Canvas.h"
#include "art/Creature.h"
#include "art/Scenery.h"
#include "content/characters/CharacterPalette.h"
#include "support/TempDir.h"

TEST(CharacterSheet, DrawsTheRow) {
    constexpr int W = 2200, H = 1100;
    art::Canvas c(W, H);
    c.FillAll(art::Gradient::Linear({0, 0}, {0, H}, art::Palette::SKY_TOP, art::Palette::SKY_BOTTOM));
    const float em = 220;
    for (int i = 0; i < 26; ++i) {
        std::string letter(1, static_cast<char>('a' + i));
        auto layout = art::ComputeCreatureLayout(letter);
        ASSERT_TRUE(layout) << letter;
        int row = i / 9, col = i % 9;
        art::CreatureStyle style{.letter = letter, .color = CharacterPalette::ColorOf(i), .em = em};
        art::DrawCreature(c, 130 + col * 240.0f, 330 + row * 350.0f, style, *layout);
    }
    testing_support::TempDir dir;
    const char* target = std::getenv("ZORBLY_CHARACTER_SHEET");
    std::string path = target ? target : (dir.path() / "characters.png").string();
    EXPECT_TRUE(c.WritePng(path));
}
