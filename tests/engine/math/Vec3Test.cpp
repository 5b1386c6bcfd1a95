/*
 * Checks Vec3 operations against hand-worked values, including zero and tiny vectors where a
 * division by length would fail. Exact comparison marks results that must equal a given vector;
 * Vec3::Equals allows for rounding elsewhere.
 */
#include "engine/math/Vec3.h"

#include <gtest/gtest.h>
#include <glm/gtx/string_cast.hpp>

namespace engine {
namespace {

TEST(Vec3, MoveTowardsStepsByMaxDeltaThenArrivesExactly) {
    const Vector3 target(1, 2, 2);  // 3 units away
    Vector3 current = Vec3::zero();
    int steps = 0;
    // The limit of 10 ends the loop if the steps never reach the target exactly.
    while (current != target && steps < 10) {
        const float before = Vec3::Distance(current, target);
        current = Vec3::MoveTowards(current, target, 0.7f);
        EXPECT_LE(Vec3::Distance(current, target), before) << "never moves away or past the target";
        ++steps;
    }
    EXPECT_EQ(current, target);
    // 3 / 0.7 is about 4.3, so four full steps and a shorter last one.
    EXPECT_EQ(steps, 5);
    EXPECT_EQ(Vec3::MoveTowards(target, target, 1), target);
}

TEST(Vec3, NormalizedReturnsZeroForTinyVectors) {
    EXPECT_TRUE(Vec3::Equals(Vec3::Normalized({3, 0, 4}), {0.6f, 0, 0.8f}));
    EXPECT_EQ(Vec3::Normalized({1e-6f, 0, 0}), Vec3::zero());
}

TEST(Vec3, AnglesAreInDegreesAndSignedLikeAYaw) {
    struct Case {
        Vector3 from;
        Vector3 to;
        float expected;
    };
    const Case cases[] = {
        {Vec3::forward(), Vec3::right(), 90}, {Vec3::forward(), Vec3::back(), 180},
        {Vec3::forward(), {1, 0, 1}, 45},     {Vec3::forward(), Vec3::zero(), 0},
        {{2, 0, 0}, {5, 0, 0}, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Vec3::Angle(c.from, c.to), c.expected, 1e-3f) << glm::to_string(c.from) << glm::to_string(c.to);
    // Turning from forward to right is positive about up, the same sense as a positive yaw in
    // Quat::Euler.
    EXPECT_NEAR(Vec3::SignedAngle(Vec3::forward(), Vec3::right(), Vec3::up()), 90, 1e-3f);
    EXPECT_NEAR(Vec3::SignedAngle(Vec3::forward(), Vec3::left(), Vec3::up()), -90, 1e-3f);
}

TEST(Vec3, ClampAndProject) {
    EXPECT_TRUE(Vec3::Equals(Vec3::ClampMagnitude({3, 0, 4}, 2), {1.2f, 0, 1.6f}));
    EXPECT_EQ(Vec3::ClampMagnitude({1, 0, 0}, 2), Vector3(1, 0, 0));
    EXPECT_TRUE(Vec3::Equals(Vec3::Project({1, 2, 3}, {0, 2, 0}), {0, 2, 0}));
    // Projecting onto a zero vector gives zero, although its squared length can't serve as a
    // divisor.
    EXPECT_EQ(Vec3::Project({1, 2, 3}, Vec3::zero()), Vec3::zero());
    // The normal needn't have unit length: {0, 5, 0} removes just the y part.
    EXPECT_TRUE(Vec3::Equals(Vec3::ProjectOnPlane({1, 2, 3}, {0, 5, 0}), {1, 0, 3}));
}

TEST(Vec3, LerpClampsAndEqualsUsesSquaredDistance) {
    EXPECT_EQ(Vec3::Lerp(Vec3::zero(), {2, 4, 6}, 0.5f), Vector3(1, 2, 3));
    EXPECT_EQ(Vec3::Lerp(Vec3::zero(), {2, 4, 6}, 3), Vector3(2, 4, 6));
    EXPECT_EQ(Vec3::LerpUnclamped(Vec3::zero(), {2, 4, 6}, -1), Vector3(-2, -4, -6));
    // These gaps square to about 1e-12 and 1e-8, so the threshold on the squared distance lies
    // between them.
    EXPECT_TRUE(Vec3::Equals({1, 0, 0}, {1 + 1e-6f, 0, 0}));
    EXPECT_FALSE(Vec3::Equals({1, 0, 0}, {1 + 1e-4f, 0, 0}));
}

}  // namespace
}  // namespace engine
