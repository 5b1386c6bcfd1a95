#pragma once
#include "engine/input/KeyCode.h"

namespace engine {

/// A key pressed or released in the window; `repeat` marks the presses a held key repeats.
struct KeyInput {
    KeyCode key = KeyCode::Unknown;
    bool repeat = false;
    bool released = false;
};

}  // namespace engine
