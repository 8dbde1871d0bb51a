/*
 * Checks the two filters that thin out a sequence by comparing neighbouring items: one drops an
 * item whose key equals the key just before it, the other an item whose key is closer than a given
 * distance to it. The helpers build items that carry their own index, so an expected result is
 * simply a list of the indices that get through. The filters are lazy, so nothing happens until a
 * result is walked, and an item without a key logs an error and ends the walk.
 */
#include "minigames/common/AlgorithmPatterns.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "minigames/common/ExtensionMethods.h"
#include "minigames/common/Generator.h"
#include "support/Recorders.h"

namespace {

// The position is the item's index in the input, so it names the item even when letters or x
// values repeat. The letter and the x serve as keys, passed as member pointers.
struct Bubble {
    int position = 0;
    std::string letter;
    float x = 0;
};

std::vector<Bubble> WithLetters(const std::vector<std::string>& letters) {
    std::vector<Bubble> out;
    for (size_t i = 0; i < letters.size(); ++i) out.push_back({static_cast<int>(i), letters[i], 0});
    return out;
}

std::vector<Bubble> WithX(const std::vector<float>& xs) {
    std::vector<Bubble> out;
    for (size_t i = 0; i < xs.size(); ++i) out.push_back({static_cast<int>(i), "", xs[i]});
    return out;
}

// Takes temporaries as well as named sequences. The loop is what drives a lazy filter, so its keys
// are read and its errors logged in here.
template <typename Sequence>
std::vector<int> Positions(Sequence&& sequence) {
    std::vector<int> out;
    for (const auto& bubble : sequence) out.push_back(bubble.position);
    return out;
}

}  // namespace

TEST(SequentiallyUnique, KeepsTheFirstOfEveryRunOfEqualKeys) {
    struct Case {
        std::vector<std::string> keys;
        std::vector<int> want;
    };
    // In the first case item 3 is an "A" again, but a "B" stands before it, so it gets through;
    // items 1 and 5 repeat their neighbour and drop out. The filter removes repeats within a run,
    // not repeats in the whole list.
    const std::vector<Case> cases = {
        {{"A", "A", "B", "A", "B", "B"}, {0, 2, 3, 4}},
        {{"1", "1", "1"}, {0}},
        {{}, {}},
        {{"a", "b", "c"}, {0, 1, 2}},
        {{"a", "b", "a", "b"}, {0, 1, 2, 3}},
    };
    for (const auto& c : cases) {
        auto bubbles = WithLetters(c.keys);
        EXPECT_EQ(Positions(AlgorithmPatterns::GetSequentiallyUniqueItems(bubbles, &Bubble::letter)), c.want)
            << ::testing::PrintToString(c.keys);
    }
    // A callback serves as the key too, and the result composes with other lazy sequences.
    std::vector<int> indices;
    for (const auto& item : ExtensionMethods::Enumerate(AlgorithmPatterns::GetSequentiallyUniqueItems(
             std::vector<int>{3, 3, 4, 4, 3}, [](int v) { return v; }))) {
        // Packs value and index into one number: the runs 3, 4, 3 give 3×10+0, 4×10+1 and 3×10+2.
        // The index counts the items handed out, not their places in the source.
        indices.push_back(item.Value * 10 + item.Index);
    }
    EXPECT_EQ(indices, (std::vector<int>{30, 41, 32}));
}

TEST(SequentiallyNearUnique, ComparesWithTheItemJustBefore) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        std::vector<float> keys;
        float closeness;
        std::vector<int> want;
        const char* what;
    };
    // In the first case the steps are 0.5, 0.5, 1.5 and 0.5 against a closeness of 1, so just
    // items 0 and 3 pass. Measured from the last item handed out, item 2 would pass too, as 1.0 -
    // 0 is not below 1. In the NaN case a comparison with NaN is false, so neither the NaN nor its
    // successor counts as close, while 0.2 after 0.1 does.
    const std::vector<Case> cases = {
        {{0, 0.5f, 1.0f, 2.5f, 3.0f},
         1.0f,
         {0, 3},
         "compared with the previous item, not the last handed out"},
        {{0, 0.5f, 0.9f}, 0.5f, {0, 1}, "a difference of exactly closeness is handed out"},
        {{0, 0.4f, 0.8f, 1.2f, 1.6f, 2.0f}, 0.5f, {0}, "a slow drift hands out only its first item"},
        {{1, 1, 1}, 0.0f, {0, 1, 2}, "closeness 0 hands out everything"},
        {{1, 1, 1}, -1.0f, {0, 1, 2}, "negative closeness hands out everything"},
        {{0, nan, 0.1f, 0.2f}, 1.0f, {0, 1, 2}, "a NaN key and the one after it are handed out"},
        {{}, 1.0f, {}, "empty"},
        {{5}, 100.0f, {0}, "a single item"},
    };
    for (const auto& c : cases) {
        auto bubbles = WithX(c.keys);
        EXPECT_EQ(
            Positions(AlgorithmPatterns::GetSequentiallyNearUniqueItems(bubbles, &Bubble::x, c.closeness)),
            c.want)
            << c.what;
    }
    // Integer keys are read as floats.
    EXPECT_EQ(Positions(AlgorithmPatterns::GetSequentiallyNearUniqueItems(WithLetters({"a", "b", "c"}),
                                                                          &Bubble::position, 1.0f)),
              (std::vector<int>{0, 1, 2}));
}

TEST(SequentialFilters, AreLazyAndStopAtAnItemWithoutAKey) {
    testing_support::LogRecorder log;
    auto bubbles = WithLetters({"a", "b", "b", "", "c"});
    int keyReads = 0;
    // An empty letter stands for an item lacking its key.
    auto keyOf = [&keyReads](const Bubble& b) -> std::optional<std::string> {
        // Counts the calls, which shows both when the walk starts reading and where it stops.
        ++keyReads;
        if (b.letter.empty()) return std::nullopt;
        return b.letter;
    };
    auto walk = AlgorithmPatterns::GetSequentiallyUniqueItems(bubbles, keyOf);
    EXPECT_EQ(keyReads, 0) << "nothing is read before the walk starts";
    EXPECT_EQ(Positions(walk), (std::vector<int>{0, 1}));
    // One read per item: "a", "b", the second "b" and the empty one that ends the walk. "c" is not
    // asked for.
    EXPECT_EQ(keyReads, 4);
    EXPECT_EQ(log.TakeErrors(),
              (std::vector<std::string>{"[AlgorithmPatterns] Item 3 has no key; the walk ends there."}));

    auto xOf = [](const Bubble& b) -> std::optional<float> {
        // The missing key is tied to the position here, so x = 10 is held back although it is far
        // enough from 5 to pass. The item after it, x = 15, is lost as well because the walk is
        // over.
        if (b.position == 2) return std::nullopt;
        return b.x;
    };
    EXPECT_EQ(Positions(AlgorithmPatterns::GetSequentiallyNearUniqueItems(WithX({0, 5, 10, 15}), xOf, 1.0f)),
              (std::vector<int>{0, 1}));
    // Just the new message is expected, so the earlier TakeErrors must have emptied the recorder.
    EXPECT_EQ(log.TakeErrors(),
              (std::vector<std::string>{"[AlgorithmPatterns] Item 2 has no key; the walk ends there."}));
}
