/*
 * Checks how font families are looked up, what the message for missing ones says, and whether a
 * named face itself can draw a text. The tests ask the machine's real fonts, so Andika and Noto
 * Color Emoji have to be installed for them to pass.
 */
#include <gtest/gtest.h>

#include "art/Fonts.h"

using art::Fonts;

TEST(Fonts, TheGamesFontsAreInstalled) {
    EXPECT_TRUE(Fonts::IsInstalled("Andika"));
    EXPECT_TRUE(Fonts::IsInstalled("andika"));
    EXPECT_TRUE(Fonts::IsInstalled("Noto Color Emoji"));
    EXPECT_FALSE(Fonts::IsInstalled("Zorbly No Such Family"));
    EXPECT_FALSE(Fonts::IsInstalled(""));
    // Called without a list, the message covers a built-in one; nullopt means nothing is missing.
    EXPECT_EQ(Fonts::MissingFontMessage(), std::nullopt);
}

TEST(Fonts, MissingFontMessageNamesTheFontAndThePackageToInstall) {
    auto one = Fonts::MissingFontMessage(
        {{"Andika", "fonts-sil-andika"}, {"Zorbly No Such Family", "fonts-zorbly-test"}});
    ASSERT_TRUE(one.has_value());
    EXPECT_NE(one->find("\"Zorbly No Such Family\""), std::string::npos) << *one;
    EXPECT_NE(one->find("sudo apt-get install fonts-zorbly-test"), std::string::npos) << *one;
    EXPECT_EQ(one->find("Andika"), std::string::npos) << "installed fonts are not mentioned: " << *one;

    // Two missing families share one install command, with the packages in the order they were
    // passed.
    auto two =
        Fonts::MissingFontMessage({{"Zorbly Missing One", "fonts-one"}, {"Zorbly Missing Two", "fonts-two"}});
    ASSERT_TRUE(two.has_value());
    EXPECT_NE(two->find("sudo apt-get install fonts-one fonts-two"), std::string::npos) << *two;
    EXPECT_NE(two->find("\"Zorbly Missing Two\""), std::string::npos) << *two;
}

TEST(Fonts, HasGlyphsTellsAPictureTheFaceDrawsFromOneAFallbackWouldDraw) {
    struct Case {
        const char* text;
        bool inEmojiFont;
    };
    // The face must cover the whole text: apple plus "A" is false although the apple alone is
    // true. Empty and cut-off text count as not drawable rather than as errors.
    const Case cases[] = {
        {"\xF0\x9F\x8D\x8E", true},                  // apple
        {"\xE2\x98\x80\xEF\xB8\x8F", true},          // sun with its emoji variation selector
        {"\x36\xEF\xB8\x8F\xE2\x83\xA3", true},      // keycap six: digit, selector, enclosing keycap
        {"\xF0\x9F\x8D\x8E\xF0\x9F\x90\x9D", true},  // apple and bee
        {"A", false},                                // no letters in the emoji face
        {"\xF0\x9F\x8D\x8E"
         "A",
         false},                  // one character missing is enough
        {"\xEF\xBF\xBE", false},  // a noncharacter
        {"", false},
        {"\xF0\x9F\x8D", false},  // cut-off UTF-8
    };
    for (const Case& c : cases)
        EXPECT_EQ(Fonts::HasGlyphs("Noto Color Emoji", c.text), c.inEmojiFont) << c.text;
    EXPECT_TRUE(Fonts::HasGlyphs("Andika", "b"));
    EXPECT_FALSE(Fonts::HasGlyphs("Zorbly No Such Family", "b"));
}
