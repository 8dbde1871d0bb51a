/*
 * Checks that seeded random numbers can be replayed: one test reseeds the shared generator and
 * compares the two runs, the other feeds equal seed sequences to new generator instances.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/Random.h"
#include "engine/SystemRandom.h"

using namespace engine;

TEST(Random, SameSeedReplaysAndRangesHoldTheirBounds) {
    Random::InitState(42);
    std::vector<int> first;
    for (int i = 0; i < 50; ++i) first.push_back(Random::Range(0, 26));
    Random::InitState(42);
    std::set<int> seen;
    for (int i = 0; i < 50; ++i) {
        int v = Random::Range(0, 26);
        EXPECT_EQ(v, first[i]);
        seen.insert(v);
    }
    EXPECT_GE(*seen.begin(), 0);
    EXPECT_LT(*seen.rbegin(), 26);
    EXPECT_GT(seen.size(), 10u);
    // A hundred numbers were drawn so far, so 50 shows that InitState restarts the count.
    EXPECT_EQ(Random::DrawCount(), 50u);
    for (int i = 0; i < 200; ++i) {
        float f = Random::Range(0.99f, 1.01f);
        EXPECT_GE(f, 0.99f);
        EXPECT_LE(f, 1.01f);
    }
    EXPECT_EQ(Random::Range(5, 5), 5);
}

TEST(SystemRandom, ReplacedSeedSourceMakesNewInstancesReproducible) {
    SystemRandom::SetSeedSource(SystemRandom::SequenceFrom(7));
    SystemRandom a1, a2;
    SystemRandom::SetSeedSource(SystemRandom::SequenceFrom(7));
    // Creation order pairs b1 with a1 and b2 with a2.
    SystemRandom b1, b2;
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(a1.Next(1000), b1.Next(1000));
        EXPECT_EQ(a2.Next(1000), b2.Next(1000));
    }
    SystemRandom::SetSeedSource({});
}
