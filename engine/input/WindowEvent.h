#pragma once
#include <variant>

#include "engine/input/ControllerInput.h"
#include "engine/input/FocusLost.h"
#include "engine/input/KeyInput.h"
#include "engine/input/PointerInput.h"
#include "engine/input/TextInput.h"

namespace engine {

/// One input event of the window in the engine's own terms: a pointer (mouse or touch, in screen
/// pixels), a key press or release, typed text, a controller's stick or the window losing the focus.
using WindowEvent = std::variant<PointerInput, KeyInput, TextInput, ControllerInput, FocusLost>;

}  // namespace engine
