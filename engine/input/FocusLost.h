#pragma once

namespace engine {

/// The window stopped receiving the keyboard: the player switched to another window or application.
struct FocusLost {};

}  // namespace engine
