#pragma once

#include "engine/math/MathTypes.h"
#include "engine/math/Vec3.h"

namespace engine {

// A half-line from origin along a unit direction.
struct Ray {
    Vector3 origin{0.0f, 0.0f, 0.0f};
    Vector3 direction{0.0f, 0.0f, 1.0f};

    Ray() = default;
    Ray(const Vector3& from, const Vector3& towards) : origin(from), direction(Vec3::Normalized(towards)) {}

    // The point distance units along the ray.
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
