#pragma once
#include "engine/input/KeyCode.h"

namespace engine {

/// A key pressed in the window; `repeat` marks the presses a held key repeats.
struct KeyInput {
    KeyCode key = KeyCode::Unknown;
    bool repeat = false;
};

}  // namespace engine
