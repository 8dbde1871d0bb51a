#include <gtest/gtest.h>

#include "art/Fonts.h"

using art::Fonts;

TEST(Fonts, TheGamesFontsAreInstalled) {
    EXPECT_TRUE(Fonts::IsInstalled("Andika"));
    EXPECT_TRUE(Fonts::IsInstalled("andika"));
    EXPECT_TRUE(Fonts::IsInstalled("Noto Color Emoji"));
    EXPECT_FALSE(Fonts::IsInstalled("Zorbly No Such Family"));
    EXPECT_FALSE(Fonts::IsInstalled(""));
    EXPECT_EQ(Fonts::MissingFontMessage(), std::nullopt);
}

TEST(Fonts, MissingFontMessageNamesTheFontAndThePackageToInstall) {
    auto one = Fonts::MissingFontMessage(
        {{"Andika", "fonts-sil-andika"}, {"Zorbly No Such Family", "fonts-zorbly-test"}});
    ASSERT_TRUE(one.has_value());
    EXPECT_NE(one->find("\"Zorbly No Such Family\""), std::string::npos) << *one;
    EXPECT_NE(one->find("sudo apt-get install fonts-zorbly-test"), std::string::npos) << *one;
    EXPECT_EQ(one->find("Andika"), std::string::npos) << "installed fonts are not mentioned: " << *one;

    auto two =
        Fonts::MissingFontMessage({{"Zorbly Missing One", "fonts-one"}, {"Zorbly Missing Two", "fonts-two"}});
    ASSERT_TRUE(two.has_value());
    EXPECT_NE(two->find("sudo apt-get install fonts-one fonts-two"), std::string::npos) << *two;
    EXPECT_NE(two->find("\"Zorbly Missing Two\""), std::string::npos) << *two;
}
