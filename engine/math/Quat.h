#pragma once

#include "engine/math/MathTypes.h"

// Quaternion helpers in engine conventions: left-handed, angles in degrees, Euler angles applied
// Z first, then X, then Y. Positive yaw turns forward towards +X; positive pitch tilts forward down.
namespace engine::Quat {

inline Quaternion identity() { return {1.0f, 0.0f, 0.0f, 0.0f}; }

Quaternion Euler(float x, float y, float z);
inline Quaternion Euler(const Vector3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
// Degrees in [0, 360) such that Euler(EulerAngles(q)) rotates like q.
Vector3 EulerAngles(const Quaternion& q);
Quaternion AngleAxis(float degrees, const Vector3& axis);

// Rotation whose forward is `forward` and whose up leans towards `up`; identity for a zero forward.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = {0.0f, 1.0f, 0.0f});
// Shortest rotation taking direction from onto direction to.
Quaternion FromToRotation(const Vector3& from, const Vector3& to);

inline Quaternion Inverse(const Quaternion& q) { return glm::inverse(q); }
inline Quaternion Normalize(const Quaternion& q) { return glm::normalize(q); }
inline float Dot(const Quaternion& a, const Quaternion& b) { return glm::dot(a, b); }
// Angle in degrees between two orientations.
float Angle(const Quaternion& a, const Quaternion& b);
// Turns from towards to by at most maxDegreesDelta, landing exactly on to.
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);

Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
// Normalized linear blend along the shorter arc; t is clamped.
Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);

inline Vector3 Rotate(const Quaternion& q, const Vector3& v) { return q * v; }
inline Vector3 Forward(const Quaternion& q) { return q * Vector3(0.0f, 0.0f, 1.0f); }
inline Vector3 Up(const Quaternion& q) { return q * Vector3(0.0f, 1.0f, 0.0f); }
inline Vector3 Right(const Quaternion& q) { return q * Vector3(1.0f, 0.0f, 0.0f); }

// Same orientation (q and -q count as equal).
inline bool Equals(const Quaternion& a, const Quaternion& b) { return std::fabs(Dot(a, b)) > 1.0f - 1e-6f; }

}  // namespace engine::Quat
