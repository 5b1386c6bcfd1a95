#pragma once
#include "engine/math/MathTypes.h"

namespace engine {

/// Places the canvas units of an interface element: a point p lands at origin + axisX p.x + axisY p.y
/// (screen pixels for screen-space canvases, world units for world-space labels).
struct UiFrame {
    Vector3 origin{0, 0, 0};
    Vector3 axisX{1, 0, 0};
    Vector3 axisY{0, 1, 0};

    Vector3 Map(const Vector2& p) const { return origin + axisX * p.x + axisY * p.y; }
    /// The same frame with everything scaled by `scale` around `point` (an element's own scale about its pivot).
    UiFrame ScaledAbout(const Vector2& point, const Vector2& scale) const {
        return {Map(point * (Vector2(1) - scale)), axisX * scale.x, axisY * scale.y};
    }
};

}  // namespace engine
