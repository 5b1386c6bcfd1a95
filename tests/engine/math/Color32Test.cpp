/*
 * Checks blending of byte colours, including rounding and factors outside 0 to 1.
 */
#include "engine/math/Color32.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Color32, LerpRoundsPerChannelAndClamps) {
    const Color32 from(0, 10, 200, 255);
    const Color32 to(255, 20, 100, 255);
    // The first channel lands on 127.5, which goes to the even 128.
    EXPECT_EQ(Color32::Lerp(from, to, 0.5f), Color32(128, 15, 150, 255));
    EXPECT_EQ(Color32::Lerp(from, to, 0.25f), Color32(64, 12, 175, 255)) << "12.5 rounds to even";
    EXPECT_EQ(Color32::Lerp(from, to, 2), to);
    EXPECT_EQ(Color32::Lerp(from, to, -1), from);
    EXPECT_NE(from, to);
}

}  // namespace
}  // namespace engine
