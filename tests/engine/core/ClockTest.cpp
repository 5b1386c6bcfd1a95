/*
 * Checks that a Clock can be pinned to a time and moved on by an exact span, then returned to the
 * system's time.
 */
#include <gtest/gtest.h>

#include "engine/core/Clock.h"

TEST(Clock, CanBeSetAndAdvancedForTests) {
    engine::Clock clock;
    const auto start = std::chrono::system_clock::time_point(std::chrono::seconds(1'700'000'000));
    clock.Set(start);
    EXPECT_EQ(clock.Now(), start);
    clock.Advance(std::chrono::minutes(90));
    EXPECT_EQ(clock.Now(), start + std::chrono::minutes(90));
    clock.UseSystemTime();
    EXPECT_GT(clock.Now(), start);
}
