/*
 * Checks how matrices are composed and how the different multiply functions treat translation and
 * the fourth coordinate.
 */
#include "engine/math/Mat4.h"

#include <gtest/gtest.h>
#include <glm/gtx/string_cast.hpp>

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace engine {
namespace {

TEST(Mat4, TrsScalesThenRotatesThenTranslates) {
    const Matrix4x4 m = Mat4::TRS({1, 2, 3}, Quat::Euler(0, 90, 0), {2, 3, 4});
    const Vector3 point = Mat4::MultiplyPoint(m, {0, 1, 1});  // scaled (0,3,4), yawed (4,3,0)
    EXPECT_TRUE(Vec3::Equals(point, {5, 5, 3})) << glm::to_string(point);
    EXPECT_TRUE(Vec3::Equals(Mat4::MultiplyPoint3x4(m, {0, 1, 1}), {5, 5, 3}));
    // A vector ignores translation, so it stays at (4, 3, 0) where the point moved on to (5, 5,
    // 3).
    EXPECT_TRUE(Vec3::Equals(Mat4::MultiplyVector(m, {0, 1, 1}), {4, 3, 0}));
    EXPECT_TRUE(Vec3::Equals(Mat4::MultiplyPoint(Mat4::Inverse(m), point), {0, 1, 1}));
}

TEST(Mat4, OnlyMultiplyPointDividesByW) {
    Matrix4x4 m(1.0f);
    // Makes w come out as 2, so dividing by it halves the point.
    m[3][3] = 2.0f;
    EXPECT_TRUE(Vec3::Equals(Mat4::MultiplyPoint(m, {2, 4, 6}), {1, 2, 3}));
    EXPECT_TRUE(Vec3::Equals(Mat4::MultiplyPoint3x4(m, {2, 4, 6}), {2, 4, 6}));
}

}  // namespace
}  // namespace engine
