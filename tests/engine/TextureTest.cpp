// Texture change tracking: what ChangedSince answers for the changes made after a version.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Texture.h"

using engine::PixelRect;
using engine::Texture;

namespace {

// Checks which rectangle a texture reports as changed since a version the caller has already seen.
// Each change made through MarkDirty, SetPixel32 or Fill is compared with the answer of
// ChangedSince, from exact unions to the fallback to the whole picture.
TEST(TextureChangeTest, AnswersTheUnionOfTheChangesAfterAVersion) {
    struct Case {
        const char* what;
        std::vector<PixelRect> changes;
        PixelRect expected;
    };
    // The joined case spans x 0 to 10 and y 0 to 10. The clipped one covers x -5 to 5 and y 95 to
    // 105, which leaves {0, 95, 5, 5}.
    const std::vector<Case> cases = {
        {"nothing", {}, {}},
        {"one rectangle", {{10, 20, 5, 6}}, {10, 20, 5, 6}},
        {"two are joined", {{0, 0, 2, 2}, {8, 9, 2, 1}}, {0, 0, 10, 10}},
        {"clipped to the picture", {{-5, 95, 10, 10}}, {0, 95, 5, 5}},
        {"wholly outside changes nothing", {{200, 0, 4, 4}}, {}},
        {"a pixel set", {{3, 4, 1, 1}}, {3, 4, 1, 1}},
    };
    for (const Case& c : cases) {
        Texture t(100, 100);
        const uint64_t seen = t.version();
        for (const PixelRect& r : c.changes) t.MarkDirty(r);
        EXPECT_EQ(t.ChangedSince(seen), c.expected) << c.what;
        EXPECT_EQ(t.ChangedSince(t.version()), PixelRect{}) << c.what << ": nothing after the last";
    }
}

TEST(TextureChangeTest, OldOrUnplacedChangesAnswerTheWholePicture) {
    Texture t(64, 32);
    EXPECT_EQ(t.ChangedSince(0), t.bounds()) << "never seen";
    t.SetPixel32(1, 1, {1, 2, 3, 4});
    EXPECT_EQ(t.ChangedSince(t.version() - 1), (PixelRect{1, 1, 1, 1}));
    const uint64_t beforeFill = t.version();
    t.Fill({9, 9, 9, 9});
    // A fill names no rectangle, so the answer is the full bounds.
    EXPECT_EQ(t.ChangedSince(beforeFill), t.bounds());
}

TEST(TextureChangeTest, MoreChangesThanRememberedAreMergedNeverLost) {
    Texture t(64, 32);
    const uint64_t early = t.version();
    t.MarkDirty(PixelRect{0, 0, 1, 1});
    const uint64_t afterFirst = t.version();
    // The pixels run from x 2 to 31, so the union with the first is 32 wide and 4 high.
    for (int i = 0; i < 30; ++i) t.MarkDirty(PixelRect{2 + i, 3, 1, 1});
    EXPECT_EQ(t.ChangedSince(early), (PixelRect{0, 0, 32, 4}));
    // A version in the middle is told at least what changed after it.
    const PixelRect middle = t.ChangedSince(afterFirst);
    // An unchanged union means the answer already contains that rectangle.
    EXPECT_EQ(middle.Union({2, 3, 30, 1}), middle);
    EXPECT_EQ(t.ChangedSince(t.version() - 1), (PixelRect{31, 3, 1, 1})) << "recent ones stay exact";
}

}  // namespace
