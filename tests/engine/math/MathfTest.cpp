/*
 * Compares Mathf results with hand-worked values: angles that must cross zero the short way,
 * wrapping, interpolation inside and beyond its range, stepping, rounding and tolerant comparison.
 * The checks are independent and share no state. Exact comparison appears where a result must be
 * one particular float, a tolerant one where rounding is acceptable.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct AngleCase {
    float current;
    float target;
    float expected;
};

TEST(Mathf, DeltaAngleIsShortestSignedDifference) {
    // Results lie above -180 and up to 180. From 0 to 270 the raw difference of 270 wraps to -90,
    // while an exact half turn comes out positive even when the target is -180.
    const AngleCase cases[] = {
        {0, 90, 90},   {0, 270, -90}, {350, 10, 20},  {10, 350, -20}, {0, 180, 180},
        {180, 0, 180}, {0, -180, 180}, {720, 45, 45}, {0, 540, 180},  {-45, 45, 90},
    };
    for (const AngleCase& c : cases)
        EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.expected, 1e-4f) << c.current << " -> " << c.target;
}

TEST(Mathf, AngleHelpersGoTheShortWayAcrossZero) {
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 5), 355);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 30), 10);
    // The short way from 350 to 10 is +20, so half of it gives 360. The result isn't wrapped back
    // to 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360);
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 2), 370) << "t is clamped";
}

TEST(Mathf, RepeatAndPingPongWrap) {
    EXPECT_FLOAT_EQ(Mathf::Repeat(370, 360), 10);
    EXPECT_FLOAT_EQ(Mathf::Repeat(-10, 360), 350);
    // Near 360, neighbouring floats lie about 3e-5 apart, so 360 - 1e-6 rounds to 360 itself,
    // which is outside the half-open range.
    EXPECT_EQ(Mathf::Repeat(-1e-6f, 360), 0.0f) << "rounding onto length wraps to 0";
    EXPECT_FLOAT_EQ(Mathf::PingPong(1, 2), 1);
    EXPECT_FLOAT_EQ(Mathf::PingPong(3, 2), 1);
    EXPECT_FLOAT_EQ(Mathf::PingPong(4, 2), 0);
    EXPECT_FLOAT_EQ(Mathf::PingPong(5.5f, 2), 1.5f);
}

TEST(Mathf, LerpClampsAndUnclampedExtrapolates) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, 0.25f), 2.5f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, 1.5f), 10);
    EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, -1), 0);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(0, 10, 1.5f), 15);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(0, 10, -1), -10);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(0, 10, 5), 0.5f);
    // A reversed range works too: (2.5 - 10) / (0 - 10) = 0.75. An empty range, as in the next
    // check, gives 0 instead of a division by zero.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 0, 2.5f), 0.75f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 2, 5), 0);
    // With t = 0.25, t * t * (3 - 2t) = 0.15625, and a tenfold range makes it 1.5625.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.25f), 1.5625f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 2), 10);
}

TEST(Mathf, MoveTowardsStepsAndLandsOnTarget) {
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(10, 0, 4), 6);
    EXPECT_EQ(Mathf::MoveTowards(9, 10, 3), 10.0f);
}

TEST(Mathf, RoundToIntRoundsHalfToEven) {
    // 0.49999997 is the float just below one half. Adding 0.5 and flooring would give 1, because
    // the sum rounds up to 1.0.
    const std::pair<float, int> cases[] = {
        {0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-0.5f, 0}, {-1.5f, -2}, {0.49999997f, 0}, {1.4f, 1}, {-1.6f, -2}, {3.0f, 3},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(Mathf::RoundToInt(value), expected) << value;
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(0.1f), 1);
}

TEST(Mathf, ApproximatelyScalesWithMagnitudeAndSignTreatsZeroAsPositive) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
    // A gap of 0.5 passes at a million, though 0.00001 fails at 1.
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-2.0f), -1.0f);
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_FLOAT_EQ(Mathf::Clamp01(-0.5f), 0);
}

}  // namespace
}  // namespace engine
