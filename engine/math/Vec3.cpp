/*
 * Holds the vector operations that need a threshold, clamp or branch; several Vec2 helpers run
 * through them with z = 0.
 */
#include "engine/math/Vec3.h"

#include "engine/math/Mathf.h"

namespace engine::Vec3 {

Vector3 Normalized(const Vector3& v) {
    const float magnitude = Magnitude(v);
    return magnitude > 1e-5f ? v / magnitude : zero();
}

Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    const Vector3 toTarget = target - current;
    const float sqrDistance = SqrMagnitude(toTarget);
    // Squaring loses the sign, so a negative step is tested separately: it never snaps to target
    // but moves away from it. The zero test prevents a division by zero below.
    if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

float Angle(const Vector3& from, const Vector3& to) {
    const float denominator = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the cosine just past 1, where acos would return NaN.
    return std::acos(Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    // Sign(0) is 1, so an axis perpendicular to the cross product gives a positive angle.
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
    if (SqrMagnitude(v) <= maxLength * maxLength) return v;
    return Normalized(v) * maxLength;
}

Vector3 Project(const Vector3& v, const Vector3& onNormal) {
    const float sqrLength = SqrMagnitude(onNormal);
    // Epsilon is the smallest denormal, so only a squared length of exactly 0 stops here.
    if (sqrLength < Mathf::Epsilon) return zero();
    return onNormal * (Dot(v, onNormal) / sqrLength);
}

}  // namespace engine::Vec3
