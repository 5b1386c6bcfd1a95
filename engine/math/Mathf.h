#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

// Scalar helpers with the semantics the game code expects (angles in degrees).
namespace engine::Mathf {

inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Epsilon = 1.401298e-45f;  // smallest positive denormal float
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

inline float Clamp(float value, float min, float max) { return value < min ? min : (value > max ? max : value); }
inline int Clamp(int value, int min, int max) { return value < min ? min : (value > max ? max : value); }
inline float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
// Where value lies between a and b, clamped to [0,1]; 0 for an empty range.
float InverseLerp(float a, float b, float value);

// Moves towards target by at most maxDelta, landing exactly on it.
float MoveTowards(float current, float target, float maxDelta);

// Shortest signed difference from current to target, in (-180, 180].
float DeltaAngle(float current, float target);
float MoveTowardsAngle(float current, float target, float maxDelta);
float LerpAngle(float a, float b, float t);

// Wraps t into [0, length).
float Repeat(float t, float length);
// Bounces t back and forth between 0 and length.
float PingPong(float t, float length);

bool Approximately(float a, float b);
inline float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }
// Hermite ease between from and to; t is clamped.
float SmoothStep(float from, float to, float t);

// Rounds half to even, so 0.5 -> 0 and 1.5 -> 2.
int RoundToInt(float f);
inline int FloorToInt(float f) { return static_cast<int>(std::floor(f)); }
inline int CeilToInt(float f) { return static_cast<int>(std::ceil(f)); }

inline float Abs(float f) { return std::fabs(f); }
inline int Abs(int i) { return i < 0 ? -i : i; }
inline float Min(float a, float b) { return std::min(a, b); }
inline int Min(int a, int b) { return std::min(a, b); }
inline float Max(float a, float b) { return std::max(a, b); }
inline int Max(int a, int b) { return std::max(a, b); }
inline float Sqrt(float f) { return std::sqrt(f); }
inline float Sin(float radians) { return std::sin(radians); }
inline float Cos(float radians) { return std::cos(radians); }
inline float Atan2(float y, float x) { return std::atan2(y, x); }
inline float Pow(float f, float p) { return std::pow(f, p); }

}  // namespace engine::Mathf
