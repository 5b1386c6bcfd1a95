#pragma once
#include "engine/math/MathTypes.h"
#include "engine/render/gl/UiRect.h"

namespace engine {

/// A textured rectangle of interface geometry: where it lies and which part of the atlas fills it.
struct UiQuad {
    UiRect rect;
    Vector2 uvTopLeft{0, 0};
    Vector2 uvBottomRight{0, 0};
};

}  // namespace engine
