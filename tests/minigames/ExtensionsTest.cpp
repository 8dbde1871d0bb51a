/*
 * Fixes the results of the number, colour, vector, random pick and list helpers of Extensions,
 * mostly through tables of inputs and wanted values. The tables concentrate on the edges: crossed
 * bounds, NaN, values too big for an int, indices outside the list and absent arrays. Random picks
 * are checked against a draw made beforehand from the same seed. Where errors are logged, each
 * check drains the recorder, so a stray error shows up at the next check.
 */
#include "minigames/common/Extensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "support/Recorders.h"

using engine::Random;
using Marrowind::Extensions;

TEST(ExtensionsNumbers, ConvertClampAndCompare) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr int MAX = std::numeric_limits<int>::max(), MIN = std::numeric_limits<int>::min();
    struct ToIntCase {
        float value;
        int want;
    };
    // The fraction is cut off towards zero, so -2.9 gives -2 and not -3. Values beyond the int
    // range stop at its ends, and NaN gives 0. A bare cast would be undefined behaviour for those
    // last three inputs, so the helper has to deal with them before converting.
    for (auto [value, want] : std::vector<ToIntCase>{{2.9f, 2},
                                                     {-2.9f, -2},
                                                     {-0.5f, 0},
                                                     {0.0f, 0},
                                                     {7.0f, 7},
                                                     {1e10f, MAX},
                                                     {-1e10f, MIN},
                                                     {nan, 0}}) {
        EXPECT_EQ(Extensions::ToInt(value), want) << "ToInt(" << value << ")";
    }

    struct IntClampCase {
        int value, lower, upper, want;
    };
    // Both bounds are inclusive. With crossed bounds the results match raising to the lower bound
    // first and then cutting to the upper: 5 becomes 10 and then 3.
    for (auto c : std::vector<IntClampCase>{{5, 0, 10, 5},
                                            {-1, 0, 10, 0},
                                            {11, 0, 10, 10},
                                            {0, 0, 10, 0},
                                            {10, 0, 10, 10},
                                            {5, 10, 3, 3},  // crossed bounds: always the upper one
                                            {20, 10, 3, 3},
                                            {-20, 10, 3, 3}}) {
        EXPECT_EQ(Extensions::Clamp(c.value, c.lower, c.upper), c.want)
            << "Clamp(" << c.value << ", " << c.lower << ", " << c.upper << ")";
    }

    struct FloatClampCase {
        float value, lower, upper, want;
    };
    // The float overload treats crossed bounds differently from the int one. With bounds 10 and 3,
    // the value 5 is below the lower bound and gives 10, where the int version gives 3; 20 is not
    // below 10 but is above 3, so it gives 3. Merging the two into one template would break one of
    // these tables.
    for (auto c : std::vector<FloatClampCase>{
             {0.5f, 0.0f, 1.0f, 0.5f},
             {-0.1f, 0.0f, 1.0f, 0.0f},
             {1.1f, 0.0f, 1.0f, 1.0f},
             {5.0f, 10.0f, 3.0f, 10.0f},  // crossed bounds: below the lower one wins first
             {20.0f, 10.0f, 3.0f, 3.0f}}) {
        EXPECT_EQ(Extensions::Clamp(c.value, c.lower, c.upper), c.want)
            << "Clamp(" << c.value << ", " << c.lower << ", " << c.upper << ")";
    }

    struct AlmostCase {
        float a, b, precision;
        bool want;
    };
    // The limit itself counts as equal: 1.0 and 1.5 differ by exactly 0.5, which a float holds
    // without rounding. A precision of 0 still accepts identical values, while a negative one
    // rejects even those, as a distance of 0 is greater than -1. NaN is not close to anything,
    // itself included.
    for (auto c : std::vector<AlmostCase>{{1.0f, 1.5f, 0.5f, true},
                                          {1.0f, 1.6f, 0.5f, false},
                                          {1.5f, 1.0f, 0.5f, true},
                                          {2.0f, 2.0f, 0.0f, true},
                                          {2.0f, 2.0f, -1.0f, false},
                                          {nan, nan, 1.0f, false}}) {
        EXPECT_EQ(Extensions::AlmostEquals(c.a, c.b, c.precision), c.want)
            << "AlmostEquals(" << c.a << ", " << c.b << ", " << c.precision << ")";
    }
}

TEST(ExtensionsAdjust, ReplaceExactlyOneChannelOrComponent) {
    const engine::Color c{0.1f, 0.2f, 0.3f, 0.4f};
    // The value 9 lies outside the usual 0 to 1 of a colour channel and has to come back
    // unchanged, so a clamp added to these helpers would fail here.
    EXPECT_EQ(Extensions::AdjustR(c, 9), (engine::Color{9, 0.2f, 0.3f, 0.4f}));
    EXPECT_EQ(Extensions::AdjustG(c, 9), (engine::Color{0.1f, 9, 0.3f, 0.4f}));
    EXPECT_EQ(Extensions::AdjustB(c, 9), (engine::Color{0.1f, 0.2f, 9, 0.4f}));
    EXPECT_EQ(Extensions::AdjustA(c, 0), (engine::Color{0.1f, 0.2f, 0.3f, 0}));
    const engine::Vector3 v{1, 2, 3};
    EXPECT_EQ(Extensions::AdjustX(v, 9), (engine::Vector3{9, 2, 3}));
    EXPECT_EQ(Extensions::AdjustY(v, 9), (engine::Vector3{1, 9, 3}));
    EXPECT_EQ(Extensions::AdjustZ(v, 9), (engine::Vector3{1, 2, 9}));
    const engine::Vector2 w{1, 2};
    // The two-component overloads share their names with the three-component ones and are chosen
    // by the argument's type.
    EXPECT_EQ(Extensions::AdjustX(w, 9), (engine::Vector2{9, 2}));
    EXPECT_EQ(Extensions::AdjustY(w, 9), (engine::Vector2{1, 9}));
}

TEST(ExtensionsPicks, RandomAndRandomIndexDrawOnceFromTheSharedSource) {
    testing_support::LogRecorder log;
    const std::vector<std::string> letters{"a", "b", "c", "d"};
    for (uint64_t seed = 1; seed <= 10; ++seed) {
        Random::InitState(seed);
        // Four letters give a draw of 0 to 3, as the upper bound is exclusive. Setting the seed
        // again before each call lets both helpers be compared with this same number.
        const int expected = Random::Range(0, 4);
        Random::InitState(seed);
        EXPECT_EQ(Extensions::Random(letters), letters[static_cast<size_t>(expected)]) << "seed " << seed;
        EXPECT_EQ(Random::DrawCount(), 1u);
        Random::InitState(seed);
        EXPECT_EQ(Extensions::RandomIndex(letters), expected) << "seed " << seed;
        EXPECT_EQ(Random::DrawCount(), 1u);
    }
    EXPECT_TRUE(log.TakeErrors().empty());

    // Empty lists have nothing to pick: an error and a harmless value instead of a crash.
    const std::vector<std::string> none;
    Random::InitState(5);
    EXPECT_EQ(Extensions::Random(none), "");
    // An empty list must not consume a draw, or a failed pick would shift the later results of a
    // seeded sequence.
    EXPECT_EQ(Random::DrawCount(), 0u);
    // The 0 returned here is not a valid index into an empty list, so callers have to check for
    // emptiness before using it.
    EXPECT_EQ(Extensions::RandomIndex(none), 0);
    EXPECT_EQ(log.TakeErrors(), (std::vector<std::string>{
                                    "[Extensions] Random needs a list with at least one element.",
                                    "[Extensions] RandomIndex needs a list with at least one element.",
                                }));
}

TEST(ExtensionsLists, ShallowCloneAndSwap) {
    testing_support::LogRecorder log;
    auto shared = std::make_shared<int>(7);
    std::vector<std::shared_ptr<int>> list{shared, nullptr};
    auto copy = Extensions::Clone(list);
    // Comparing shared pointers compares addresses, so this holds only if the null entry is
    // carried over as null and the other entry still points to the same int.
    EXPECT_EQ(copy, list);
    EXPECT_EQ(copy[0].get(), shared.get());  // the same element, not a copy of it
    // The elements are shared but the list is not: growing the copy has to leave the original at
    // two entries.
    copy.push_back(shared);
    EXPECT_EQ(list.size(), 2u);

    struct SwapCase {
        int first, second;
        std::vector<char> want;
        bool error;
    };
    // Equal indices are a valid swap that changes nothing. Index 3 is one past the end of three
    // letters and -1 lies before the start; both leave the list as it was and log one error.
    const std::vector<SwapCase> cases = {
        {0, 2, {'c', 'b', 'a'}, false}, {2, 0, {'c', 'b', 'a'}, false}, {1, 1, {'a', 'b', 'c'}, false},
        {0, 3, {'a', 'b', 'c'}, true},  {-1, 0, {'a', 'b', 'c'}, true},
    };
    for (const auto& c : cases) {
        std::vector<char> letters{'a', 'b', 'c'};
        Extensions::Swap(letters, c.first, c.second);
        EXPECT_EQ(letters, c.want) << "Swap(" << c.first << ", " << c.second << ")";
        // The first round also covers the Clone call above, since an error logged there would
        // still be waiting in the recorder and make this count 1.
        EXPECT_EQ(log.TakeErrors().size(), c.error ? 1u : 0u)
            << "Swap(" << c.first << ", " << c.second << ")";
    }
}

TEST(ExtensionsLists, ArrayEqualAndNestedArrayEqual) {
    using V = std::vector<int>;
    // The two empty arrays are separate objects, so their equality cannot come from the shortcut
    // of comparing addresses.
    const V a{1, 2, 3}, same{1, 2, 3}, shorter{1, 2}, differsFirst{0, 2, 3}, differsLast{1, 2, 4}, empty1,
        empty2;
    // Held as pointers so that a row can stand for an absent array, which a reference could not
    // express.
    struct Case {
        const V* a;
        const V* b;
        bool want;
        const char* what;
    };
    for (const auto& c : std::vector<Case>{
             {&a, &a, true, "same object"},
             {nullptr, nullptr, true, "both absent"},
             {&a, nullptr, false, "second absent"},
             {nullptr, &a, false, "first absent"},
             {&a, &same, true, "equal elements"},
             {&a, &shorter, false, "different lengths"},
             {&a, &differsFirst, false, "first element differs"},
             {&a, &differsLast, false, "last element differs"},
             {&empty1, &empty2, true, "two empty arrays"},
         }) {
        EXPECT_EQ(Extensions::ArrayEqual(c.a, c.b), c.want) << c.what;
    }
    // The overload that takes references, used when both arrays are known to exist.
    EXPECT_TRUE(Extensions::ArrayEqual(a, same));

    using M = std::vector<std::vector<int>>;
    // The reshaped arrays hold six numbers, just like m, and ragged even has its two rows. Read
    // row after row, both give 1 to 6 as m does, so comparing flattened contents would wrongly
    // call them equal; the length of each row has to be compared as well.
    const M m{{1, 2, 3}, {4, 5, 6}}, mSame{{1, 2, 3}, {4, 5, 6}}, transposedShape{{1, 2}, {3, 4}, {5, 6}},
        oneDiff{{1, 2, 3}, {4, 0, 6}}, ragged{{1, 2}, {3, 4, 5, 6}}, noRows1, noRows2;
    struct NestedCase {
        const M* a;
        const M* b;
        bool want;
        const char* what;
    };
    for (const auto& c : std::vector<NestedCase>{
             {&m, &m, true, "same object"},
             {nullptr, nullptr, true, "both absent"},
             {&m, nullptr, false, "one absent"},
             {&m, &mSame, true, "equal elements"},
             {&m, &transposedShape, false, "2x3 against 3x2 with the same count"},
             {&m, &ragged, false, "same rows and count, other row lengths"},
             {&m, &oneDiff, false, "one element differs"},
             {&noRows1, &noRows2, true, "two empty arrays"},
         }) {
        EXPECT_EQ(Extensions::NestedArrayEqual(c.a, c.b), c.want) << c.what;
    }
    EXPECT_TRUE(Extensions::NestedArrayEqual(m, mSame));
}
