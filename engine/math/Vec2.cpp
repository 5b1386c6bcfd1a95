#include "engine/math/Vec2.h"

#include "engine/math/Vec3.h"

// The plane helpers are the space ones on the z = 0 plane, so both share one implementation.
namespace engine::Vec2 {
namespace {

Vector3 Lift(const Vector2& v) { return {v.x, v.y, 0.0f}; }
Vector2 Flatten(const Vector3& v) { return {v.x, v.y}; }

}  // namespace

Vector2 Normalized(const Vector2& v) { return Flatten(Vec3::Normalized(Lift(v))); }

Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
    return Flatten(Vec3::MoveTowards(Lift(current), Lift(target), maxDistanceDelta));
}

float Angle(const Vector2& from, const Vector2& to) { return Vec3::Angle(Lift(from), Lift(to)); }

float SignedAngle(const Vector2& from, const Vector2& to) {
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

Vector2 ClampMagnitude(const Vector2& v, float maxLength) {
    return Flatten(Vec3::ClampMagnitude(Lift(v), maxLength));
}

}  // namespace engine::Vec2
