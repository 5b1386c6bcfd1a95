#pragma once
#include "engine/math/MathTypes.h"

namespace engine {

class RectTransform;

/// An axis-aligned rectangle of an interface tree, in canvas units, y up.
struct UiRect {
    Vector2 min{0, 0};
    Vector2 max{0, 0};

    Vector2 size() const { return max - min; }
    Vector2 PointAt(const Vector2& normalized) const { return min + size() * normalized; }

    /// Where a RectTransform lies inside its parent's rectangle (RectLayout::Place).
    static UiRect Of(const RectTransform& rect, const UiRect& parent);
};

}  // namespace engine
