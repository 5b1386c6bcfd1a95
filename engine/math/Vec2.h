#pragma once

#include "engine/math/MathTypes.h"
#include "engine/math/Mathf.h"

// Vector2 helpers: +X right, +Y up; angles in degrees, counter-clockwise positive.
namespace engine::Vec2 {

inline Vector2 zero() { return {0.0f, 0.0f}; }
inline Vector2 one() { return {1.0f, 1.0f}; }
inline Vector2 up() { return {0.0f, 1.0f}; }
inline Vector2 right() { return {1.0f, 0.0f}; }

inline float SqrMagnitude(const Vector2& v) { return glm::dot(v, v); }
inline float Magnitude(const Vector2& v) { return glm::length(v); }
// Unit vector along v, or zero when v is too short to have a direction.
Vector2 Normalized(const Vector2& v);
inline float Distance(const Vector2& a, const Vector2& b) { return glm::length(b - a); }
inline float Dot(const Vector2& a, const Vector2& b) { return glm::dot(a, b); }
inline Vector2 Lerp(const Vector2& a, const Vector2& b, float t) { return a + (b - a) * Mathf::Clamp01(t); }
// Steps towards target by at most maxDistanceDelta, landing exactly on it.
Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
// Unsigned angle in degrees; 0 when either vector is (nearly) zero.
float Angle(const Vector2& from, const Vector2& to);
float SignedAngle(const Vector2& from, const Vector2& to);
Vector2 ClampMagnitude(const Vector2& v, float maxLength);
// Equal when the squared distance is below 1e-10.
inline bool Equals(const Vector2& a, const Vector2& b) { return SqrMagnitude(a - b) < 1e-10f; }

}  // namespace engine::Vec2
