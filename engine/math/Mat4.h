#pragma once

#include "engine/math/MathTypes.h"

// Matrix4x4 helpers for placing points and directions in space.
namespace engine::Mat4 {

// Scales, then rotates, then translates.
Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
// Transforms a point including the projective divide.
Vector3 MultiplyPoint(const Matrix4x4& m, const Vector3& point);
// Transforms a point by an affine matrix (no projective divide).
Vector3 MultiplyPoint3x4(const Matrix4x4& m, const Vector3& point);
// Transforms a direction: rotation and scale, no translation.
Vector3 MultiplyVector(const Matrix4x4& m, const Vector3& vector);
inline Matrix4x4 Inverse(const Matrix4x4& m) { return glm::inverse(m); }

}  // namespace engine::Mat4
