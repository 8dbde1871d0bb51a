/*
 * Turns the two float ends of a range into integers and text. MinInt and MaxInt share one rounding
 * helper, and the stream operator prints through ToString.
 */
#include "minigames/common/MinMax.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <ostream>

namespace Marrowind {
namespace {

int RoundHalfToEven(float value) {
    if (std::isnan(value)) return 0;
    // Done by hand in double rather than with nearbyint, whose result follows the current
    // floating-point rounding mode.
    const double v = value;
    const double floor = std::floor(v);
    const double fraction = v - floor;
    double rounded = floor;
    // Exactly 0.5 moves up only from an odd floor: 1.5 has floor 1 and gives 2, while 2.5 has
    // floor 2 and stays 2.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(floor, 2.0) != 0.0)) rounded = floor + 1.0;
    // Clamped before the cast, because converting a double outside int's range is undefined;
    // infinities end at these limits too.
    if (rounded <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    if (rounded >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return static_cast<int>(rounded);
}

std::string ShortText(float value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so result.ptr marks the end.
    return std::string(buffer, result.ptr);
}

}  // namespace

MinMax::MinMax(int min, int max) : Min(static_cast<float>(min)), Max(static_cast<float>(max)) {}

int MinMax::MinInt() const {
    return RoundHalfToEven(Min);
}
int MinMax::MaxInt() const {
    return RoundHalfToEven(Max);
}

std::string MinMax::ToString() const {
    return "(min=" + ShortText(Min) + ", max=" + ShortText(Max) + ")";
}

std::ostream& operator<<(std::ostream& os, const MinMax& range) {
    return os << range.ToString();
}

}  // namespace Marrowind
