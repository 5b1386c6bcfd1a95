/*
 * Pins down how RandomGenerator behaves: the same seed repeats the same draws, and ranges keep
 * their bounds. Generators are seeded with constants, so even the checks on how draws spread give
 * the same result on each run. Integer ranges exclude their upper bound, while float ranges and
 * value() may reach theirs.
 */
#include "engine/core/RandomGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <set>
#include <vector>

namespace engine {
namespace {

// Takes the generator by reference, so the caller's sequence moves on by count draws.
std::vector<uint32_t> Draws(RandomGenerator& random, int count) {
    std::vector<uint32_t> draws;
    for (int i = 0; i < count; ++i) draws.push_back(random.NextUInt());
    return draws;
}

TEST(RandomGenerator, SeedDeterminesTheSequence) {
    RandomGenerator first(1234);
    RandomGenerator second(1234);
    const std::vector<uint32_t> sequence = Draws(first, 64);
    EXPECT_EQ(sequence, Draws(second, 64));

    first.Seed(1234);
    EXPECT_EQ(Draws(first, 64), sequence) << "reseeding restarts the sequence";

    RandomGenerator other(1235);
    EXPECT_NE(Draws(other, 64), sequence);
}

// Pinned output of seed 42: a change here means saved replays and seeded matches no longer reproduce.
TEST(RandomGenerator, GoldenSequenceForSeed42) {
    RandomGenerator random(42);
    EXPECT_EQ(Draws(random, 4), (std::vector<uint32_t>{3270867926u, 1795671209u, 1924641435u, 1143034755u}));
    // These calls continue from the four draws above, so the expected values hold only in this
    // order; an added or removed draw would shift them.
    EXPECT_EQ(random.Range(0, 100), 57);
    EXPECT_EQ(random.Range(-1.0f, 1.0f), -0.181679934f);
    EXPECT_EQ(random.value(), 0.796008229f);
}

struct IntRange {
    int min;
    int max;
};

TEST(RandomGenerator, IntRangeStaysInHalfOpenBoundsAndCoversSmallRanges) {
    // Covers negative bounds, a single-value range where {7, 8} can only give 7, and spans too
    // wide for an int.
    const IntRange ranges[] = {{0, 10}, {-5, 5}, {-10, -3}, {7, 8}, {INT_MIN, INT_MAX}, {-1, INT_MAX}};
    RandomGenerator random(7);
    for (const IntRange range : ranges) {
        std::set<int> seen;
        for (int i = 0; i < 5000; ++i) {
            const int value = random.Range(range.min, range.max);
            ASSERT_GE(value, range.min) << range.min << ".." << range.max;
            ASSERT_LT(value, range.max) << range.min << ".." << range.max;
            seen.insert(value);
        }
        // Widened before subtracting, since INT_MAX - INT_MIN is 4294967295 and would overflow an
        // int.
        const int64_t span = static_cast<int64_t>(range.max) - range.min;
        // Full coverage is asked only of small spans: {-10, -3} must yield all 7 of its values,
        // but 5000 draws can't cover the widest ranges.
        if (span <= 20) {
            EXPECT_EQ(static_cast<int64_t>(seen.size()), span) << range.min << ".." << range.max;
        }
    }
}

TEST(RandomGenerator, EmptyIntRangeGivesMinWithoutDrawing) {
    RandomGenerator random(3);
    RandomGenerator untouched(3);
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, -2), 5);
    // Both generators share a seed, so equal next draws prove that the empty ranges used up none.
    EXPECT_EQ(random.NextUInt(), untouched.NextUInt());
}

// The bounds are unordered: a may be the larger, as in {2, -2}.
struct FloatRange {
    float a;
    float b;
};

TEST(RandomGenerator, FloatRangeStaysWithinBothBoundsInEitherOrder) {
    const FloatRange ranges[] = {{0.0f, 1.0f}, {-3.0f, -1.0f}, {2.0f, -2.0f}, {0.1f, 0.7f}, {5.0f, 5.0f}};
    RandomGenerator random(11);
    for (const FloatRange range : ranges) {
        const float lo = std::min(range.a, range.b);
        const float hi = std::max(range.a, range.b);
        // Each extreme starts at the opposite bound, so only actual draws can move it into place.
        float smallest = hi;
        float largest = lo;
        for (int i = 0; i < 5000; ++i) {
            const float value = random.Range(range.a, range.b);
            ASSERT_GE(value, lo) << range.a << ".." << range.b;
            ASSERT_LE(value, hi) << range.a << ".." << range.b;
            smallest = std::min(smallest, value);
            largest = std::max(largest, value);
        }
        // Draws spread across the whole interval, not one end of it.
        EXPECT_LE(smallest, lo + (hi - lo) * 0.01f);
        // For {2, -2} the draws must get down to -1.96 and up to 1.96. For {5, 5} both limits
        // collapse to 5.
        EXPECT_GE(largest, hi - (hi - lo) * 0.01f);
    }
}

TEST(RandomGenerator, ValueIsWithinUnitInterval) {
    RandomGenerator random(5);
    for (int i = 0; i < 10000; ++i) {
        const float value = random.value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
    }
}

}  // namespace
}  // namespace engine
