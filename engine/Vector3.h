/*
 * Supplies the float vector arithmetic behind positions, directions, scales and Euler angles.
 * Apart from += and -=, the operations return new values and leave their operands alone.
 */
#pragma once
#include <cmath>
#include <ostream>

#include "engine/Vector2.h"

namespace engine {

/// A 3D point or direction in world units (the row spaces characters 7 units apart).
struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr explicit Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }

    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    // Saves the square root when lengths are only compared: (3, 4, 0) gives 25 here and 5 from
    // magnitude().
    float sqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 normalized() const {
        float m = magnitude();
        // A vector this short has no usable direction; it yields zero instead of a division by
        // almost nothing.
        return m > 1e-9f ? Vector3{x / m, y / m, z / m} : Vector3{};
    }
    constexpr Vector2 xy() const { return {x, y}; }

    static float Distance(const Vector3& a, const Vector3& b) { return (a - b).magnitude(); }
    static float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static Vector3 Cross(const Vector3& a, const Vector3& b) {
        // The order of the arguments matters: right × up gives forward, and swapping them flips
        // the sign.
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    // `t` is not clamped, so 1.5 lands half the distance beyond `b`.
    static Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
    static Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

    constexpr Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(const Vector3& o) { return *this = *this + o; }
    Vector3& operator-=(const Vector3& o) { return *this = *this - o; }
    // Compares exactly, component by component, so values that differ only by rounding are
    // unequal.
    constexpr bool operator==(const Vector3&) const = default;
};
inline constexpr Vector3 operator*(float s, const Vector3& v) {
    return v * s;
}
inline std::ostream& operator<<(std::ostream& os, const Vector3& v) {
    return os << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

}  // namespace engine
