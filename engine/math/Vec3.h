#pragma once

#include "engine/math/MathTypes.h"

// Vector3 helpers in engine conventions: left-handed, +X right, +Y up, +Z forward; angles in degrees.
namespace engine::Vec3 {

inline Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
inline Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
inline Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
inline Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
inline Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
inline Vector3 back() { return {0.0f, 0.0f, -1.0f}; }
inline Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
inline Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }

inline float SqrMagnitude(const Vector3& v) { return glm::dot(v, v); }
inline float Magnitude(const Vector3& v) { return glm::length(v); }
// Unit vector along v, or zero when v is too short to have a direction.
Vector3 Normalized(const Vector3& v);
inline float Distance(const Vector3& a, const Vector3& b) { return glm::length(b - a); }
inline float Dot(const Vector3& a, const Vector3& b) { return glm::dot(a, b); }
inline Vector3 Cross(const Vector3& a, const Vector3& b) { return glm::cross(a, b); }

inline Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
// Steps towards target by at most maxDistanceDelta, landing exactly on it.
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);

// Unsigned angle in degrees; 0 when either vector is (nearly) zero.
float Angle(const Vector3& from, const Vector3& to);
// Angle in degrees, signed like a rotation about axis: SignedAngle(forward, right, up) is +90.
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
Vector3 ClampMagnitude(const Vector3& v, float maxLength);
Vector3 Project(const Vector3& v, const Vector3& onNormal);
inline Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) { return v - Project(v, planeNormal); }

inline Vector3 Scale(const Vector3& a, const Vector3& b) { return a * b; }
inline Vector3 Min(const Vector3& a, const Vector3& b) { return glm::min(a, b); }
inline Vector3 Max(const Vector3& a, const Vector3& b) { return glm::max(a, b); }
// Equal when the squared distance is below 1e-10.
inline bool Equals(const Vector3& a, const Vector3& b) { return SqrMagnitude(a - b) < 1e-10f; }

}  // namespace engine::Vec3
