/*
 * Checks in-place shuffling and deep cloning of lists. The shuffle tests reseed the shared random
 * source and count its draws, so they fix how much randomness is consumed as well as the resulting
 * order. The clone test uses cloneable types that copy themselves, return nothing or return an
 * unrelated type, and checks which entry and which logged error follow from each.
 */
#include "minigames/common/ExtensionsList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "minigames/common/Extensions.h"
#include "support/Recorders.h"

using engine::Random;

TEST(Shuffle, PermutesWithExactlyOneDrawPerPositionButTheLast) {
    for (int n : {0, 1, 2, 3, 10, 26}) {
        std::vector<int> list(static_cast<size_t>(n));
        std::iota(list.begin(), list.end(), 0);
        Random::InitState(1234);
        ExtensionsList::Shuffle(list);
        // Reseeding also restarts the draw count. The max guards the empty list, where n - 1 is -1
        // and would turn into a huge number when cast to an unsigned type.
        EXPECT_EQ(Random::DrawCount(), static_cast<uint64_t>(std::max(n - 1, 0))) << "n=" << n;
        auto sorted = list;
        std::sort(sorted.begin(), sorted.end());
        std::vector<int> identity(static_cast<size_t>(n));
        std::iota(identity.begin(), identity.end(), 0);
        // The list started as 0 to n - 1, so sorting it must give that sequence back; a lost or
        // doubled element would show as a difference.
        EXPECT_EQ(sorted, identity) << "n=" << n << ": not a permutation";

        // The same seed gives the same order, in either holder.
        std::vector<int> again(static_cast<size_t>(n));
        std::iota(again.begin(), again.end(), 0);
        Random::InitState(1234);
        Marrowind::Extensions::Shuffle(again);
        EXPECT_EQ(again, list) << "n=" << n;
        EXPECT_EQ(Random::DrawCount(), static_cast<uint64_t>(std::max(n - 1, 0))) << "n=" << n;
    }
}

TEST(Shuffle, TwoElementsSwapExactlyWhenTheOneDrawInZeroToTwoIsOne) {
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        Random::InitState(seed);
        // Looks at the coming draw, after which the same seed is set again so that Shuffle
        // receives the same number. The upper bound is exclusive, so the draw is 0 or 1.
        const int draw = Random::Range(0, 2);
        Random::InitState(seed);
        std::array<std::string, 2> list{"a", "b"};
        ExtensionsList::Shuffle(list);
        EXPECT_EQ(Random::DrawCount(), 1u);
        // This fixes the direction of the shuffle too. One that settled the last position first
        // would swap on a draw of 0 and fail here.
        const std::array<std::string, 2> want =
            draw == 1 ? std::array<std::string, 2>{"b", "a"} : std::array<std::string, 2>{"a", "b"};
        EXPECT_EQ(list, want) << "seed " << seed;
    }
}

TEST(Shuffle, EveryOrderOfThreeIsEquallyLikely) {
    // A biased shuffle (drawing from the whole list at every step, say) favours some orders by
    // a third or more; this tolerance is about five standard deviations.
    Random::InitState(99);
    std::map<std::vector<int>, int> seen;
    // Each of the six orders is expected 6000 / 6 = 1000 times, with a standard deviation of about
    // 29, the root of 6000 * 1/6 * 5/6. The fixed seed makes the counts the same on every run.
    constexpr int RUNS = 6000;
    for (int run = 0; run < RUNS; ++run) {
        std::vector<int> list{0, 1, 2};
        ExtensionsList::Shuffle(list);
        ++seen[list];
    }
    // An order that never came up would have no entry in the map, and the loop below would miss
    // it, so the number of orders is checked first.
    ASSERT_EQ(seen.size(), 6u);
    for (const auto& [order, count] : seen) {
        EXPECT_NEAR(count, RUNS / 6, 150) << order[0] << order[1] << order[2];
    }
}

namespace {

// Clone hands back the interface type, so a list of Sheep has to convert each result back to its
// own element type, and that conversion can fail.
class Sheep : public ICloneable {
public:
    explicit Sheep(std::string n) : name(std::move(n)) {}
    std::unique_ptr<ICloneable> Clone() const override { return std::make_unique<Sheep>(*this); }
    std::string name;
};

// Cannot be copied: its clone comes back empty.
class Ghost : public Sheep {
public:
    Ghost() : Sheep("ghost") {}
    std::unique_ptr<ICloneable> Clone() const override { return nullptr; }
};

// Shares nothing with Sheep but the interface, which makes it a clone that cannot be stored in a
// list of Sheep.
class Stone : public ICloneable {
public:
    std::unique_ptr<ICloneable> Clone() const override { return std::make_unique<Stone>(); }
};

// Its clone is of another type altogether.
class Impostor : public Sheep {
public:
    Impostor() : Sheep("impostor") {}
    std::unique_ptr<ICloneable> Clone() const override { return std::make_unique<Stone>(); }
};

}  // namespace

TEST(ExtensionsListClone, CopiesEveryElementDeeplyAndLeavesBadOnesEmpty) {
    testing_support::LogRecorder log;
    // The three bad entries stand between two good ones, so the copy of "polly" proves that
    // cloning goes on after a failure and that later elements keep their positions.
    std::vector<std::unique_ptr<Sheep>> flock;
    flock.push_back(std::make_unique<Sheep>("dolly"));
    flock.push_back(std::make_unique<Ghost>());
    flock.push_back(nullptr);
    flock.push_back(std::make_unique<Impostor>());
    flock.push_back(std::make_unique<Sheep>("polly"));

    auto copy = ExtensionsList::Clone(flock);
    ASSERT_EQ(copy.size(), flock.size());
    // Stops the test here if either copy is missing, since the lines below dereference both.
    ASSERT_TRUE(copy[0] && copy[4]);
    EXPECT_NE(copy[0].get(), flock[0].get());
    EXPECT_EQ(copy[0]->name, "dolly");
    EXPECT_EQ(copy[4]->name, "polly");
    copy[0]->name = "changed";
    EXPECT_EQ(flock[0]->name, "dolly");
    EXPECT_EQ(copy[1], nullptr);  // an empty clone is an empty entry, not an error
    EXPECT_EQ(copy[2], nullptr);
    EXPECT_EQ(copy[3], nullptr);
    // Two errors for three empty entries: Ghost's null clone at index 1 is accepted silently, and
    // the messages name zero-based positions.
    EXPECT_EQ(log.TakeErrors(), (std::vector<std::string>{
                                    "[ExtensionsList] Element 2 is empty and cannot be cloned.",
                                    "[ExtensionsList] The clone of element 3 is not of the list's type.",
                                }));

    std::vector<std::shared_ptr<Sheep>> shared{std::make_shared<Sheep>("a"), std::make_shared<Ghost>()};
    auto sharedCopy = ExtensionsList::Clone(shared);
    ASSERT_EQ(sharedCopy.size(), 2u);
    ASSERT_TRUE(sharedCopy[0]);
    // Compares pointers: even in a list of shared pointers the elements are cloned, not shared
    // with the original.
    EXPECT_NE(sharedCopy[0], shared[0]);
    EXPECT_EQ(sharedCopy[0]->name, "a");
    EXPECT_EQ(sharedCopy[1], nullptr);
    EXPECT_TRUE(ExtensionsList::Clone(std::vector<std::unique_ptr<Sheep>>{}).empty());
    EXPECT_TRUE(log.TakeErrors().empty());
}
