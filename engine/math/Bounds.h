#pragma once

#include "engine/math/MathTypes.h"

namespace engine {

// An axis-aligned box stored as centre and half-size.
struct Bounds {
    Vector3 center{0.0f, 0.0f, 0.0f};
    Vector3 extents{0.0f, 0.0f, 0.0f};

    Bounds() = default;
    Bounds(const Vector3& boxCenter, const Vector3& size) : center(boxCenter), extents(size * 0.5f) {}

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }

    void SetMinMax(const Vector3& min, const Vector3& max);
    // Grows the box just enough to include point.
    void Encapsulate(const Vector3& point);
    // Grows the box just enough to include other.
    void Encapsulate(const Bounds& other);
    // True when point is inside or on the surface.
    bool Contains(const Vector3& point) const;
};

}  // namespace engine
