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

    /// Where a RectTransform lies inside its parent's rectangle: its anchors span part of the parent, the
    /// size delta grows that span, and the anchored position moves its pivot from the anchors' point.
    static UiRect Of(const RectTransform& rect, const UiRect& parent);
};

}  // namespace engine
