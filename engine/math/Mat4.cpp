/*
 * Composes and applies matrices to column vectors, so the rightmost factor acts first.
 */
#include "engine/math/Mat4.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine::Mat4 {

Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    return glm::scale(glm::translate(Matrix4x4(1.0f), position) * glm::mat4_cast(rotation), scale);
}

Vector3 MultiplyPoint(const Matrix4x4& m, const Vector3& point) {
    const Vector4 p = m * Vector4(point, 1.0f);
    // For an affine matrix w is 1 and the divide changes nothing.
    return Vector3(p) / p.w;
}

Vector3 MultiplyPoint3x4(const Matrix4x4& m, const Vector3& point) { return Vector3(m * Vector4(point, 1.0f)); }

// The 3x3 part drops the translation column; the result keeps any scaling in its length.
Vector3 MultiplyVector(const Matrix4x4& m, const Vector3& vector) { return glm::mat3(m) * vector; }

}  // namespace engine::Mat4
