/*
 * Stateless inline float functions for clamping, interpolating, comparing, rounding and wrapping.
 */
#pragma once
// Scalar helpers shared by the value types and the game.
#include <algorithm>
#include <cmath>

namespace engine::Mathf {

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Epsilon = 1e-6f;

inline float Clamp(float v, float lo, float hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
inline float Clamp01(float v) {
    return Clamp(v, 0.0f, 1.0f);
}
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
// Equal ends give 0 instead of dividing by zero; reversed ends work, so (10, 0, 7.5) gives 0.25.
inline float InverseLerp(float a, float b, float v) {
    return a == b ? 0.0f : Clamp01((v - a) / (b - a));
}
inline bool Approximately(float a, float b, float eps = 1e-5f) {
    return std::fabs(a - b) <= eps;
}
// In the default rounding mode ties go to the even number: 2.5 gives 2, 3.5 gives 4.
inline int RoundToInt(float v) {
    return static_cast<int>(std::nearbyint(v));
}
// floor rounds down, so negatives wrap upward: Repeat(-1, 3) is -1 + 3 = 2.
inline float Repeat(float t, float length) {
    return t - std::floor(t / length) * length;
}
/// Goes 0 → length → 0 as t grows.
inline float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

}  // namespace engine::Mathf
