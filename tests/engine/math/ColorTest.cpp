/*
 * Checks float colours: conversion to and from bytes, blending and per-channel arithmetic.
 */
#include "engine/math/Color.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Channels are scaled by 255 and rounded, not cut off: 0.5 gives 127.5 and becomes 128, while
// 0.998 gives 254.49 and stays at 254.
TEST(Color, ToColor32RoundsAndClampsEachChannel) {
    const std::pair<float, uint8_t> cases[] = {
        {0.0f, 0}, {1.0f, 255}, {0.5f, 128}, {0.2f, 51}, {0.998f, 254}, {1.5f, 255}, {-1.0f, 0},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(Color(value, 0, 0, value).ToColor32(), Color32(expected, 0, 0, expected)) << value;
}

TEST(Color, EveryByteSurvivesARoundTrip) {
    for (int v = 0; v <= 255; ++v) {
        const auto b = static_cast<uint8_t>(v);
        // The second channel runs backwards, so a mix-up of channels would show as well.
        const Color32 c(b, static_cast<uint8_t>(255 - v), b, 255);
        EXPECT_EQ(Color::FromColor32(c).ToColor32(), c) << v;
    }
    EXPECT_EQ(Color::FromColor32({255, 0, 51, 0}), Color(1, 0, 0.2f, 0));
}

TEST(Color, LerpClampsAndOperatorsWorkPerChannel) {
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.5f), Color::gray());
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 4), Color::white());
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), -1), Color::black());
    EXPECT_EQ(Color(1, 0.5f, 0.25f) * Color(0.5f, 0.5f, 1, 0.5f), Color(0.5f, 0.25f, 0.25f, 0.5f));
    // Addition does not clamp: both alphas are 1, so the sum holds 2.
    EXPECT_EQ(Color::red() + Color::blue(), Color(1, 0, 1, 2));
    EXPECT_EQ(Color::white() * 0.5f, Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(Color(0.1f, 0.2f, 0.3f).a, 1.0f);
    EXPECT_EQ(Color::clear().a, 0.0f);
}

}  // namespace
}  // namespace engine
