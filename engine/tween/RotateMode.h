#pragma once
#include <cstdint>

namespace engine {

/// How a rotation tween reaches its end angles.
enum class RotateMode : int32_t {
    Shortest = 0,   // the shortest way between the two orientations (never more than half a turn)
    Beyond360 = 1,  // the Euler angles move literally from the start angles to the end angles, so
                    // an end of (0, 720, 0) makes two full turns
};

}  // namespace engine
