/*
 * Checks the box arithmetic: conversion between center, size and corners, growing, and
 * containment.
 */
#include "engine/math/Bounds.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Bounds, CenterAndSizeGiveMinAndMax) {
    // The second argument is the full size, so half of it goes each way: on y, 1 - 4/2 = -1 and 1
    // + 4/2 = 3.
    Bounds box({1, 1, 1}, {2, 4, 6});
    EXPECT_EQ(box.min(), Vector3(0, -1, -2));
    EXPECT_EQ(box.max(), Vector3(2, 3, 4));
    EXPECT_EQ(box.size(), Vector3(2, 4, 6));
    box.SetMinMax({-1, 0, 0}, {3, 2, 2});
    EXPECT_EQ(box.center, Vector3(1, 1, 1));
    EXPECT_EQ(box.extents, Vector3(2, 1, 1));
}

TEST(Bounds, EncapsulateGrowsOnlyAsNeeded) {
    Bounds box({0, 0, 0}, {2, 2, 2});
    box.Encapsulate(Vector3(0.5f, 0, 0));
    EXPECT_EQ(box.center, Vector3(0, 0, 0));
    box.Encapsulate(Vector3(5, 0, 0));
    EXPECT_EQ(box.min(), Vector3(-1, -1, -1));
    EXPECT_EQ(box.max(), Vector3(5, 1, 1));
    // This box spans y 9 to 11 and z -4 to 4, so only those sides move; its x range already lies
    // inside.
    box.Encapsulate(Bounds({0, 10, 0}, {2, 2, 8}));
    EXPECT_EQ(box.min(), Vector3(-1, -1, -4));
    EXPECT_EQ(box.max(), Vector3(5, 11, 4));
}

TEST(Bounds, ContainsIncludesTheSurface) {
    const Bounds box({0, 0, 0}, {2, 2, 2});
    const std::pair<Vector3, bool> cases[] = {
        {{0, 0, 0}, true}, {{1, 1, 1}, true}, {{-1, 0.5f, 0}, true}, {{1.01f, 0, 0}, false}, {{0, 0, -2}, false},
    };
    for (const auto& [point, inside] : cases)
        EXPECT_EQ(box.Contains(point), inside) << point.x << "," << point.y << "," << point.z;
}

}  // namespace
}  // namespace engine
