/*
 * Growing the box works on its corners, which SetMinMax turns back into centre and half-size.
 */
#include "engine/math/Bounds.h"

namespace engine {

void Bounds::SetMinMax(const Vector3& min, const Vector3& max) {
    extents = (max - min) * 0.5f;
    center = min + extents;
}

// A default box is a point at the origin, so adding (4, 0, 0) gives centre (2, 0, 0).
void Bounds::Encapsulate(const Vector3& point) { SetMinMax(glm::min(min(), point), glm::max(max(), point)); }

void Bounds::Encapsulate(const Bounds& other) {
    SetMinMax(glm::min(min(), other.min()), glm::max(max(), other.max()));
}

bool Bounds::Contains(const Vector3& point) const {
    const Vector3 low = min();
    const Vector3 high = max();
    return glm::all(glm::greaterThanEqual(point, low)) && glm::all(glm::lessThanEqual(point, high));
}

}  // namespace engine
