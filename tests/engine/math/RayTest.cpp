/*
 * Checks that Ray scales its direction to unit length, so the GetPoint parameter is a distance in
 * units.
 */
#include "engine/math/Ray.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Ray, DirectionIsNormalizedSoGetPointMeasuresDistance) {
    const Ray ray({1, 0, 0}, {0, 0, 5});
    EXPECT_EQ(ray.direction, Vector3(0, 0, 1));
    EXPECT_EQ(ray.GetPoint(3), Vector3(1, 0, 3));
}

}  // namespace
}  // namespace engine
