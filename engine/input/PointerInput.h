#pragma once
#include "engine/math/MathTypes.h"

namespace engine {

/// One pointer event as the platform reports it, waiting in the input queue for the event system.
struct PointerInput {
    enum class Kind { Down, Move, Up, Scroll };
    Kind kind = Kind::Move;
    int id = -1;
    Vector2 position{0, 0};     // screen pixels, origin bottom-left, y up
    Vector2 scrollDelta{0, 0};  // only for Scroll
};

}  // namespace engine
