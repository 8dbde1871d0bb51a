#pragma once
// A range with two float ends.
#include <iosfwd>
#include <string>

namespace Marrowind {

struct MinMax {
    float Min = 0.0f;
    float Max = 0.0f;

    MinMax() = default;
    /// Stores the two integers as floats.
    MinMax(int min, int max);

    /// Min and Max rounded to the nearest integer, a value exactly halfway going to the even
    /// neighbour (0.5 -> 0, 1.5 -> 2, -2.5 -> -2). Beyond the int range: the nearest end; NaN: 0.
    int MinInt() const;
    int MaxInt() const;

    /// "(min=1, max=2.5)": each float in its shortest text that reads back to the same value.
    std::string ToString() const;
};

std::ostream& operator<<(std::ostream& os, const MinMax& range);

}  // namespace Marrowind
