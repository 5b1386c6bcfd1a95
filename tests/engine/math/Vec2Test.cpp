/*
 * Checks Vec2 angles, stepping, length clamping and interpolation on small vectors, mostly 3-4-5
 * triangles.
 */
#include "engine/math/Vec2.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Vec2, SignedAngleIsCounterClockwisePositive) {
    EXPECT_NEAR(Vec2::SignedAngle(Vec2::right(), Vec2::up()), 90, 1e-3f);
    EXPECT_NEAR(Vec2::SignedAngle(Vec2::up(), Vec2::right()), -90, 1e-3f);
    EXPECT_NEAR(Vec2::Angle(Vec2::right(), {1, 1}), 45, 1e-3f);
    // A zero vector has no direction; the angle is defined as 0 instead of becoming NaN.
    EXPECT_EQ(Vec2::Angle(Vec2::right(), Vec2::zero()), 0);
}

TEST(Vec2, MoveTowardsAndClampMagnitudeKeepDirection) {
    EXPECT_TRUE(Vec2::Equals(Vec2::MoveTowards(Vec2::zero(), {3, 4}, 1), {0.6f, 0.8f}));
    // Only about 0.14 units remain, less than the step of 1, so the target itself must come back
    // exactly.
    EXPECT_EQ(Vec2::MoveTowards({2.9f, 3.9f}, {3, 4}, 1), Vector2(3, 4));
    EXPECT_TRUE(Vec2::Equals(Vec2::ClampMagnitude({3, 4}, 2.5f), {1.5f, 2}));
    EXPECT_TRUE(Vec2::Equals(Vec2::Normalized({0, -7}), {0, -1}));
    EXPECT_EQ(Vec2::Lerp({0, 0}, {2, 2}, 5), Vector2(2, 2));
}

}  // namespace
}  // namespace engine
