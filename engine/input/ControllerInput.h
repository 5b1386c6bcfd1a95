#pragma once
#include "engine/math/MathTypes.h"

namespace engine {

/// Where a game controller's left stick points now: each axis from -1 to 1, x to the right, y up.
/// A controller that goes away reports its stick at rest.
struct ControllerInput {
    int controller = 0;  // stays the same while the controller is connected
    Vector2 leftStick{0, 0};
};

}  // namespace engine
