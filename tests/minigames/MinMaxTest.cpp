/*
 * Checks how a float range turns into whole numbers and text. One table drives both ends of the
 * range through the same rounding, then compares the printed form.
 */
#include "minigames/common/MinMax.h"

#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <vector>

using Marrowind::MinMax;

TEST(MinMax, RoundsHalfToEvenAndPrintsShortFloats) {
    const MinMax built(1, 2);
    EXPECT_EQ(built.Min, 1.0f);
    EXPECT_EQ(built.Max, 2.0f);
    EXPECT_EQ(built.ToString(), "(min=1, max=2)");

    struct Case {
        float value;
        int rounded;
        const char* text;
    };
    // Ties go to the even neighbour, so 1.5 and 2.5 both give 2. Values beyond int stop at its
    // limits, and NaN gives 0.
    const std::vector<Case> cases = {
        {0.5f, 0, "0.5"},
        {1.5f, 2, "1.5"},
        {2.5f, 2, "2.5"},
        {3.5f, 4, "3.5"},
        {-0.5f, 0, "-0.5"},
        {-1.5f, -2, "-1.5"},
        {-2.5f, -2, "-2.5"},
        {2.4999f, 2, "2.4999"},
        {2.51f, 3, "2.51"},
        {-2.51f, -3, "-2.51"},
        {0.1f, 0, "0.1"},
        {7.0f, 7, "7"},
        {1e20f, std::numeric_limits<int>::max(), "1e+20"},
        {-1e20f, std::numeric_limits<int>::min(), "-1e+20"},
        {std::numeric_limits<float>::quiet_NaN(), 0, "nan"},
    };
    for (const auto& c : cases) {
        MinMax range;
        range.Min = c.value;
        range.Max = c.value;
        EXPECT_EQ(range.MinInt(), c.rounded) << "MinInt of " << c.text;
        EXPECT_EQ(range.MaxInt(), c.rounded) << "MaxInt of " << c.text;
        // Max returns to 2 so that only the min part of the text varies.
        range.Max = 2.0f;
        EXPECT_EQ(range.ToString(), std::string("(min=") + c.text + ", max=2)");
    }
    std::ostringstream os;
    os << MinMax(-3, 4);
    EXPECT_EQ(os.str(), "(min=-3, max=4)");
}
