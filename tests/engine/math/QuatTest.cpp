/*
 * Pins down the rotation conventions of Quat by turning known vectors and comparing orientations.
 * Euler comes first, checked against hand-worked directions and then bit for bit against a product
 * of axis turns; later tests use it to state the orientation they expect. Most comparisons go
 * through SameVector and SameRotation, which accept what the library's own Equals accepts and
 * print both values on failure. Degenerate input such as zero, parallel or opposite directions is
 * covered beside the ordinary cases.
 */
#include "engine/math/Quat.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <glm/gtx/string_cast.hpp>

#include "engine/math/Vec3.h"

namespace engine {
namespace {

::testing::AssertionResult SameVector(const Vector3& actual, const Vector3& expected) {
    if (Vec3::Equals(actual, expected)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << glm::to_string(actual) << " != " << glm::to_string(expected);
}

::testing::AssertionResult SameRotation(const Quaternion& actual, const Quaternion& expected) {
    if (Quat::Equals(actual, expected)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << glm::to_string(actual) << " != " << glm::to_string(expected);
}

// One row: rotating input by the Euler angles in degrees must give expected.
struct EulerCase {
    Vector3 degrees;
    Vector3 input;
    Vector3 expected;
};

TEST(Quat, EulerFollowsTheLeftHandedZThenXThenYConvention) {
    // The rows with two angles fix the order. For {90, 90, 0}, pitch first takes up to forward,
    // then yaw takes forward to right; yawing first would leave up where it was and end at
    // forward.
    const EulerCase cases[] = {
        {{0, 90, 0}, Vec3::forward(), Vec3::right()},  // yaw right
        {{90, 0, 0}, Vec3::forward(), Vec3::down()},   // positive pitch tilts the nose down
        {{0, 0, 90}, Vec3::right(), Vec3::up()},       // roll
        {{90, 90, 0}, Vec3::forward(), Vec3::down()},  // pitch, then yaw about world up
        {{90, 90, 0}, Vec3::right(), Vec3::back()},
        {{90, 90, 0}, Vec3::up(), Vec3::right()},
        {{0, 90, 90}, Vec3::up(), Vec3::forward()},    // roll, then yaw
        {{0, 90, 90}, Vec3::right(), Vec3::up()},
        {{0, -90, 0}, Vec3::forward(), Vec3::left()},
    };
    for (const EulerCase& c : cases)
        EXPECT_TRUE(SameVector(Quat::Rotate(Quat::Euler(c.degrees), c.input), c.expected))
            << "Euler" << glm::to_string(c.degrees) << " on " << glm::to_string(c.input);
    EXPECT_TRUE(SameRotation(Quat::AngleAxis(90, Vec3::up()), Quat::Euler(0, 90, 0)));
    EXPECT_TRUE(SameVector(Quat::Forward(Quat::Euler(0, 90, 0)), Vec3::right()));
    EXPECT_TRUE(SameVector(Quat::Up(Quat::Euler(90, 0, 0)), Vec3::forward()));
    EXPECT_TRUE(SameVector(Quat::Right(Quat::Euler(0, 0, 90)), Vec3::up()));
}

// Euler is three turns about the unit axes, yaw * pitch * roll. Whatever shortcut it takes must give that
// product to the bit (zero signs included), or replays of recorded matches would drift.
TEST(Quat, EulerIsTheProductOfItsThreeTurnsToTheBit) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    // Covers signed zeros, tiny angles, several full turns, values near the float limit and
    // infinity, where a shortcut is likeliest to part from the full product.
    const float yaws[] = {0.0f, -0.0f, 1e-30f, -1e-30f, 45.0f, -45.0f, 90.0f, 180.0f, -180.0f, 270.0f,
                          359.99f, 360.0f, 725.5f, -1234.5f, 1e6f, 3e38f, kInf};
    // x holds the pitch and y the roll. The pairs with zeros of either sign matter because
    // skipping a zero turn can change the sign of a zero component.
    const Vector2 pitchAndRoll[] = {{0.0f, 0.0f}, {-0.0f, 0.0f}, {0.0f, -0.0f}, {10.0f, 0.0f}, {0.0f, -30.0f}, {5.0f, 7.0f}};
    // Compares bit patterns because float equality treats 0 and -0 as equal and a NaN as different
    // from itself. An infinite yaw can produce NaN.
    const auto bits = [](const Quaternion& q) {
        return std::array<uint32_t, 4>{std::bit_cast<uint32_t>(q.w), std::bit_cast<uint32_t>(q.x), std::bit_cast<uint32_t>(q.y),
                                       std::bit_cast<uint32_t>(q.z)};
    };
    for (const float y : yaws)
        for (const Vector2& xz : pitchAndRoll) {
            // The rightmost factor turns the vector first, so this reads as roll, then pitch, then
            // yaw. Regrouping the factors could change the last bits.
            const Quaternion product =
                Quat::AngleAxis(y, Vec3::up()) * Quat::AngleAxis(xz.x, Vec3::right()) * Quat::AngleAxis(xz.y, Vec3::forward());
            EXPECT_EQ(bits(Quat::Euler(xz.x, y, xz.y)), bits(product)) << "Euler(" << xz.x << ", " << y << ", " << xz.y << ")";
        }
}

TEST(Quat, EulerAnglesRecoversTheAnglesInZeroTo360) {
    const Vector3 angles = Quat::EulerAngles(Quat::Euler(10, 20, 30));
    EXPECT_TRUE(glm::all(glm::epsilonEqual(angles, Vector3(10, 20, 30), 1e-3f))) << glm::to_string(angles);
    // Negative angles come back with a full turn added: -10 becomes 350.
    const Vector3 negative = Quat::EulerAngles(Quat::Euler(-10, -20, -30));
    EXPECT_TRUE(glm::all(glm::epsilonEqual(negative, Vector3(350, 340, 330), 1e-3f))) << glm::to_string(negative);

    // One orientation has several angle triples: a pitch of 200 equals a pitch of -20 with yaw and
    // roll each turned by 180. The loop therefore compares the rebuilt rotation, not the angles,
    // and checks that each angle lies from 0 up to but not including 360.
    for (float x : {-80.0f, -45.0f, -10.0f, 0.0f, 30.0f, 60.0f, 85.0f, 200.0f})
        for (float y : {-170.0f, -90.0f, 0.0f, 45.0f, 135.0f, 179.0f})
            for (float z : {-120.0f, 0.0f, 15.0f, 90.0f, 170.0f}) {
                const Quaternion q = Quat::Euler(x, y, z);
                const Vector3 e = Quat::EulerAngles(q);
                EXPECT_TRUE(SameRotation(Quat::Euler(e), q)) << x << "," << y << "," << z;
                EXPECT_TRUE(glm::all(glm::greaterThanEqual(e, Vector3(0))) && glm::all(glm::lessThan(e, Vector3(360))))
                    << glm::to_string(e);
            }
}

TEST(Quat, EulerAnglesStillRoundTripsAtGimbalLock) {
    for (float pitch : {90.0f, -90.0f}) {
        // At a pitch of 90 or -90, yaw and roll turn about the same line, so 30 and 20 can't be
        // told apart afterwards. Only the orientation has to survive.
        const Quaternion q = Quat::Euler(pitch, 30, 20);
        EXPECT_TRUE(SameRotation(Quat::Euler(Quat::EulerAngles(q)), q)) << pitch;
    }
}

TEST(Quat, LookRotationPointsForwardAndKeepsUpUpright) {
    EXPECT_TRUE(SameRotation(Quat::LookRotation(Vec3::right()), Quat::Euler(0, 90, 0)));
    EXPECT_TRUE(SameRotation(Quat::LookRotation(Vec3::back()), Quat::Euler(0, 180, 0)));
    // The direction needn't have unit length. One unit down for one unit ahead is a positive pitch
    // of 45.
    EXPECT_TRUE(SameRotation(Quat::LookRotation({0, -1, 1}), Quat::Euler(45, 0, 0)));
    // With right as the up hint, the view direction stays forward and the roll of -90 carries up
    // onto right.
    EXPECT_TRUE(SameRotation(Quat::LookRotation(Vec3::forward(), Vec3::right()), Quat::Euler(0, 0, -90)));
    EXPECT_TRUE(SameRotation(Quat::LookRotation(Vec3::zero()), Quat::identity()));
}

TEST(Quat, LookRotationAlongUpStillFacesForward) {
    // Here the view direction is parallel to the up hint, so their cross product is zero and gives
    // no sideways axis. The length check would expose a collapsed or NaN quaternion; (0, -5, 0)
    // adds the opposite direction and a length other than one.
    for (const Vector3& forward : {Vector3(0, 1, 0), Vector3(0, -5, 0)}) {
        const Quaternion q = Quat::LookRotation(forward, Vec3::up());
        EXPECT_NEAR(glm::length(q), 1.0f, 1e-5f);
        EXPECT_TRUE(SameVector(Quat::Forward(q), Vec3::Normalized(forward)));
    }
    // The same degenerate case with a different hint: back and forward lie on one line, so a
    // fallback tied to world up alone wouldn't cover it.
    const Quaternion q = Quat::LookRotation(Vec3::back(), Vec3::forward());
    EXPECT_TRUE(SameVector(Quat::Forward(q), Vec3::back()));
}

TEST(Quat, FromToRotationTurnsOneDirectionOntoAnother) {
    // Includes vectors that aren't unit length, two opposite pairs and an identical pair. Opposite
    // directions have no unique turning axis, so only the rotated vector is checked, not the
    // quaternion.
    const std::pair<Vector3, Vector3> cases[] = {
        {Vec3::forward(), Vec3::right()}, {{0, 0, 3}, {0, 2, 2}}, {Vec3::forward(), Vec3::back()},
        {Vec3::right(), Vec3::left()},    {Vec3::up(), Vec3::up()},
    };
    for (const auto& [from, to] : cases)
        EXPECT_TRUE(SameVector(Quat::Rotate(Quat::FromToRotation(from, to), Vec3::Normalized(from)),
                               Vec3::Normalized(to)))
            << glm::to_string(from) << " -> " << glm::to_string(to);
}

TEST(Quat, RotateTowardsStepsByMaxDegreesWithoutOvershoot) {
    const Quaternion target = Quat::Euler(0, 90, 0);
    // Takes 30 of the 90 degrees, which leaves 60 to the target. A limit of 200 exceeds the whole
    // distance and must stop at the target.
    const Quaternion step = Quat::RotateTowards(Quat::identity(), target, 30);
    EXPECT_TRUE(SameRotation(step, Quat::Euler(0, 30, 0)));
    EXPECT_NEAR(Quat::Angle(step, target), 60, 1e-2f);
    EXPECT_TRUE(SameRotation(Quat::RotateTowards(Quat::identity(), target, 200), target));
    // Start and target coincide, so the angle is zero and can't be used as a divisor for the step
    // fraction.
    EXPECT_TRUE(SameRotation(Quat::RotateTowards(target, target, 5), target));
}

TEST(Quat, SlerpAndLerpTakeTheShortArcAndClamp) {
    const Quaternion a = Quat::identity();
    const Quaternion b = Quat::Euler(0, 90, 0);
    EXPECT_TRUE(SameRotation(Quat::Slerp(a, b, 0.5f), Quat::Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Quat::Slerp(a, -b, 0.5f), Quat::Euler(0, 45, 0))) << "q and -q are one orientation";
    EXPECT_TRUE(SameRotation(Quat::Slerp(a, b, 2), b));
    // Without the clamp, t = 2 doubles the 90 degree turn to 180.
    EXPECT_TRUE(SameRotation(Quat::SlerpUnclamped(a, b, 2), Quat::Euler(0, 180, 0)));
    EXPECT_TRUE(SameRotation(Quat::Lerp(a, b, 0.5f), Quat::Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Quat::Lerp(a, b, -1), a));
    // Blending components in a straight line cuts inside the unit sphere, so Lerp has to restore
    // the length to one.
    EXPECT_NEAR(glm::length(Quat::Lerp(a, b, 0.3f)), 1.0f, 1e-6f);
}

TEST(Quat, AngleAndInverse) {
    const Quaternion q = Quat::Euler(20, 40, 60);
    EXPECT_NEAR(Quat::Angle(Quat::identity(), Quat::Euler(0, 90, 0)), 90, 1e-2f);
    // Negating all four components keeps the orientation, so the angle must be exactly zero rather
    // than a full turn.
    EXPECT_EQ(Quat::Angle(q, -q), 0);
    EXPECT_TRUE(SameRotation(q * Quat::Inverse(q), Quat::identity()));
    // One degree of roll must count as different, which bounds how loose the tolerance in Equals
    // may be.
    EXPECT_FALSE(Quat::Equals(q, Quat::Euler(20, 40, 61)));
}

}  // namespace
}  // namespace engine
