#pragma once
#include <variant>

#include "engine/input/ControllerInput.h"
#include "engine/input/KeyInput.h"
#include "engine/input/PointerInput.h"
#include "engine/input/TextInput.h"

namespace engine {

/// One input event of the window in the engine's own terms: a pointer (mouse or touch, in screen
/// pixels), a key press, typed text or a controller's stick.
using WindowEvent = std::variant<PointerInput, KeyInput, TextInput, ControllerInput>;

}  // namespace engine
