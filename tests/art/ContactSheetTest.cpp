#include <gtest/gtest.h>

#include <cstdlib>

#include "art/ContactSheet.h"
#include "art/Png.h"
#include "support/TempDir.h"

// Draws every generator once (under the sanitizers) and writes the sheet where
// ZORBLY_ART_SHEET points, or into a temporary folder, for a person to look at.
TEST(ContactSheet, DrawsEveryPieceAndWritesAPng) {
    auto sheet = art::ContactSheet();
    ASSERT_TRUE(sheet);
    testing_support::TempDir dir;
    const char* target = std::getenv("ZORBLY_ART_SHEET");
    std::string path = target ? target : (dir.path() / "art-sheet.png").string();
    EXPECT_TRUE(art::WritePng(*sheet, path));
}
