#include "minigames/common/Extensions.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Marrowind {

int Extensions::ToInt(float value) {
    if (std::isnan(value)) return 0;
    // Compared in double: every int is exact there, and the float cast below stays defined.
    const double v = value;
    if (v <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    if (v >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(v);
}

int Extensions::Clamp(int value, int lowerBound, int upperBound) {
    return std::min(std::max(value, lowerBound), upperBound);
}

float Extensions::Clamp(float value, float lowerBound, float upperBound) {
    if (value < lowerBound) return lowerBound;
    if (value > upperBound) return upperBound;
    return value;
}

bool Extensions::AlmostEquals(float float1, float float2, float precision) {
    return std::fabs(float1 - float2) <= precision;
}

engine::Color Extensions::AdjustR(engine::Color color, float value) {
    color.r = value;
    return color;
}
engine::Color Extensions::AdjustG(engine::Color color, float value) {
    color.g = value;
    return color;
}
engine::Color Extensions::AdjustB(engine::Color color, float value) {
    color.b = value;
    return color;
}
engine::Color Extensions::AdjustA(engine::Color color, float value) {
    color.a = value;
    return color;
}

engine::Vector3 Extensions::AdjustX(engine::Vector3 vector, float value) {
    vector.x = value;
    return vector;
}
engine::Vector3 Extensions::AdjustY(engine::Vector3 vector, float value) {
    vector.y = value;
    return vector;
}
engine::Vector3 Extensions::AdjustZ(engine::Vector3 vector, float value) {
    vector.z = value;
    return vector;
}
engine::Vector2 Extensions::AdjustX(engine::Vector2 vector, float value) {
    vector.x = value;
    return vector;
}
engine::Vector2 Extensions::AdjustY(engine::Vector2 vector, float value) {
    vector.y = value;
    return vector;
}

}  // namespace Marrowind
