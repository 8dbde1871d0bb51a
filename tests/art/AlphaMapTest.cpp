#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "art/AlphaMap.h"

using art::AlphaMap;

namespace {

long Total(const AlphaMap& m) {
    return std::accumulate(m.data(), m.data() + static_cast<size_t>(m.width()) * m.height(), 0L);
}

}  // namespace

TEST(AlphaMap, DilateGrowsARoundShapeByTheDistance) {
    AlphaMap m(41, 41);
    m.set(20, 20, 255);
    m.Dilate(8);
    for (auto [dx, dy] : {std::pair{7, 0}, {0, -7}, {5, 5}, {-4, 6}})
        EXPECT_EQ(m.at(20 + dx, 20 + dy), 255) << dx << "," << dy;
    for (auto [dx, dy] : {std::pair{10, 0}, {0, 10}, {7, 7}})
        EXPECT_EQ(m.at(20 + dx, 20 + dy), 0) << dx << "," << dy;
    // Round, not square: the diagonal at distance 8 is only partly covered or empty.
    EXPECT_LT(m.at(26, 26), 128);
    EXPECT_GT(m.at(28, 20), 0);  // the soft edge

    AlphaMap faint(5, 5);
    faint.set(2, 2, 100);  // under half coverage: not part of the shape, left as it is
    faint.Dilate(2);
    EXPECT_EQ(faint.at(2, 2), 100);
    EXPECT_EQ(faint.at(3, 2), 0);
}

TEST(AlphaMap, BlurSpreadsWhileKeepingTheTotal) {
    AlphaMap m(60, 60);
    for (int y = 25; y < 35; ++y)
        for (int x = 25; x < 35; ++x) m.set(x, y, 255);
    long before = Total(m);
    m.Blur(6);
    long after = Total(m);
    EXPECT_NEAR(static_cast<double>(after), static_cast<double>(before), before * 0.02);
    EXPECT_LT(m.at(30, 30), 255);
    EXPECT_GT(m.at(30, 30), 150);
    EXPECT_GT(m.at(22, 30), 0);
    EXPECT_GT(m.at(30, 30), m.at(26, 30));
    EXPECT_EQ(m.at(2, 2), 0);

    AlphaMap same(10, 10);
    same.set(5, 5, 200);
    same.Blur(0);
    EXPECT_EQ(same.at(5, 5), 200);
}
