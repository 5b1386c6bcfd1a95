#pragma once
#include "engine/math/MathTypes.h"

/// The four directions from a plate to the places beside it, in turn around the plate: forward, right, back, left.
inline const engine::Vector3 kPlateSides[4] = {{0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {-1, 0, 0}};
