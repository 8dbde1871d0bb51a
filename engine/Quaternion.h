/*
 * Builds, combines and applies 3D rotations stored as four floats. AngleAxis is the base that
 * Euler multiplies together, and eulerAngles reverses that product. Vector rotation, inverse and
 * Angle rely on unit length, which nothing here enforces, so call normalized() once a long chain
 * of products has drifted.
 */
#pragma once
#include <cmath>

#include "engine/Mathf.h"
#include "engine/Vector3.h"

namespace engine {

/// A rotation. Euler angles are degrees, applied in the order Z, X, Y (as the Parts' engine does).
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }

    static Quaternion AngleAxis(float degrees, Vector3 axis) {
        axis = axis.normalized();
        float h = degrees * Mathf::Deg2Rad * 0.5f, s = std::sin(h);
        return {axis.x * s, axis.y * s, axis.z * s, std::cos(h)};
    }
    // The rightmost factor acts first, so reordering these products changes the result and breaks
    // eulerAngles.
    static Quaternion Euler(float ex, float ey, float ez) {
        return AngleAxis(ey, Vector3::up()) * AngleAxis(ex, Vector3::right()) *
               AngleAxis(ez, Vector3::forward());
    }
    static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }

    /// Degrees in [0, 360).
    Vector3 eulerAngles() const {
        // Inverse of Euler(): R = Ry * Rx * Rz.
        float sinx = 2 * (w * x - y * z);
        sinx = Mathf::Clamp(sinx, -1.0f, 1.0f);
        float ax = std::asin(sinx), ay, az;
        if (std::fabs(sinx) < 0.99999f) {
            ay = std::atan2(2 * (x * z + w * y), 1 - 2 * (x * x + y * y));
            az = std::atan2(2 * (x * y + w * z), 1 - 2 * (x * x + z * z));
        } else {
            // With x at ±90 degrees, y and z turn about the same line, so z is fixed at 0 and y
            // carries the whole turn.
            ay = std::atan2(-2 * (x * z - w * y), 1 - 2 * (y * y + z * z));
            az = 0;
        }
        auto wrap = [](float r) {
            float d = r * Mathf::Rad2Deg;
            d = std::fmod(d, 360.0f);
            // fmod keeps the sign: -30 becomes 330. Values a rounding error below 360 then snap to
            // 0.
            if (d < 0) d += 360.0f;
            if (d >= 359.9995f) d = 0;
            return d;
        };
        return {wrap(ax), wrap(ay), wrap(az)};
    }

    Quaternion normalized() const {
        float m = std::sqrt(x * x + y * y + z * z + w * w);
        return m > 1e-9f ? Quaternion{x / m, y / m, z / m, w / m} : identity();
    }
    // The conjugate, which equals the inverse only at unit length.
    Quaternion inverse() const { return {-x, -y, -z, w}; }

    Quaternion operator*(const Quaternion& q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y - x * q.z + y * q.w + z * q.x,
                w * q.z + x * q.y - y * q.x + z * q.w, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    Vector3 operator*(const Vector3& v) const {
        Vector3 u{x, y, z};
        Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * w + Vector3::Cross(u, t);
    }
    static Quaternion Slerp(Quaternion a, Quaternion b, float t) {
        float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
        // q and -q are the same rotation; flipping b takes the shorter arc.
        if (d < 0) {
            b = {-b.x, -b.y, -b.z, -b.w};
            d = -d;
        }
        // Near-equal inputs would divide by a sine close to 0, so blend linearly and renormalize.
        if (d > 0.9995f) {
            return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                              a.w + (b.w - a.w) * t}
                .normalized();
        }
        float th = std::acos(d), s = std::sin(th);
        float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
        return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
    }
    static float Angle(const Quaternion& a, const Quaternion& b) {
        float d = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
        return 2.0f * std::acos(Mathf::Clamp(d, 0.0f, 1.0f)) * Mathf::Rad2Deg;
    }
    // Exact comparison by component: q and -q differ here, though Angle gives about 0 between
    // them.
    bool operator==(const Quaternion&) const = default;
};

}  // namespace engine
