#include "engine/math/Quat.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Vec3.h"

namespace engine::Quat {
namespace {

bool IsPlusZero(float v) { return v == 0.0f && !std::signbit(v); }

// Wraps an angle in degrees into [0, 360).
float WrapDegrees(float degrees) { return Mathf::Repeat(degrees, 360.0f); }

// Any unit vector perpendicular to the unit vector v.
Vector3 Perpendicular(const Vector3& v) {
    const Vector3 candidate = Vec3::Cross(Vec3::right(), v);
    return Vec3::SqrMagnitude(candidate) > 1e-6f ? glm::normalize(candidate)
                                                  : glm::normalize(Vec3::Cross(Vec3::up(), v));
}

}  // namespace

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    const Vector3 unit = Vec3::Normalized(axis);
    if (unit == Vec3::zero()) return identity();
    return glm::angleAxis(degrees * Mathf::Deg2Rad, unit);
}

Quaternion Euler(float x, float y, float z) {
    if (IsPlusZero(x) && IsPlusZero(z) && std::isfinite(y)) {
        // A yaw alone (what most turns are). The two turns by +0 degrees are the identity exactly, and
        // the products with it leave the yaw's w and y as they are and zero its x and z, -0 included:
        // the result is the general one's to the bit, for one sine and cosine instead of three.
        const float half = y * Mathf::Deg2Rad * 0.5f;
        const float sine = std::sin(half);
        const float cosine = std::cos(half);
        if (cosine != 0.0f) return Quaternion(cosine, 0.0f, sine + 0.0f, 0.0f);
    }
    // AngleAxis about axes that are unit vectors already: nothing to normalize or to test.
    return glm::angleAxis(y * Mathf::Deg2Rad, Vec3::up()) * glm::angleAxis(x * Mathf::Deg2Rad, Vec3::right()) *
           glm::angleAxis(z * Mathf::Deg2Rad, Vec3::forward());
}

Vector3 EulerAngles(const Quaternion& q) {
    // Rotation matrix R = Ry * Rx * Rz; glm stores columns, so m[c][r] is row r, column c.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    const float sinX = Mathf::Clamp(-m[2][1], -1.0f, 1.0f);
    const float x = std::asin(sinX);
    float y;
    float z;
    if (std::fabs(sinX) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: yaw and roll share an axis, so all of it goes to yaw.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {WrapDegrees(x * Mathf::Rad2Deg), WrapDegrees(y * Mathf::Rad2Deg), WrapDegrees(z * Mathf::Rad2Deg)};
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 f = Vec3::Normalized(forward);
    if (f == Vec3::zero()) return identity();
    const Vector3 side = Vec3::Cross(up, f);
    if (Vec3::SqrMagnitude(side) < 1e-12f) return FromToRotation(Vec3::forward(), f);
    const Vector3 right = glm::normalize(side);
    return glm::normalize(glm::quat_cast(glm::mat3(right, Vec3::Cross(f, right), f)));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = Vec3::Normalized(from);
    const Vector3 b = Vec3::Normalized(to);
    if (a == Vec3::zero() || b == Vec3::zero()) return identity();
    const float cosine = Vec3::Dot(a, b);
    if (cosine >= 1.0f - 1e-6f) return identity();
    if (cosine <= -1.0f + 1e-6f) return glm::angleAxis(Mathf::PI, Perpendicular(a));
    return glm::angleAxis(std::acos(cosine), glm::normalize(Vec3::Cross(a, b)));
}

float Angle(const Quaternion& a, const Quaternion& b) {
    const float cosine = std::min(std::fabs(Dot(a, b)), 1.0f);
    return cosine > 1.0f - 1e-6f ? 0.0f : 2.0f * std::acos(cosine) * Mathf::Rad2Deg;
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    // Take the shorter arc: q and -q are the same orientation.
    Quaternion target = b;
    float cosine = Dot(a, b);
    if (cosine < 0.0f) {
        target = -b;
        cosine = -cosine;
    }
    if (cosine > 1.0f - 1e-6f) return glm::normalize(a + (target - a) * t);
    const float theta = std::acos(cosine);
    const float sinTheta = std::sin(theta);
    return glm::normalize(a * (std::sin((1.0f - t) * theta) / sinTheta) + target * (std::sin(t * theta) / sinTheta));
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
    const Quaternion target = Dot(a, b) < 0.0f ? -b : b;
    const float s = Mathf::Clamp01(t);
    return glm::normalize(a * (1.0f - s) + target * s);
}

}  // namespace engine::Quat
